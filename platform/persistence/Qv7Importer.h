#pragma once
// Qv7Importer: reads a chord document file ("qv7", XML in UTF-8) and adds its elements below
// the DocumentQv7Element singleton, setting the document's version text.
//
// The file is untrusted: a missing, unreadable, damaged, truncated or foreign file gives false
// and leaves the document as it was (no element added, version unchanged). Unknown elements
// are skipped; numbers out of range of their field are refused.

#include <wx/string.h>

class Qv7Importer {
public:
    explicit Qv7Importer(const wxString& path);
    virtual ~Qv7Importer();

    Qv7Importer(const Qv7Importer&) = delete;
    Qv7Importer& operator=(const Qv7Importer&) = delete;

    bool Import();

private:
    bool ImportFile();

    wxString m_path;
};
