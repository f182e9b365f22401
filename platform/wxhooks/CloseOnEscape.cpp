/*
 * Escape on the dialog calls its Close, taking the close box's path; other keys are skipped on.
 */
#include "platform/wxhooks/CloseOnEscape.h"

#include <wx/dialog.h>

namespace win {

void CloseOnEscape(wxDialog& dialog)
{
    dialog.Bind(wxEVT_CHAR_HOOK, [&dialog](wxKeyEvent& key) {
        if (key.GetKeyCode() == WXK_ESCAPE)
            dialog.Close();
        else
            key.Skip();
    });
}

}
