/*
 * Builds the editor's small modal dialogs from fixed-position controls, with captions and labels
 * looked up in the language file. The chord and verse dialogs turn their input into a new document
 * element when OK is pressed, using the zoom AudioPlayer reports at that moment. They store the
 * element for the caller to collect after ShowModal returns. Closing either dialog only ends the
 * modal loop or hides it, because its owner deletes it afterwards.
 */
#include "editor/ui/EditingDialogs.h"

#include <algorithm>
#include <string>

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/iconbndl.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "chords/core/ChordExpert.h"
#include "document/ChordQv7Element.h"
#include "document/VerseQv7Element.h"
#include "editor/core/AudioPlayer.h"
#include "editor/ui/ChordEntry.h"
#include "editor/ui/ControlIds.h"
#include "editor/ui/EditorPictures.h"
#include "editor/ui/VerseEntry.h"
#include "language/Lexicant.h"
#include "platform/win/MessageBox.h"
#include "platform/wxhooks/CloseOnEscape.h"

namespace {

// Lexicant returns UTF-8 std::string texts, and every label here goes through this conversion.
wxString Text(const std::string& text) { return wxString::FromUTF8(text); }

// What every editing dialog does once its controls exist: no window icon, its own caption,
// centred on both axes at its size.
void FinishDialog(wxDialog& dialog, const wxString& caption, const wxSize& clientSize) {
    dialog.SetIcons(wxIconBundle());
    dialog.SetTitle(caption);
    dialog.SetClientSize(clientSize);
    dialog.Centre(wxBOTH);
}

} // namespace

AboutDlg::AboutDlg(wxWindow* parent, wxWindowID id, const wxString&, const wxPoint& pos, const wxSize& size,
                   long style)
    : wxDialog(parent, id, wxEmptyString, pos, size, style, "dialog") {
    // The 250 x 250 picture sits at the origin of a 250 x 280 client area.
    new wxStaticBitmap(this, wxID_ANY, wxBitmap(EditorPictures::About()), wxPoint(0, 0), wxDefaultSize, 0,
                       "staticBitmap");
    FinishDialog(*this, Text(Lexicant::GetInstance()->GetText("MenuHelpAbout", "Title")), wxSize(250, 280));
    // The dialog has no buttons, so CloseOnEscape gives the keyboard a way to close it.
    win::CloseOnEscape(*this);
}

LyricsDlg::LyricsDlg(wxWindow* parent, const wxString& text, std::int64_t positionPx, wxWindowID id,
                     const wxString&, const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, wxEmptyString, pos, size, style, "dialog"), m_positionPx(positionPx) {
    const Lexicant* texts = Lexicant::GetInstance();
    new wxStaticText(this, wxID_ANY, Text(texts->GetText("LyricsDlg", "lblLyrics")), wxPoint(30, 10),
                     wxSize(290, 20));
    m_textCtrl = new wxTextCtrl(this, ID_VERSE_TEXT, wxEmptyString, wxPoint(30, 30), wxSize(290, 20));
    // New text is limited; a longer verse of an opened document is shown whole, not cut.
    m_textCtrl->SetMaxLength(std::max<unsigned long>(VerseEntry::MaxLength, text.length()));
    auto* ok = new wxButton(this, wxID_OK, "OK", wxPoint(100, 70), wxSize(60, 25));
    // As the default button, OK is pressed by Enter in the text box.
    ok->SetDefault();
    new wxButton(this, wxID_CANCEL, Text(texts->GetText("Common", "Cancel")), wxPoint(170, 70), wxSize(60, 25));
    // ChangeValue, unlike SetValue, sends no text-changed event for this initial text.
    m_textCtrl->ChangeValue(text);
    Bind(wxEVT_BUTTON, &LyricsDlg::OnOk, this, wxID_OK);
    Bind(wxEVT_BUTTON, &LyricsDlg::OnCancel, this, wxID_CANCEL);
    Bind(wxEVT_CLOSE_WINDOW, &LyricsDlg::OnClose, this);
    FinishDialog(*this, Text(texts->GetText("LyricsDlg", "Title")), wxSize(345, 130));
}

