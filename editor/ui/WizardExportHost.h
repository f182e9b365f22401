#pragma once
// The video export command's host in the editor program: its questions asked in the export
// wizard, its progress shown in the export progress dialog, both over the main frame.

#include <memory>

#include <wx/string.h>

#include "editor/core/VideoExportCommand.h"

class ExportProgress;
class wxWindow;

class WizardExportHost : public VideoExportHost {
public:
    // documentPath: the open document's, whose folder and name the video is first offered.
    WizardExportHost(wxWindow* parent, const wxString& documentPath);
    ~WizardExportHost() override;

    bool AskChoices(VideoExportRequest& request) override;
    void BeginProgress(int range) override;
    void SetProgressMessage(const wxString& text) override;
    void SetProgressValue(int value) override;
    void DisableCancel() override;
    void EndProgress() override;
    VideoProgress FrameProgress() override;

    // The progress dialog of the export under way; null outside one.
    ExportProgress* GetProgress() const { return m_progress.get(); }

private:
    wxWindow* m_parent;
    wxString m_documentPath;
    std::unique_ptr<ExportProgress> m_progress;
};
