#pragma once
// Qv7DocumentBuilder: builds the elements of a chord document from the events of its XML
// (Qv7Common.h gives the layout), aside from the document tree: they reach the tree only when
// the whole file was read (MoveInto). Unknown elements are skipped with what they hold; a
// number out of its field's range or a text in a bad encoding makes the file damaged. Texts
// are gathered piece by piece and decoded once, so reading one costs time linear in its size.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <wx/string.h>

#include "platform/persistence/XmlEventReader.h"

class Qv7Element;
class DocumentQv7Element;

namespace persistence {

class Qv7DocumentBuilder : public XmlEventListener {
public:
    Qv7DocumentBuilder();
    ~Qv7DocumentBuilder() override;

    bool StartElement(int depth, const char* name, const char** attributes) override;
    bool EndElement(int depth) override;
    bool Text(int depth, const char* data, int length) override;

    // After a whole read: false when the document had no version. Otherwise sets document's
    // version and appends the elements read, in file order.
    bool MoveInto(DocumentQv7Element& document);
    // After a whole read: the document's version; none when it had no version.
    std::optional<wxString> Version() const;

private:
    // Frees an element built here together with its leaves, for one that never reached the tree.
    struct FreeStagedElement {
        void operator()(Qv7Element* element) const;
    };
    using StagedElement = std::unique_ptr<Qv7Element, FreeStagedElement>;

    // The entry below the root being read, and the text element being gathered.
    enum class Entry { None, Chord, Lyrics };
    enum class Field { None, Version, Id, Timestamp, Name, VerseTime, VerseText };

    void BeginField(Field field, int depth, const char** attributes);
    bool EndField();
    bool EndVerse();

    Field m_field = Field::None;
    int m_fieldDepth = 0;
    std::string m_content;
    std::optional<std::string> m_encoding;

    bool m_versionRead = false;
    wxString m_version;
    std::vector<StagedElement> m_elements;
    Entry m_entryKind = Entry::None;
    StagedElement m_entry;

    // The verse being read: only its first time and first text count.
    bool m_inVerse = false;
    bool m_verseTimeRead = false;
    bool m_verseTextRead = false;
    int m_verseTime = 0;
    wxString m_verseText;
};

}
