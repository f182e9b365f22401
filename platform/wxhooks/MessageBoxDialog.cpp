/*
 * Builds a message box from a win style word, which picks its buttons, its icon and the way out
 * that Escape and the close box stand for. Ask places the box over its owner, runs it modally and
 * maps the toolkit's answer to the win ids. Clicks and closes both end the loop through the
 * handlers bound here, each with an id Ask knows.
 */
#include "platform/wxhooks/MessageBoxDialog.h"

#include "platform/win/MessageBox.h"
#include "platform/wxhooks/WindowOnScreen.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/display.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <algorithm>

namespace win {

namespace {

constexpr int kTextWidth = 420;  // pixels before a line of the text wraps

long ButtonFlags(unsigned style)
{
    // Only the button bits decide; MB_OK, and any value not listed, gives OK alone.
    switch (style & MB_BUTTONMASK) {
    case MB_OKCANCEL: return wxOK | wxCANCEL;
    case MB_YESNO: return wxYES | wxNO;
    case MB_YESNOCANCEL: return wxYES | wxNO | wxCANCEL;
    default: return wxOK;
    }
}

wxArtID IconOf(unsigned style)
{
    switch (style & 0xF0u) {
    case MB_ICONERROR: return wxART_ERROR;
    case MB_ICONQUESTION: return wxART_QUESTION;
    case MB_ICONWARNING: return wxART_WARNING;
    case MB_ICONINFORMATION: return wxART_INFORMATION;
    default: return wxArtID();
    }
}

// The button Escape and the close box stand for; wxID_NONE when the box has no way out.
int WayOut(long buttons)
{
    // Cancel is checked first, so MB_YESNOCANCEL escapes by Cancel; a Yes/No box has no way out;
    // an OK box escapes by OK.
    if (buttons & wxCANCEL) return wxID_CANCEL;
    if (buttons & wxYES) return wxID_NONE;
    return wxID_OK;
}

} // namespace

// A box with no way out gets a caption without a close box.
MessageBoxDialog::MessageBoxDialog(wxWindow* parent, const wxString& text, const wxString& caption, unsigned style)
    : wxDialog(parent, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize,
               WayOut(ButtonFlags(style)) == wxID_NONE ? wxCAPTION : wxDEFAULT_DIALOG_STYLE)
{
    const long buttons = ButtonFlags(style);
    auto* body = new wxBoxSizer(wxHORIZONTAL);
    const wxArtID icon = IconOf(style);
    if (!icon.empty())
        body->Add(new wxStaticBitmap(this, wxID_ANY, wxArtProvider::GetBitmap(icon, wxART_MESSAGE_BOX)), 0,
                  wxRIGHT, 12);
    auto* message = new wxStaticText(this, wxID_ANY, text);
    message->Wrap(FromDIP(kTextWidth));
    body->Add(message, 1, wxALIGN_CENTER_VERTICAL);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(body, 1, wxEXPAND | wxALL, 12);
    column->Add(CreateStdDialogButtonSizer(buttons), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 12);
    SetSizerAndFit(column);
    // Comes after SetSizerAndFit, because the extra width is given to the layout.
    WidenForCaptions(*this, {caption});

    SetEscapeId(WayOut(buttons));
    // Enter and the first focus go to Yes in a box with Yes, else to OK.
    SetAffirmativeId((buttons & wxYES) ? wxID_YES : wxID_OK);
    if (wxWindow* first = FindWindow((buttons & wxYES) ? wxID_YES : wxID_OK)) first->SetFocus();
    Bind(wxEVT_BUTTON, &MessageBoxDialog::OnButton, this);
    Bind(wxEVT_CLOSE_WINDOW, &MessageBoxDialog::OnClose, this);
}

void MessageBoxDialog::PlaceOverItsWindow()
{
    // The window the box stands over: the active one, else the application's main window.
    const wxWindow* over = GetParentForModalDialog();
    if (!over) {
        CentreOnScreen();
        return;
    }
    const wxRect owner = over->GetScreenRect();
    const wxSize size = GetSize();
    // Centred on its owner, then kept inside that display's client area: an owner 400 wide at x 0
    // and a box 500 wide give x -50, which is moved to the screen's left edge.
    wxPoint place(owner.x + (owner.width - size.x) / 2, owner.y + (owner.height - size.y) / 2);
    const int display = wxDisplay::GetFromWindow(over);
    const wxRect screen = wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
    place.x = std::max(screen.x, std::min(place.x, screen.GetRight() - size.x));
    place.y = std::max(screen.y, std::min(place.y, screen.GetBottom() - size.y));
    Move(place);
}

int MessageBoxDialog::Ask()
{
    PlaceOverItsWindow();
    switch (ShowModal()) {
    case wxID_YES: return IDYES;
    case wxID_NO: return IDNO;
    case wxID_CANCEL: return IDCANCEL;
    // Any other id, wxID_OK included, reads as OK.
    default: return IDOK;
    }
}

void MessageBoxDialog::OnButton(wxCommandEvent& event)
{
    // The event is not skipped, so each button's id ends the loop here; a click while the box is
    // not modal does nothing.
    if (IsModal()) EndModal(event.GetId());
}

void MessageBoxDialog::OnClose(wxCloseEvent& event)
{
    // A close that can be refused is refused when there is no way out, leaving the two buttons as
    // the only end.
    if (GetEscapeId() == wxID_NONE && event.CanVeto()) {
        event.Veto();
        return;
    }
    // A close that cannot be refused (the program is ending) still needs an answer: the one
    // that starts nothing.
    if (IsModal()) EndModal(GetEscapeId() == wxID_NONE ? wxID_NO : GetEscapeId());
}

} // namespace win
