/*
 * Builds the chord document as an XML tree by visiting the document singleton, saves that tree to
 * memory and writes the bytes to m_path atomically. m_pCurrent is the node that new nodes go
 * under, and m_pLastChild is the one they follow. For a chord or lyrics entry, VisitInto moves
 * both down and moves them back up after the entry's children. The tree thus mirrors the
 * document's nesting and order.
 */
#include "platform/persistence/Qv7Exporter.h"

#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include "document/Qv7.h"
#include "platform/persistence/AtomicFile.h"
#include "platform/persistence/Qv7Common.h"

Qv7Exporter::Qv7Exporter(const wxString& path) : m_path(path), m_pCurrent(nullptr) {}

Qv7Exporter::~Qv7Exporter() = default;

bool Qv7Exporter::Export()
{
    try {
        return ExportFile();
    } catch (...) {
        // Out of memory while building the file: nothing was written.
        m_pCurrent = nullptr;
        // Both pointers pointed into the tree that ExportFile built, and that tree is gone once
        // the exception has left it. With null pointers, a later Visit frees its node instead of
        // writing into the freed tree.
        m_pLastChild = nullptr;
        return false;
    }
}

bool Qv7Exporter::ExportFile()
{
    // Silences the toolkit's log messages while saving, so a failure shows only as a false result.
    wxLogNull quiet;
    auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, Qv7Common::RootTag);
    wxXmlDocument xml;
    xml.SetRoot(root);
    xml.SetFileEncoding("UTF-8");

    m_pCurrent = root;
    m_pLastChild = nullptr;
    DocumentQv7Element::GetInstance()->Accept(*this);
    m_pCurrent = nullptr;
    m_pLastChild = nullptr;

    wxMemoryOutputStream stream;
    // The tree is saved with one space of indent per level, into memory first, so the file is
    // replaced only by a complete document.
    if (!xml.Save(stream, 1))
        return false;
    std::string bytes(stream.GetLength(), '\0');
    if (!bytes.empty())
        stream.CopyTo(bytes.data(), bytes.size());
    // The file's own bytes: the toolkit's file names keep those that are not valid UTF-8.
    const wxCharBuffer path = m_path.fn_str();
    return persistence::WriteFileAtomically(std::string(path.data(), path.length()), bytes);
}

void Qv7Exporter::Visit(VerseQv7Element& element)
{
    auto* verse = new wxXmlNode(wxXML_ELEMENT_NODE, Qv7Common::VerseTag);
    verse->AddChild(Qv7Common::NewTextElement(Qv7Common::VerseTimeTag,
                                              wxString::Format("%d", element.GetTimestamp())));
    verse->AddChild(Qv7Common::NewTextElement(Qv7Common::VerseTextTag, element.GetText()));
    AppendNode(verse);
}

void Qv7Exporter::Visit(LyricsQv7Element& element)
{
    VisitInto(new wxXmlNode(wxXML_ELEMENT_NODE, Qv7Common::LyricsTag), element);
}

void Qv7Exporter::Visit(NameQv7Element& element)
{
    AppendNode(Qv7Common::NewTextElement(Qv7Common::NameTag, element.GetName()));
}

void Qv7Exporter::Visit(IdQv7Element& element)
{
    AppendNode(
        Qv7Common::NewTextElement(Qv7Common::IdTag, wxString::Format("%lld", element.GetId())));
}

void Qv7Exporter::Visit(TimestampQv7Element& element)
{
    AppendNode(Qv7Common::NewTextElement(
        Qv7Common::TimestampTag, wxString::Format("%u", element.GetTimestamp())));
}

void Qv7Exporter::Visit(ChordQv7Element& element)
{
    VisitInto(new wxXmlNode(wxXML_ELEMENT_NODE, Qv7Common::ChordTag), element);
}

void Qv7Exporter::Visit(DocumentQv7Element& element)
{
    // The version goes before every chord and lyrics entry. A Visit outside Export stops here and
    // visits no children.
    if (!AppendNode(Qv7Common::NewTextElement(Qv7Common::VersionTag, element.GetVersion())))
        return;
    for (int i = 0; i < element.GetChildrenCount(); ++i) {
        if (Qv7Element* child = element.GetChild(i))
            child->Accept(*this);
    }
}

bool Qv7Exporter::AppendNode(wxXmlNode* node)
{
    // A Visit outside Export has no document node to write into.
    if (m_pCurrent == nullptr) {
        delete node;
        return false;
    }
    if (m_pLastChild != nullptr)
        m_pCurrent->InsertChildAfter(node, m_pLastChild);
    else
        m_pCurrent->AddChild(node);
    m_pLastChild = node;
    return true;
}

void Qv7Exporter::VisitInto(wxXmlNode* node, Qv7Element& element)
{
    if (!AppendNode(node))
        return;
    wxXmlNode* parent = m_pCurrent;
    m_pCurrent = node;
    m_pLastChild = nullptr;
    for (int i = 0; i < element.GetChildrenCount(); ++i) {
        if (Qv7Element* child = element.GetChild(i))
            child->Accept(*this);
    }
    m_pCurrent = parent;
    // Later siblings of node are placed after node itself, not after its last child.
    m_pLastChild = node;
}
