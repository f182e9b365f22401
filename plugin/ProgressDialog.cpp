#include "plugin/ProgressDialog.h"

#include <algorithm>
#include <utility>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/stattext.h>

const char* const ProgressWindow::kCaption = "Processing song...";
const char* const ProgressWindow::kLabel = "Loading file...";
const char* const ProgressWindow::kCancelText = "Cancel";

namespace {

ProgressWindowFactory& InstalledFactory()
{
    static ProgressWindowFactory factory = CreateProgressDialogWindow;
    return factory;
}

} // namespace

ProgressWindowFactory SetProgressWindowFactory(ProgressWindowFactory factory)
{
    ProgressWindowFactory previous = std::move(InstalledFactory());
    InstalledFactory() = factory ? std::move(factory) : ProgressWindowFactory(CreateProgressDialogWindow);
    return previous;
}

const ProgressWindowFactory& GetProgressWindowFactory()
{
    return InstalledFactory();
}

// The dialog belongs to the player's window: a window manager keeps a dialog owned by nothing
// above every window of the program, so a box shown while it is up (a song that cannot be
// loaded, a document that cannot be written) came out underneath it.
ProgressDialog::ProgressDialog(std::function<void()> onCancel)
    : wxDialog(wxTheApp->GetTopWindow(), wxID_ANY, wxString::FromUTF8(ProgressWindow::kCaption),
               wxDefaultPosition, wxDefaultSize, wxCAPTION),
      onCancel_(std::move(onCancel))
{
    // Laid out in dialog units, so the window scales with the font as the template did.
    auto at = [this](int x, int y) { return ConvertDialogToPixels(wxPoint(x, y)); };
    auto size = [this](int w, int h) { return ConvertDialogToPixels(wxSize(w, h)); };

    label_ = new wxStaticText(this, ProgressWindow::kLabelId, wxString::FromUTF8(ProgressWindow::kLabel),
                              at(7, 11), size(190, 8));
    bar_ = new wxGauge(this, ProgressWindow::kProgressBarId, 100, at(7, 21), size(190, 10),
                       wxGA_HORIZONTAL | wxBORDER_SIMPLE);
    new wxButton(this, ProgressWindow::kCancelButtonId, wxString::FromUTF8(ProgressWindow::kCancelText),
                 at(82, 32), size(48, 13));
    Bind(wxEVT_BUTTON, &ProgressDialog::OnCancel, this, ProgressWindow::kCancelButtonId);
    // Only the Cancel button cancels: Escape and the window manager's close do nothing, so
    // the dialog neither disappears nor stops the work behind the manager's back.
    SetEscapeId(wxID_NONE);
    Bind(wxEVT_CLOSE_WINDOW, &ProgressDialog::OnClose, this);

    SetClientSize(size(205, 50));
    // On the screen, as before it had an owner: it is made before the player's window is placed.
    CentreOnScreen();
}

void ProgressDialog::OnCancel(wxCommandEvent&)
{
    if (onCancel_)
        onCancel_();
}

void ProgressDialog::OnClose(wxCloseEvent& event)
{
    if (event.CanVeto())
        event.Veto();
    else
        Destroy();
}

ProgressDialogWindow::ProgressDialogWindow(std::function<void()> onCancel)
    : dialog_(new ProgressDialog(std::move(onCancel)))
{
}

ProgressDialogWindow::~ProgressDialogWindow()
{
    if (dialog_)
        dialog_->Destroy();
}

void ProgressDialogWindow::Show()
{
    if (dialog_)
        dialog_->Show(true);
}

void ProgressDialogWindow::Hide()
{
    if (dialog_)
        dialog_->Show(false);
}

void ProgressDialogWindow::SetCaption(const std::string& caption)
{
    if (dialog_)
        dialog_->SetTitle(wxString::FromUTF8(caption));
}

void ProgressDialogWindow::SetLabel(const std::string& label)
{
    if (dialog_)
        dialog_->GetLabelControl()->SetLabel(wxString::FromUTF8(label));
}

void ProgressDialogWindow::SetRange(int total)
{
    if (!dialog_)
        return;
    // The bar needs a positive range; a task of 0 steps shows an empty bar.
    wxGauge* bar = dialog_->GetProgressBar();
    bar->SetRange(std::max(total, 1));
    bar->SetValue(std::min(bar->GetValue(), bar->GetRange()));
}

void ProgressDialogWindow::SetPosition(int position)
{
    if (!dialog_)
        return;
    wxGauge* bar = dialog_->GetProgressBar();
    bar->SetValue(std::clamp(position, 0, bar->GetRange()));
}

std::unique_ptr<ProgressWindow> CreateProgressDialogWindow(std::function<void()> onCancel)
{
    // Without a GUI application (no display, a test, a console host) no window can exist.
    if (wxTheApp == nullptr || !wxTheApp->IsGUI())
        return nullptr;
    return std::make_unique<ProgressDialogWindow>(std::move(onCancel));
}
