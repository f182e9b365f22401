/*
 * Implements EditingHost by building a fresh chord or verse dialog for each request and running it
 * modally over the parent window. The element the dialog made is handed back only when the dialog
 * ends with OK.
 */
#include "editor/ui/DialogEditingHost.h"

#include <memory>

#include "editor/ui/EditingDialogs.h"

namespace {

// The dialogs replace this caption by their own.
constexpr long kDialogStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX;

} // namespace

DialogEditingHost::DialogEditingHost(wxWindow* parent, const wxArrayString& chordNames)
    : m_parent(parent), m_chordNames(chordNames) {}

int DialogEditingHost::ShowChordDialog(const wxString& name, std::int64_t positionPx, ChordQv7Element*& chord) {
    // The unique_ptr deletes the dialog when the function returns. The dialogs' close handlers
    // therefore only end the modal loop, and the element they made belongs to the caller.
    std::unique_ptr<WriteChordDlg> dialog(new WriteChordDlg(m_parent, m_chordNames, name, positionPx, 1,
                                                            wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                                            kDialogStyle));
    const int result = dialog->ShowModal();
    // Cancel, Escape or the close box leave the out-parameter null. The result code is returned so
    // the caller can tell OK from the rest.
    chord = result == wxID_OK ? dialog->GetChord() : nullptr;
    return result;
}

int DialogEditingHost::ShowVerseDialog(const wxString& text, std::int64_t positionPx, VerseQv7Element*& verse) {
    std::unique_ptr<LyricsDlg> dialog(new LyricsDlg(m_parent, text, positionPx, 1, wxEmptyString, wxDefaultPosition,
                                                    wxDefaultSize, kDialogStyle));
    const int result = dialog->ShowModal();
    verse = result == wxID_OK ? dialog->GetVerse() : nullptr;
    return result;
}
