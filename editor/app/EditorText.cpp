/*
 * Reads the language table's UTF-8 texts into wx strings and shows the editor's message boxes,
 * converting the text and the caption back to UTF-8 for platform/win.
 */
#include "editor/app/EditorText.h"

#include "language/Lexicant.h"
#include "platform/win/MessageBox.h"

namespace editor {

wxString GetText(const char* section, const char* key)
{
    return wxString::FromUTF8(Lexicant::GetInstance()->GetText(section, key));
}

wxString Caption() { return GetText("VelorinEditor", "Title"); }

int ShowMessage(const wxString& text, unsigned style)
{
    return win::ShowMessageBox(std::string(text.utf8_str()), std::string(Caption().utf8_str()), style);
}

} // namespace editor
