/*
 * Looks the label up in the language table, falling back to the key when empty.
 */
#include "editor/ui/MenuLabel.h"

#include "language/Lexicant.h"

wxString MenuLabel(const char* section, const char* key) {
    const wxString text = wxString::FromUTF8(Lexicant::GetInstance()->GetText(section, key));
    return text.empty() ? wxString::FromUTF8(key) : text;
}