// Unlike the chord dialog, OK always ends the loop here. When VerseEntry makes no element,
// GetVerse stays null even though the result is wxID_OK.
void LyricsDlg::OnOk(wxCommandEvent&) {
    // The zoom in force now decides the time, as the timeline shows it now.
    m_verse = VerseEntry::CreateElement(m_textCtrl->GetValue(), m_positionPx,
                                        AudioPlayer::GetInstance()->PixelsPerMs());
    EndModal(wxID_OK);
}

void LyricsDlg::OnCancel(wxCommandEvent&) { EndModal(wxID_CANCEL); }

// The caller deletes the dialog after its modal loop, so closing only ends the loop.
void LyricsDlg::OnClose(wxCloseEvent&) {
    if (IsModal())
        EndModal(wxID_CANCEL);
    else
        Hide();
}

WriteChordDlg::WriteChordDlg(wxWindow* parent, const wxArrayString& names, const wxString& name,
                             std::int64_t positionPx, wxWindowID id, const wxString&, const wxPoint& pos,
                             const wxSize& size, long style)
    : wxDialog(parent, id, wxEmptyString, pos, size, style, "dialog"), m_positionPx(positionPx) {
    wxBusyCursor busy; // a long name list takes a moment
    const Lexicant* texts = Lexicant::GetInstance();
    new wxStaticText(this, wxID_ANY, Text(texts->GetText("WriteChordDlg", "lblChord")), wxPoint(30, 13),
                     wxSize(140, 20));
    // wxCB_DROPDOWN lets the user type a name that is not in the list; FindChord then decides
    // whether it is accepted.
    m_comboBox = new wxComboBox(this, wxID_ANY, wxEmptyString, wxPoint(30, 38), wxSize(140, 20), names,
                                wxCB_DROPDOWN, wxDefaultValidator, "comboBox");
    auto* ok = new wxButton(this, wxID_OK, "OK", wxPoint(40, 70), wxSize(60, 25));
    ok->SetDefault();
    new wxButton(this, wxID_CANCEL, Text(texts->GetText("Common", "Cancel")), wxPoint(110, 70), wxSize(60, 25));
    // An empty name leaves the box blank for a new chord; an existing chord's name is shown for
    // editing.
    if (!name.empty()) m_comboBox->SetValue(name);
    // Cancel needs no handler of its own: wxDialog's default wxID_CANCEL handling ends the modal
    // loop with wxID_CANCEL.
    Bind(wxEVT_BUTTON, &WriteChordDlg::OnOk, this, wxID_OK);
    Bind(wxEVT_CLOSE_WINDOW, &WriteChordDlg::OnClose, this);
    FinishDialog(*this, Text(texts->GetText("WriteChordDlg", "Title")), wxSize(210, 140));
}

wxArrayString WriteChordDlg::DatabaseNames() {
    wxArrayString names;
    for (const std::string& name : harmokit::ChordExpert::Instance().GetChordDatabaseNamesList())
        names.Add(wxString::FromUTF8(name));
    return names;
}

void WriteChordDlg::OnOk(wxCommandEvent&) {
    ChordQv7Element* chord = ChordEntry::CreateElement(m_comboBox->GetValue(), m_positionPx,
                                                       AudioPlayer::GetInstance()->PixelsPerMs());
    // Returning without EndModal keeps the loop running with m_chord still null, so the user can
    // correct the name.
    if (chord == nullptr) {
        // The dialog stays for another try.
        const Lexicant* texts = Lexicant::GetInstance();
        win::ShowMessageBox(texts->GetText("WriteChordDlg", "erroChord"), texts->GetText("VelorinEditor", "Title"),
                            win::MB_OK);
        return;
    }
    // m_chord is set only on success, so GetChord is never a rejected element.
    m_chord = chord;
    EndModal(wxID_OK);
}

void WriteChordDlg::OnClose(wxCloseEvent&) {
    if (IsModal())
        EndModal(wxID_CANCEL);
    else
        Hide();
}
