#pragma once
// Qv7Importer: reads a chord document file ("qv7", XML in UTF-8) and adds its elements below
// the DocumentQv7Element singleton, setting the document's version text.
//
// The file is untrusted: a missing, unreadable, damaged, truncated or foreign file gives false
// and leaves the document as it was (no element added, version unchanged). So does a file
// above MaxFileBytes, refused before it is read, and one nested deeper than any chord document
// (XmlEventReader). Unknown elements are skipped; numbers out of range of their field are
// refused.

#include <cstddef>
#include <optional>

#include <wx/string.h>

namespace persistence {
class Qv7DocumentBuilder;
}

class Qv7Importer {
public:
    explicit Qv7Importer(const wxString& path);
    virtual ~Qv7Importer();

    Qv7Importer(const Qv7Importer&) = delete;
    Qv7Importer& operator=(const Qv7Importer&) = delete;

    // A ten-minute song's document is some 30 KB.
    static constexpr std::size_t MaxFileBytes = 16 * 1024 * 1024;

    bool Import();
    // The version text of the document that Import would add, read aside from the tree, which
    // stays as it is; none for a file that Import refuses. Lets a caller know a file can be
    // opened before it lets the open document go.
    std::optional<wxString> ReadVersion() const;

private:
    bool Read(persistence::Qv7DocumentBuilder& builder) const;

    wxString m_path;
};
