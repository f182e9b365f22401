#pragma once
// The wxWidgets form of the progress window: a modeless pop-up of the player's window with a
// caption bar and no system menu, centred, 205 x 50 dialog units, holding the task's text, a
// bordered progress bar and a Cancel button. Created hidden; the progress manager shows and
// hides it.

#include <functional>

#include <wx/dialog.h>
#include <wx/weakref.h>

#include "plugin/ProgressWindow.h"

class wxGauge;
class wxStaticText;

class ProgressDialog : public wxDialog
{
public:
    explicit ProgressDialog(std::function<void()> onCancel);

    wxStaticText* GetLabelControl() const { return label_; }
    // A helper window: it never keeps the host program from ending.
    bool ShouldPreventAppExit() const override { return false; }
    wxGauge* GetProgressBar() const { return bar_; }

private:
    void OnCancel(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

    std::function<void()> onCancel_;
    wxStaticText* label_ = nullptr;
    wxGauge* bar_ = nullptr;
};

// The ProgressWindow that drives a ProgressDialog (owned: destroyed with the window). Every
// call does nothing once the toolkit has destroyed the dialog.
class ProgressDialogWindow : public ProgressWindow
{
public:
    explicit ProgressDialogWindow(std::function<void()> onCancel);
    ~ProgressDialogWindow() override;

    void Show() override;
    void Hide() override;
    void SetCaption(const std::string& caption) override;
    void SetLabel(const std::string& label) override;
    void SetRange(int total) override;
    void SetPosition(int position) override;

    // Null once the toolkit has destroyed the dialog (the host program is ending).
    ProgressDialog* GetDialog() const { return dialog_.get(); }

private:
    wxWeakRef<ProgressDialog> dialog_;
};

// The default factory: a ProgressDialogWindow when a GUI application runs, null otherwise.
std::unique_ptr<ProgressWindow> CreateProgressDialogWindow(std::function<void()> onCancel);
