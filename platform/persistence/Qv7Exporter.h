#pragma once
// Qv7Exporter: writes the whole current chord document (version text, chords with their id,
// timestamp and name leaves, lyrics with their verses, in tree order) to a file as XML in UTF-8.
//
// The file is written to a temporary file in the same folder and renamed over the target only
// when complete, so a failed save leaves any earlier file untouched. Export() returns false on
// any failure.

#include <wx/string.h>

#include "document/Qv7ElementVisitor.h"

class Qv7Element;
class wxXmlNode;

class Qv7Exporter : public Qv7ElementVisitor {
public:
    explicit Qv7Exporter(const wxString& path);
    ~Qv7Exporter() override;

    Qv7Exporter(const Qv7Exporter&) = delete;
    Qv7Exporter& operator=(const Qv7Exporter&) = delete;

    bool Export();

    void Visit(VerseQv7Element& element) override;
    void Visit(LyricsQv7Element& element) override;
    void Visit(NameQv7Element& element) override;
    void Visit(IdQv7Element& element) override;
    void Visit(TimestampQv7Element& element) override;
    void Visit(ChordQv7Element& element) override;
    void Visit(DocumentQv7Element& element) override;

private:
    bool ExportFile();
    // Appends node under the current node; without one (a Visit outside Export) frees it.
    bool AppendNode(wxXmlNode* node);
    // Appends a new element node under the current node and visits element's children into it.
    void VisitInto(wxXmlNode* node, Qv7Element& element);

    wxString m_path;
    wxXmlNode* m_pCurrent;
    // The last node appended under m_pCurrent: the toolkit's AddChild walks all the children
    // before it, which made saving a document of many chords quadratic.
    wxXmlNode* m_pLastChild = nullptr;
};
