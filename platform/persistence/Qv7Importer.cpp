#include "platform/persistence/Qv7Importer.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include "document/Qv7.h"
#include "platform/persistence/Qv7Common.h"

namespace {

// Frees an element built during the import together with its children (the importer builds
// no deeper than chord or lyrics -> leaf), for a staged element that never reached the tree.
struct FreeStagedElement {
    void operator()(Qv7Element* element) const
    {
        for (int i = element->GetChildrenCount() - 1; i >= 0; --i)
            delete element->GetChild(i);
        delete element;
    }
};
using StagedElement = std::unique_ptr<Qv7Element, FreeStagedElement>;

bool ReadWholeFile(const std::string& path, std::string& bytes)
{
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    char buffer[65536];
    while (ok) {
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    close(fd);
    return ok;
}

bool IsElement(const wxXmlNode* node, const char* tag)
{
    return node->GetType() == wxXML_ELEMENT_NODE && node->GetName() == tag;
}

const wxXmlNode* FirstChildElement(const wxXmlNode& parent, const char* tag)
{
    for (const wxXmlNode* child = parent.GetChildren(); child != nullptr; child = child->GetNext()) {
        if (IsElement(child, tag))
            return child;
    }
    return nullptr;
}

// A whole decimal number in [minimum, maximum]; blanks around it are allowed, nothing else.
bool ReadNumber(const wxXmlNode& element, long long minimum, long long maximum, long long& value)
{
    wxString text;
    if (!Qv7Common::ReadTextElement(element, text))
        return false;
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

StagedElement ReadChord(const wxXmlNode& node)
{
    StagedElement chord(new ChordQv7Element());
    for (const wxXmlNode* child = node.GetChildren(); child != nullptr; child = child->GetNext()) {
        long long number = 0;
        if (IsElement(child, Qv7Common::IdTag)) {
            if (!ReadNumber(*child, LLONG_MIN, LLONG_MAX, number))
                return nullptr;
            auto* id = new IdQv7Element();
            id->SetId(number);
            chord->Add(id);
        } else if (IsElement(child, Qv7Common::TimestampTag)) {
            if (!ReadNumber(*child, 0, UINT_MAX, number))
                return nullptr;
            auto* timestamp = new TimestampQv7Element();
            timestamp->SetTimestamp(static_cast<unsigned int>(number));
            chord->Add(timestamp);
        } else if (IsElement(child, Qv7Common::NameTag)) {
            wxString text;
            if (!Qv7Common::ReadTextElement(*child, text))
                return nullptr;
            auto* name = new NameQv7Element();
            name->SetName(text);
            chord->Add(name);
        }
    }
    return chord;
}

StagedElement ReadLyrics(const wxXmlNode& node)
{
    StagedElement lyrics(new LyricsQv7Element());
    for (const wxXmlNode* child = node.GetChildren(); child != nullptr; child = child->GetNext()) {
        if (!IsElement(child, Qv7Common::VerseTag))
            continue;
        const wxXmlNode* time = FirstChildElement(*child, Qv7Common::VerseTimeTag);
        const wxXmlNode* text = FirstChildElement(*child, Qv7Common::VerseTextTag);
        long long number = 0;
        wxString words;
        if (time == nullptr || text == nullptr || !ReadNumber(*time, INT_MIN, INT_MAX, number) ||
            !Qv7Common::ReadTextElement(*text, words))
            return nullptr;
        auto* verse = new VerseQv7Element();
        verse->SetTimestamp(static_cast<int>(number));
        verse->SetText(words);
        lyrics->Add(verse);
    }
    return lyrics;
}

// Reads the whole document aside; nothing reaches the tree unless all of it was read.
bool ReadDocument(const wxXmlNode& root, wxString& version, std::vector<StagedElement>& elements)
{
    const wxXmlNode* versionNode = FirstChildElement(root, Qv7Common::VersionTag);
    if (versionNode == nullptr || !Qv7Common::ReadTextElement(*versionNode, version))
        return false;
    for (const wxXmlNode* child = root.GetChildren(); child != nullptr; child = child->GetNext()) {
        StagedElement element;
        if (IsElement(child, Qv7Common::ChordTag))
            element = ReadChord(*child);
        else if (IsElement(child, Qv7Common::LyricsTag))
            element = ReadLyrics(*child);
        else
            continue;
        if (element == nullptr)
            return false;
        elements.push_back(std::move(element));
    }
    return true;
}

}

Qv7Importer::Qv7Importer(const wxString& path) : m_path(path) {}

Qv7Importer::~Qv7Importer() = default;

bool Qv7Importer::Import()
{
    try {
        return ImportFile();
    } catch (...) {
        // Out of memory on a huge file, or any failure of the XML layer: no tree was changed.
        return false;
    }
}

bool Qv7Importer::ImportFile()
{
    // The XML reader reports damage through wx's log, which would open dialogs in a GUI host.
    wxLogNull quiet;
    wxScopedCharBuffer path = m_path.utf8_str();
    std::string bytes;
    if (!ReadWholeFile(std::string(path.data(), path.length()), bytes) || bytes.empty())
        return false;

    wxMemoryInputStream stream(bytes.data(), bytes.size());
    wxXmlDocument xml;
    if (!xml.Load(stream, "UTF-8", wxXMLDOC_KEEP_WHITESPACE_NODES) || xml.GetRoot() == nullptr ||
        !IsElement(xml.GetRoot(), Qv7Common::RootTag))
        return false;

    wxString version;
    std::vector<StagedElement> elements;
    if (!ReadDocument(*xml.GetRoot(), version, elements))
        return false;

    DocumentQv7Element* document = DocumentQv7Element::GetInstance();
    document->SetVersion(version);
    for (StagedElement& element : elements)
        document->Add(element.release());
    return true;
}
