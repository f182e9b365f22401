/*
 * Converts file names between raw bytes and toolkit text through the file-name converter. A failed
 * conversion to bytes gives an empty string.
 */
#include "editor/core/FileNames.h"

namespace editor {

wxString FileNameText(const std::string& bytes)
{
    return wxString(bytes.c_str(), *wxConvFileName);
}

std::string FileNameBytes(const wxString& name)
{
    const wxCharBuffer bytes = name.fn_str();
    return bytes.data() ? std::string(bytes.data(), bytes.length()) : std::string();
}

} // namespace editor
