#pragma once
// Escape for a dialog without buttons (an about box: a picture and a close box). The toolkit
// lets Escape press a dialog's Cancel or OK button, so such a dialog took no key at all.

class wxDialog;

namespace win {

// Escape closes the dialog as its close box does; other keys go on as before.
void CloseOnEscape(wxDialog& dialog);

}
