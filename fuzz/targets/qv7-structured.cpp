// Chord documents built from a small program rather than given byte for byte, so that inputs
// of a few bytes reach what 64 KB of XML cannot: nesting hundreds of thousands deep and texts
// of megabytes. The document starts with the XML declaration and the open root; the input is
// a list of commands, each a byte (its value modulo 6) and operands:
//   0 tag          open the element tag (table below; bit 7 of tag adds encoding="hex")
//   1              close the innermost open element
//   2 piece n s    the text piece (table below) (n + 1) << (s % 16) times
//   3 tag n s      open tag (n + 1) << (s % 16) times over (each closed at the end)
//   4 byte         that byte as it stands
//   5              stop here, leaving the elements open (a cut file)
// Missing operands read as 0. The commands stop at 1 MB (far longer than any real text, long
// enough that reading one in quadratic time shows as a time-out); the elements still open are
// then closed. The file is used as ChordDocumentUse.h says.

#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "fuzz/targets/ChordDocumentUse.h"

namespace {

const char* const kTags[] = {"chorddocument", "version", "chord", "id", "timestamp", "name",
                             "lyrics", "verse", "time", "text", "x"};

const char* const kPieces[] = {
    "C", "Am7", "None", "2.0", "0", "-1", "4294967295", "4294967296", "9223372036854775808", " ",
    "\n", "\r\n", "\t", "&amp;", "&lt;", "&#233;", "&#x1F600;", "&bogus;", "<![CDATA[G]]>",
    "<!-- c -->", "\xC3\xA9", "\xE6\x97\xA5", "ff", "0a", "4g", "\x01", "\xFF", "]]>"};

constexpr std::size_t kMaxBytes = 1 << 20;

class Program {
public:
    Program(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    std::string Build()
    {
        m_file = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
        Open(0);
        while (m_at < m_size && m_file.size() < kMaxBytes) {
            switch (Next() % 6) {
            case 0: Open(Next()); break;
            case 1: Close(); break;
            case 2: {
                const char* piece = kPieces[Next() % std::size(kPieces)];
                Repeat(piece, Count());
                break;
            }
            case 3: {
                const std::uint8_t tag = Next();
                for (std::size_t n = Count(); n > 0 && m_file.size() < kMaxBytes; --n)
                    Open(tag);
                break;
            }
            case 4: m_file += static_cast<char>(Next()); break;
            case 5: return m_file;
            }
        }
        while (!m_open.empty())
            Close();
        return m_file;
    }

private:
    std::uint8_t Next() { return m_at < m_size ? m_data[m_at++] : 0; }

    std::size_t Count()
    {
        const std::size_t count = Next() + 1u;
        return count << (Next() % 16);
    }

    void Open(std::uint8_t tag)
    {
        const char* name = kTags[(tag & 0x7F) % std::size(kTags)];
        m_file += std::string("<") + name + ((tag & 0x80) ? " encoding=\"hex\">" : ">");
        m_open.push_back(name);
    }

    void Close()
    {
        if (m_open.empty())
            return;
        m_file += std::string("</") + m_open.back() + ">";
        m_open.pop_back();
    }

    void Repeat(const std::string& piece, std::size_t count)
    {
        for (; count > 0 && m_file.size() < kMaxBytes; --count)
            m_file += piece;
    }

    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
    std::string m_file;
    std::vector<const char*> m_open;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string file = Program(data, size).Build();
    fuzz::UseChordDocument(fuzz::WriteScratchFile("song.qv7", file), file.size());
    return 0;
}
