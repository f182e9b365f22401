#include "editor/ui/ExportProgress.h"

#include <wx/button.h>
#include <wx/progdlg.h>
#include <wx/sizer.h>

ExportProgress::ExportProgress(const wxString& title, const wxString& message, wxWindow* parent)
    : m_title(title), m_message(message), m_parent(parent) {}

ExportProgress::~ExportProgress() = default;

void ExportProgress::Begin(int range) {
    m_tracker.Begin(range);
    m_dialog.reset();
    m_dialog = std::make_unique<wxProgressDialog>(m_title, m_message, range, m_parent,
                                                  wxPD_CAN_ABORT | wxPD_APP_MODAL | wxPD_SMOOTH);
    // The dialog lays out Cancel alone; keep it in the middle however the toolkit places it.
    if (wxWindow* cancel = m_dialog->FindWindow(wxID_CANCEL)) {
        if (wxSizerItem* item = m_dialog->GetSizer() ? m_dialog->GetSizer()->GetItem(cancel, true) : nullptr)
            item->SetFlag((item->GetFlag() & ~(wxALIGN_RIGHT | wxALIGN_LEFT)) | wxALIGN_CENTER_HORIZONTAL);
        m_dialog->Layout();
    }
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
