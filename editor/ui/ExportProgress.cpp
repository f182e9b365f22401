#include "editor/ui/ExportProgress.h"

#include <wx/button.h>
#include <wx/progdlg.h>
#include <wx/sizer.h>

#include "platform/wxhooks/WindowOnScreen.h"

namespace {

// Only a dialog kept off the screen is not repainted; the export goes on after this long.
constexpr int kRepaintGuardMs = 2000;
// How long the toolkit's theme takes to fade a button into its greyed look.
constexpr int kButtonFadeMs = 300;

// The toolkit puts Cancel at the right of its row, after stretchable space; it stands alone
// here, so its row becomes: space, Cancel, the same space.
void CentreCancelButton(wxProgressDialog& dialog) {
    wxWindow* cancel = dialog.FindWindow(wxID_CANCEL);
    wxSizer* row = cancel != nullptr ? cancel->GetContainingSizer() : nullptr;
    if (row == nullptr || row == dialog.GetSizer()) return;
    const wxSizerItem* item = row->GetItem(cancel);
    const int flag = item != nullptr ? item->GetFlag() & ~(wxALIGN_RIGHT | wxALIGN_LEFT) : 0;
    const int border = item != nullptr ? item->GetBorder() : 0;
    row->Clear(false); // takes the spacers; the button window stays
    row->AddStretchSpacer();
    row->Add(cancel, 0, flag, border);
    row->AddStretchSpacer();
    dialog.Layout();
}

} // namespace

ExportProgress::ExportProgress(const wxString& title, const wxString& message, wxWindow* parent)
    : m_title(title), m_message(message), m_parent(parent) {}

ExportProgress::~ExportProgress() = default;

void ExportProgress::Begin(int range) {
    m_tracker.Begin(range);
    m_dialog.reset();
    m_dialog = std::make_unique<wxProgressDialog>(m_title, m_message, range, m_parent,
                                                  wxPD_CAN_ABORT | wxPD_APP_MODAL | wxPD_SMOOTH);
    CentreCancelButton(*m_dialog);
}

void ExportProgress::SetValue(int v) {
    m_tracker.SetValue(v);
    Update();
}

void ExportProgress::SetMessage(const wxString& text) {
    m_message = text;
    m_tracker.SetMessage(text);
    Update();
}

void ExportProgress::DisableCancel() {
    if (!m_dialog) return;
    if (wxWindow* cancel = m_dialog->FindWindow(wxID_CANCEL)) cancel->Disable();
    // The caller holds up the event loop next: the dialog shows its last state on the screen
    // first, the greyed button included, which the toolkit fades in over a few frames.
    m_dialog->Refresh();
    win::WaitForPaint(*m_dialog, kRepaintGuardMs, kButtonFadeMs);
}

void ExportProgress::End() {
    m_dialog.reset();
    m_tracker.End();
}

VideoProgress ExportProgress::AsVideoProgress() {
    return [this](unsigned timeMs) {
        SetValue(timeMs > static_cast<unsigned>(INT32_MAX) ? -1 : static_cast<int>(timeMs));
        return !IsCancelled();
    };
}

void ExportProgress::Update() {
    if (!m_dialog) return;
    const wxString newMessage = m_tracker.TakeMessage();
    m_tracker.SetCancelled(!m_dialog->Update(m_tracker.GetValue(), newMessage));
}
