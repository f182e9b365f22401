#include "language/Lexicant.h"

#include "platform/win/Profile.h"

#include <sys/stat.h>

Lexicant* Lexicant::m_spInstance = nullptr;

Lexicant* Lexicant::GetInstance()
{
    if (!m_spInstance)
        m_spInstance = new Lexicant();
    return m_spInstance;
}

Lexicant::Lexicant() = default;
Lexicant::~Lexicant() = default;

bool Lexicant::LoadLanguageFile(std::string path)
{
    m_loaded = false;
    m_keys.clear();
    m_values.clear();

    struct stat attributes{};
    if (path.empty() || stat(path.c_str(), &attributes) != 0)
        return false;

    // One reading of the file for all sections: asking for each section alone re-reads the
    // file every time, which grows with the square of the number of sections.
    const std::vector<win::ProfileSection> sections = win::GetPrivateProfileSections(path);
    for (size_t i = 0; i < sections.size(); ++i) {
        const std::string number = std::to_string(i);
        Append(sections[i].name, number);
        // A repeated name brings no texts: its name never reaches them (the first section of
        // a name wins), and copying the first section's lines to every repeat would let a
        // file of many repeated headers under one long section multiply it without bound.
        for (const std::string& line : sections[i].lines) {
            const size_t equals = line.find('=');
            if (equals == std::string::npos)
                Append(number + line, DecodeEscapes(line));
            else
                Append(number + line.substr(0, equals), DecodeEscapes(line.substr(equals + 1)));
        }
    }
    m_loaded = true;
    return true;
}

bool Lexicant::WasLoaded() const
{
    return m_loaded;
}

std::string Lexicant::GetText(std::string section, std::string key) const
{
    if (!m_loaded)
        return {};
    const long sectionEntry = Find(section);
    if (sectionEntry < 0)
        return {};
    const long textEntry = Find(m_values[sectionEntry] + key);
    if (textEntry < 0)
        return {};
    return m_values[textEntry];
}

std::string Lexicant::DecodeEscapes(const std::string& raw)
{
    std::string decoded;
    decoded.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\' || i + 1 == raw.size()) {
            decoded += raw[i];
            continue;
        }
        char replacement;
        switch (raw[i + 1]) {
        case 'n': replacement = '\n'; break;
        case 'r': replacement = '\r'; break;
        case 't': replacement = '\t'; break;
        case '0': replacement = '\0'; break;
        case 'v': replacement = '\v'; break;
        case 'b': replacement = '\b'; break;
        case 'f': replacement = '\f'; break;
        case 'a': replacement = '\a'; break;
        case '?': replacement = '?'; break;
        case '\'': replacement = '\''; break;
        case '"': replacement = '"'; break;
        case '\\': replacement = '\\'; break;
        default:
            // Not an escape: the backslash stays and the next character is read normally.
            decoded += '\\';
            continue;
        }
        decoded += replacement;
        ++i;
    }
    return decoded;
}

void Lexicant::Append(std::string key, std::string value)
{
    m_keys.push_back(std::move(key));
    m_values.push_back(std::move(value));
}

long Lexicant::Find(const std::string& key) const
{
    for (size_t i = 0; i < m_keys.size(); ++i)
        if (m_keys[i] == key)
            return static_cast<long>(i);
    return -1;
}
