/*
 * Turns the start, text and end events of a chord document's XML into staged chord and lyrics
 * elements, keyed on the nesting depth the reader reports. StartElement picks the entry or text
 * field that an element opens, and Text gathers the raw content of the open field only. EndElement
 * closes a field through EndField or a verse through EndVerse, or it stages a finished entry in
 * m_elements. A false return from any event stops the read, and the file then counts as damaged.
 * After a whole read, MoveInto hands the staged elements to the document, or Version reports the
 * version alone.
 */
#include "platform/persistence/Qv7DocumentBuilder.h"

#include <charconv>
#include <climits>
#include <cstring>
#include <system_error>

#include "document/Qv7.h"
#include "platform/persistence/Qv7Common.h"

namespace persistence {

namespace {

// Depths of the layout: the root, its entries (version, chord, lyrics), their parts (chord
// leaves, verses) and a verse's parts (time, text).
constexpr int kRootDepth = 1;
constexpr int kEntryDepth = 2;
constexpr int kPartDepth = 3;
constexpr int kVersePartDepth = 4;

bool Is(const char* name, const char* tag) { return std::strcmp(name, tag) == 0; }

// Expat passes attributes as a null-terminated array of name and value pairs; the first attribute
// with a matching name wins.
const char* AttributeValue(const char** attributes, const char* name)
{
    for (; attributes[0] != nullptr; attributes += 2) {
        if (Is(attributes[0], name))
            return attributes[1];
    }
    return nullptr;
}

// A whole decimal number in [minimum, maximum]; blanks around it are allowed, nothing else.
bool ReadNumber(const wxString& text, long long minimum, long long maximum, long long& value)
{
    // Only blanks at both ends are stripped. from_chars accepts no sign other than '-', so "+5" is
    // refused, and a trailing character, as in "12a", leaves stop short of end. For example, " 42
    // " gives 42.
    std::string digits(text.Strip(wxString::both).utf8_str());
    if (digits.empty())
        return false;
    long long parsed = 0;
    const char* end = digits.data() + digits.size();
    auto [stop, error] = std::from_chars(digits.data(), end, parsed);
    if (error != std::errc() || stop != end || parsed < minimum || parsed > maximum)
        return false;
    value = parsed;
    return true;
}

}

void Qv7DocumentBuilder::FreeStagedElement::operator()(Qv7Element* element) const
{
    for (int i = element->GetChildrenCount() - 1; i >= 0; --i)
        delete element->GetChild(i);
    delete element;
}

Qv7DocumentBuilder::Qv7DocumentBuilder() = default;

Qv7DocumentBuilder::~Qv7DocumentBuilder() = default;

bool Qv7DocumentBuilder::StartElement(int depth, const char* name, const char** attributes)
{
    // A root with any other name stops the read, so a foreign XML file is refused at its first
    // element.
    if (depth == kRootDepth)
        return Is(name, Qv7Common::RootTag);
    if (m_field != Field::None)
        return true;  // inside a text element: neither the element nor its text counts
    if (depth == kEntryDepth) {
        // Only the first version counts. A later version, like any unknown entry, leaves both
        // m_field and m_entryKind at None, so nothing inside it is read.
        if (Is(name, Qv7Common::VersionTag) && !m_versionRead) {
            BeginField(Field::Version, depth, attributes);
        } else if (Is(name, Qv7Common::ChordTag)) {
            m_entryKind = Entry::Chord;
            m_entry.reset(new ChordQv7Element());
        } else if (Is(name, Qv7Common::LyricsTag)) {
            m_entryKind = Entry::Lyrics;
            m_entry.reset(new LyricsQv7Element());
        }
    } else if (depth == kPartDepth && m_entryKind == Entry::Chord) {
        // Each id, timestamp or name becomes one leaf, repeats included, in file order.
        if (Is(name, Qv7Common::IdTag))
            BeginField(Field::Id, depth, attributes);
        else if (Is(name, Qv7Common::TimestampTag))
            BeginField(Field::Timestamp, depth, attributes);
        else if (Is(name, Qv7Common::NameTag))
            BeginField(Field::Name, depth, attributes);
    } else if (depth == kPartDepth && m_entryKind == Entry::Lyrics && Is(name, Qv7Common::VerseTag)) {
        // A new verse forgets whether the previous verse had a time or a text.
        m_inVerse = true;
        m_verseTimeRead = false;
        m_verseTextRead = false;
    } else if (depth == kVersePartDepth && m_inVerse) {
        if (Is(name, Qv7Common::VerseTimeTag) && !m_verseTimeRead)
            BeginField(Field::VerseTime, depth, attributes);
        else if (Is(name, Qv7Common::VerseTextTag) && !m_verseTextRead)
            BeginField(Field::VerseText, depth, attributes);
    }
    return true;
}

bool Qv7DocumentBuilder::Text(int depth, const char* data, int length)
{
    // Only text directly inside the field's element is gathered; text of an element nested in it
    // arrives one level deeper and is dropped. Expat may split one text over several calls, which
    // is why each piece is appended.
    if (m_field != Field::None && depth == m_fieldDepth)
        m_content.append(data, static_cast<std::size_t>(length));
    return true;
}

bool Qv7DocumentBuilder::EndElement(int depth)
{
    if (m_field != Field::None) {
        // The end of an element nested inside a field is ignored, just as its start was.
        if (depth != m_fieldDepth)
            return true;
        return EndField();
    }
    if (depth == kEntryDepth && m_entryKind != Entry::None) {
        m_elements.push_back(std::move(m_entry));
        m_entryKind = Entry::None;
    } else if (depth == kPartDepth && m_inVerse) {
        return EndVerse();
    }
    return true;
}

void Qv7DocumentBuilder::BeginField(Field field, int depth, const char** attributes)
{
    m_field = field;
    m_fieldDepth = depth;
    m_content.clear();
    m_encoding.reset();
    if (const char* encoding = AttributeValue(attributes, Qv7Common::EncodingAttribute))
        m_encoding = encoding;
}

bool Qv7DocumentBuilder::EndField()
{
    const Field field = m_field;
    // The field is closed before decoding, so a failure stops the read without leaving a field
    // open.
    m_field = Field::None;
    wxString text;
    if (!Qv7Common::DecodeText(m_content, m_encoding, text))
        return false;
    m_content.clear();
    long long number = 0;
    switch (field) {
    case Field::Version:
        m_version = text;
        m_versionRead = true;
        return true;
    case Field::Id: {
        // Each field has its own range: ids take any long long, timestamps 0 to UINT_MAX and verse
        // times the int range. For example, a timestamp of 4294967296 refuses the file.
        if (!ReadNumber(text, LLONG_MIN, LLONG_MAX, number))
            return false;
        auto* id = new IdQv7Element();
        id->SetId(number);
        m_entry->Add(id);
        return true;
    }
    case Field::Timestamp: {
        if (!ReadNumber(text, 0, UINT_MAX, number))
            return false;
        auto* timestamp = new TimestampQv7Element();
        timestamp->SetTimestamp(static_cast<unsigned int>(number));
        m_entry->Add(timestamp);
        return true;
    }
    case Field::Name: {
        auto* name = new NameQv7Element();
        name->SetName(text);
        m_entry->Add(name);
        return true;
    }
    case Field::VerseTime:
        if (!ReadNumber(text, INT_MIN, INT_MAX, number))
            return false;
        m_verseTime = static_cast<int>(number);
        m_verseTimeRead = true;
        return true;
    case Field::VerseText:
        m_verseText.swap(text);
        m_verseTextRead = true;
        return true;
    case Field::None:
        break;
    }
    return true;
}

bool Qv7DocumentBuilder::EndVerse()
{
    m_inVerse = false;
    // A verse that lacks either a time or a text makes the file damaged.
    if (!m_verseTimeRead || !m_verseTextRead)
        return false;
    auto* verse = new VerseQv7Element();
    verse->SetTimestamp(m_verseTime);
    verse->SetText(m_verseText);
    m_entry->Add(verse);
    return true;
}

bool Qv7DocumentBuilder::MoveInto(DocumentQv7Element& document)
{
    // A file without a version adds nothing. Each staged element is released into document, and
    // the builder no longer frees it.
    if (!m_versionRead)
        return false;
    document.SetVersion(m_version);
    for (StagedElement& element : m_elements)
        document.Add(element.release());
    m_elements.clear();
    return true;
}

std::optional<wxString> Qv7DocumentBuilder::Version() const
{
    if (!m_versionRead)
        return std::nullopt;
    return m_version;
}

}
