/*
 * Shows the toolkit's logged messages in the editor's own message boxes, always with an OK button.
 * The icon follows the log style, and several messages pending at once are shown together in one
 * box.
 */
#include "editor/app/BoxLog.h"

#include "editor/app/EditorText.h"
#include "platform/win/MessageBox.h"

namespace editor {

namespace {

unsigned IconOf(int style)
{
    // Error is checked before warning, so a style carrying both shows the error icon; anything
    // else gets the information icon.
    if (style & wxICON_ERROR) return win::MB_ICONERROR;
    if (style & wxICON_WARNING) return win::MB_ICONWARNING;
    return win::MB_ICONINFORMATION;
}

} // namespace

void BoxLog::DoShowSingleLogMessage(const wxString& message, const wxString&, int style)
{
    ShowMessage(message, win::MB_OK | IconOf(style));
}

void BoxLog::DoShowMultipleLogMessages(const wxArrayString& messages, const wxArrayInt&, const wxArrayLong&,
                                       const wxString&, int style)
{
    // One box for all messages, one per line; the '\0' escape turns off wxJoin's escaping. Titles,
    // severities and times are ignored.
    ShowMessage(wxJoin(messages, '\n', '\0'), win::MB_OK | IconOf(style));
}

} // namespace editor
