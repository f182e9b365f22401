#pragma once
// The label of a menu, menu item or tool: its text in the language table, or, when the table
// has none (no language file could be loaded), the key itself. The toolkit takes no empty
// label: it would stop on an assertion for each one.

#include <wx/string.h>

wxString MenuLabel(const char* section, const char* key);
