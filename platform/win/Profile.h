#pragma once
// INI-file sections, as the system's original platform delivered them: section names in file
// order (duplicates kept) and a section's lines whole, in file order. Lines are trimmed of
// blanks and a trailing CR; empty lines and comment lines (starting with ';') are skipped, and
// so is everything before the first section header. A folder or a missing file has no sections.
// There is no size limit.

#include <string>
#include <vector>

namespace win {

std::vector<std::string> GetPrivateProfileSectionNames(const std::string& path);
// The lines of the first section of that name (exact comparison), or none.
std::vector<std::string> GetPrivateProfileSection(const std::string& section, const std::string& path);

} // namespace win
