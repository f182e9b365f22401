#pragma once
// File names crossing into the toolkit and back. Names that are not valid UTF-8 (an old
// Latin-1 archive's, say) keep their bytes both ways, as the toolkit's file dialogs do.

#include <wx/string.h>

#include <string>

namespace editor {

wxString FileNameText(const std::string& bytes);
std::string FileNameBytes(const wxString& name);

} // namespace editor
