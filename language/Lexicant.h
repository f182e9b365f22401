#pragma once
// Lexicant: the process-wide language table. Every user-visible text of the system is looked up
// by (section, key) in the table read from one INI-style language file. The table is flat and
// kept in file order: a section entry (name -> its number in the file, in decimal), then one
// text entry per line of that section (number + line key -> decoded value). The first entry
// that matches wins, so the first of two equally named sections or keys is the one used.
// Lexicant knows no file name, section or key of its own.

#include <string>
#include <vector>

class Lexicant {
public:
    static Lexicant* GetInstance();

    virtual ~Lexicant();
    Lexicant(const Lexicant&) = delete;
    Lexicant& operator=(const Lexicant&) = delete;

    // Replaces the table by the file's contents. False only when nothing exists at the path;
    // a file without sections (or a folder) loads as an empty table.
    bool LoadLanguageFile(std::string path);
    bool WasLoaded() const;
    // The text of key in section; empty when nothing is loaded or either is missing.
    std::string GetText(std::string section, std::string key) const;

    // Decodes the backslash escapes of a value in one pass (\n \r \t \0 \v \b \f \a \? \' \" \\);
    // any other backslash stays as it is.
    static std::string DecodeEscapes(const std::string& raw);

private:
    Lexicant();
    void Append(std::string key, std::string value);
    // Index of the first entry whose key is key, or -1.
    long Find(const std::string& key) const;

    bool m_loaded = false;
    std::vector<std::string> m_keys;
    std::vector<std::string> m_values;

    static Lexicant* m_spInstance;
};
