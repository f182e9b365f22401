#pragma once
// The cancellable progress dialog of a video export, modal for the whole application while it
// shows (from Begin to End). The video generator drives it through AsVideoProgress: each
// frame's time moves the gauge, and Cancel makes the callback answer false.

#include <memory>

#include <wx/string.h>

#include "editor/core/VideoGenerator.h"
#include "editor/ui/ProgressTracker.h"

class wxProgressDialog;
class wxWindow;

class ExportProgress {
public:
    ExportProgress(const wxString& title, const wxString& message, wxWindow* parent);
    ~ExportProgress();
    ExportProgress(const ExportProgress&) = delete;
    ExportProgress& operator=(const ExportProgress&) = delete;

    // Shows the dialog with a gauge of range steps.
    void Begin(int range);
    // A value outside 0..range is ignored; the dialog is refreshed (and Cancel read) in any case.
    void SetValue(int v);
    void SetMessage(const wxString& text);
    // Greys out Cancel for a step that cannot be stopped, and lets the dialog show it (and its
    // message) before that step holds up the event loop.
    void DisableCancel();
    bool IsCancelled() const { return m_tracker.IsCancelled(); }
    // Removes the dialog.
    void End();

    // For the video generator: sets the value to the frame's time; false once cancelled.
    // The callback refers to this object, which must outlive its use.
    VideoProgress AsVideoProgress();

    int GetRange() const { return m_tracker.GetRange(); }
    int GetValue() const { return m_tracker.GetValue(); }
    // The dialog while it shows; null before Begin and after End.
    wxProgressDialog* GetDialog() const { return m_dialog.get(); }

private:
    void Update();

    ProgressTracker m_tracker;
    std::unique_ptr<wxProgressDialog> m_dialog;
    wxString m_title;
    wxString m_message;
    wxWindow* m_parent;
};
