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

// Both calls above in one reading of the file: every section name in file order, the first
// section of each name with its lines, a later section of the same name with none (for it,
// GetPrivateProfileSection gives the lines of the first). Asking section by section instead
// re-reads the file for each one.
struct ProfileSection {
    std::string name;
    std::vector<std::string> lines;
    bool repeated = false; // an earlier section has the same name
};
std::vector<ProfileSection> GetPrivateProfileSections(const std::string& path);

} // namespace win
