#pragma once
// The editor's texts from the language table, as wx strings (the table holds UTF-8).
#include <wx/string.h>

namespace editor {

wxString GetText(const char* section, const char* key);
// The caption of every box of the editor: ("VelorinEditor", "Title").
wxString Caption();
// Shows one of the editor's boxes through platform/win's hook, captioned Caption(); returns
// the button chosen (win::IDOK ...).
int ShowMessage(const wxString& text, unsigned style = 0);

} // namespace editor
