#pragma once
// The editor's small modal dialogs, laid out at fixed pixel positions, each taking its caption
// from the language file whatever caption the caller passes:
//   AboutDlg       the about picture;
//   LyricsDlg      the text of a verse, made into a verse at the double-clicked pixel;
//   WriteChordDlg  a chord name, typed or chosen among the chord database's names, made into a
//                  chord at the double-clicked pixel when harmokit and the database accept it.
// The dialogs build the new element only; the caller takes it (and owns it) after OK.

#include <cstdint>

#include <wx/arrstr.h>
#include <wx/dialog.h>

class ChordQv7Element;
class VerseQv7Element;
class wxComboBox;
class wxTextCtrl;

class AboutDlg : public wxDialog {
public:
    AboutDlg(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& caption = wxEmptyString,
             const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
             long style = wxDEFAULT_DIALOG_STYLE);
};

class LyricsDlg : public wxDialog {
public:
    LyricsDlg(wxWindow* parent, const wxString& text, std::int64_t positionPx, wxWindowID id = wxID_ANY,
              const wxString& caption = wxEmptyString, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE);

    // The verse made by OK; null before, after Cancel, or when the text was empty.
    VerseQv7Element* GetVerse() const { return m_verse; }
    wxTextCtrl* GetTextCtrl() const { return m_textCtrl; }

private:
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

    wxTextCtrl* m_textCtrl = nullptr;
    std::int64_t m_positionPx;
    VerseQv7Element* m_verse = nullptr;
};

class WriteChordDlg : public wxDialog {
public:
    WriteChordDlg(wxWindow* parent, const wxArrayString& names, const wxString& name, std::int64_t positionPx,
                  wxWindowID id = wxID_ANY, const wxString& caption = wxEmptyString,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  long style = wxDEFAULT_DIALOG_STYLE);

    // The chord made by OK; null before, after Cancel, and while the name is refused.
    ChordQv7Element* GetChord() const { return m_chord; }
    wxComboBox* GetComboBox() const { return m_comboBox; }

    // The chord database's names, in its order, as the combo box offers them.
    static wxArrayString DatabaseNames();

private:
    void OnOk(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

    wxComboBox* m_comboBox = nullptr;
    ChordQv7Element* m_chord = nullptr;
    std::int64_t m_positionPx;
};
