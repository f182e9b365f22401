#pragma once
// A message box of the system as a dialog of our own rather than the desktop's native one, so
// that what may end it is ours to decide. Its buttons follow the box's style (win::MB_OK ...),
// its icon the style's icon. Escape and the close box give the answer of a way out the box
// offers: Cancel where there is a Cancel button, OK for a box with OK alone. A Yes/No box
// offers none: callers take any answer that is not Yes for No (or No for Yes), so Escape and
// the close box do nothing there, and only the two buttons end it.
//
// The box belongs to no window, but it is shown centred on the window it stands over (the
// active one, else the application's main window; the screen without either), and wide enough
// for its caption.

#include <wx/dialog.h>

namespace win {

class MessageBoxDialog final : public wxDialog {
public:
    MessageBoxDialog(wxWindow* parent, const wxString& text, const wxString& caption, unsigned style);

    // Shows the box until a button ends it; the answer as win::IDOK, IDCANCEL, IDYES or IDNO.
    int Ask();

private:
    void PlaceOverItsWindow();
    void OnButton(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
};

} // namespace win
