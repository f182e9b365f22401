#pragma once
// Helpers of the persistence tests: a scratch folder per test, whole-file reads and writes,
// and a text description of the document tree for comparing trees.

#include <string>

#include <wx/string.h>

namespace persistence_test {

// A fresh folder, removed with its content when the object goes.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const { return m_path; }
    std::string File(const std::string& name) const { return m_path + "/" + name; }
    // Number of entries in the folder.
    int EntryCount() const;

private:
    std::string m_path;
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);

// Every element of the process's document, its class, fields and order, as text.
std::string DescribeDocument();

// Appends a chord entry (id, timestamp and name leaves) to the process's document.
void AddChord(long long id, unsigned int time, const char* name);
// Appends a verse to the document's lyrics block.
void AddVerse(int time, const wxString& text);

// Empties the document and resets its version.
void ResetDocument(const wxString& version = "0.0");

}
