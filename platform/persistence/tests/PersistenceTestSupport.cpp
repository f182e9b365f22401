/*
 * Backs the persistence tests with a scratch folder made by mkdtemp and removed recursively,
 * whole-file binary reads and writes, and helpers that build, empty and describe the process-wide
 * DocumentQv7Element. AddChord and AddVerse append to that single document, and ResetDocument
 * empties it. DescribeDocument walks it with a visitor and produces one string, so tests compare
 * whole trees by comparing texts.
 */
#include "platform/persistence/tests/PersistenceTestSupport.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <stdlib.h>

#include "document/Qv7.h"

namespace persistence_test {

ScratchFolder::ScratchFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "qv7-test-XXXXXX").string();
    // mkdtemp rewrites the trailing XXXXXX in place, so it needs a writable, NUL-terminated copy
    // of the pattern.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr)
        throw std::runtime_error("cannot create a scratch folder");
    m_path = buffer.data();
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    // A test may leave the folder read-only (0555); adding the owner's rights first lets
    // remove_all delete its entries. The error_code overloads keep the destructor from throwing.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(m_path, ignored);
}

int ScratchFolder::EntryCount() const
{
    int count = 0;
    // Counts only the folder's direct entries; the iterator skips "." and "..".
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(m_path))
        ++count;
    return count;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    // Binary mode keeps bytes as they are; a file that cannot be opened yields an empty text.
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    // Truncation replaces any earlier content; a failure to open is not reported.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
}

namespace {

std::string Utf8(const wxString& text)
{
    wxScopedCharBuffer buffer = text.utf8_str();
    // The length is taken from the buffer, so a NUL inside the text is kept.
    return std::string(buffer.data(), buffer.length());
}

// Leaves print as label(value), with text values in brackets so that empty or blank texts show;
// containers print as label{child;child;}, for example "chord{id(1);timestamp(5);name([C]);}".
class Describer : public Qv7ElementVisitor {
public:
    void Visit(VerseQv7Element& e) override
    {
        out << "verse(" << e.GetTimestamp() << ",[" << Utf8(e.GetText()) << "])";
    }
    void Visit(LyricsQv7Element& e) override { Children("lyrics", e); }
    void Visit(NameQv7Element& e) override { out << "name([" << Utf8(e.GetName()) << "])"; }
    void Visit(IdQv7Element& e) override { out << "id(" << e.GetId() << ")"; }
    void Visit(TimestampQv7Element& e) override { out << "timestamp(" << e.GetTimestamp() << ")"; }
    void Visit(ChordQv7Element& e) override { Children("chord", e); }
    void Visit(DocumentQv7Element& e) override
    {
        out << "version([" << Utf8(e.GetVersion()) << "])";
        Children("document", e);
    }

    std::ostringstream out;

private:
    void Children(const char* label, Qv7Element& e)
    {
        out << label << "{";
        for (int i = 0; i < e.GetChildrenCount(); ++i) {
            e.GetChild(i)->Accept(*this);
            out << ";";
        }
        out << "}";
    }
};

}

std::string DescribeDocument()
{
    Describer describer;
    DocumentQv7Element::GetInstance()->Accept(describer);
    return describer.out.str();
}

void AddChord(long long id, unsigned int time, const char* name)
{
    auto* chord = new ChordQv7Element();
    auto* idLeaf = new IdQv7Element();
    idLeaf->SetId(id);
    auto* timestamp = new TimestampQv7Element();
    timestamp->SetTimestamp(time);
    auto* nameLeaf = new NameQv7Element();
    nameLeaf->SetName(wxString::FromUTF8(name));
    // The order id, timestamp, name is the order DescribeDocument shows for the chord.
    chord->Add(idLeaf);
    chord->Add(timestamp);
    chord->Add(nameLeaf);
    DocumentQv7Element::GetInstance()->Add(chord);
}

void AddVerse(int time, const wxString& text)
{
    auto* verse = new VerseQv7Element();
    verse->SetTimestamp(time);
    verse->SetText(text);
    DocumentQv7Element::GetInstance()->GetLyrics()->Add(verse);
}

void ResetDocument(const wxString& version)
{
    // The tree is emptied first and the version set afterwards.
    Qv7Deleter().Delete();
    DocumentQv7Element::GetInstance()->SetVersion(version);
}

}
