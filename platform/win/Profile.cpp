/*
 * Reads INI files in one pass through ReadIni, which trims each line and skips blank lines, ';'
 * lines and lines before the first header. It reports each header and body line to a visitor,
 * which can stop the read by returning false. The three public calls are visitors over that pass:
 * one collects names only, one takes the first section of a given name, and one takes all sections
 * with repeats flagged.
 */
#include "platform/win/Profile.h"

#include <filesystem>
#include <fstream>
#include <unordered_set>

namespace win {
namespace {

std::string Trim(const std::string& text)
{
    const char* blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    const size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// Calls visit(sectionName, line) for every line, and visit(sectionName, nullptr) at each header.
template <typename Visitor>
void ReadIni(const std::string& path, Visitor visit)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return;
    std::ifstream in(path, std::ios::binary);
    std::string raw;
    bool inSection = false;
    std::string section;
    while (std::getline(in, raw)) {
        const std::string line = Trim(raw);
        if (line.empty() || line[0] == ';')
            continue;
        if (line[0] == '[') {
            const size_t close = line.find(']');
            // A header without ']' takes the rest of the line as its name, so "[Main" names
            // section Main, and text after ']' is dropped.
            section = Trim(line.substr(1, close == std::string::npos ? std::string::npos : close - 1));
            inSection = true;
            if (!visit(section, nullptr))
                return;
            continue;
        }
        if (inSection && !visit(section, &line))
            return;
    }
}

} // namespace

std::vector<std::string> GetPrivateProfileSectionNames(const std::string& path)
{
    std::vector<std::string> names;
    ReadIni(path, [&](const std::string& section, const std::string* line) {
        if (!line)
            names.push_back(section);
        return true;
    });
    return names;
}

std::vector<std::string> GetPrivateProfileSection(const std::string& section, const std::string& path)
{
    std::vector<std::string> lines;
    bool inWanted = false;
    bool seen = false;
    ReadIni(path, [&](const std::string& name, const std::string* line) {
        if (!line) {
            // Stopping at the header after a match keeps later sections of the same name from
            // adding lines. An unmatched header clears inWanted, so its lines are skipped.
            if (seen)
                return false; // only the first section of that name
            inWanted = name == section;
            seen = inWanted;
            return true;
        }
        if (inWanted)
            lines.push_back(*line);
        return true;
    });
    return lines;
}

std::vector<ProfileSection> GetPrivateProfileSections(const std::string& path)
{
    std::vector<ProfileSection> sections;
    std::unordered_set<std::string> names;
    ReadIni(path, [&](const std::string& name, const std::string* line) {
        // insert(...).second is false for a name already met, which marks the section repeated.
        // Body lines go only to first sections, and back() always exists because ReadIni reports
        // no line before a header.
        if (!line)
            sections.push_back(ProfileSection{name, {}, !names.insert(name).second});
        else if (!sections.back().repeated)
            sections.back().lines.push_back(*line);
        return true;
    });
    return sections;
}

} // namespace win
