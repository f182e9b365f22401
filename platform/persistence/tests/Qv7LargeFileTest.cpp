// Large chord documents: a long text is read in time and memory linear in its size, and a file
// above the size limit is refused before it is read. Both are shown by counting the bytes the
// import allocates (this test program counts every operator new), never by timing.

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "document/Qv7.h"
#include "platform/persistence/Qv7Common.h"
#include "platform/persistence/Qv7Importer.h"
#include "platform/persistence/tests/PersistenceTestSupport.h"

namespace {
std::atomic<std::size_t> allocatedBytes{0};
}

void* operator new(std::size_t size)
{
    allocatedBytes += size;
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

using namespace persistence_test;

std::string DocumentWithName(const std::string& name, const std::string& attributes = "")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<chorddocument><version>2.0</version><chord>"
           "<id>1</id><timestamp>5</timestamp><name" +
           attributes + ">" + name + "</name></chord></chorddocument>\n";
}

std::string Times(const std::string& piece, std::size_t count)
{
    std::string text;
    text.reserve(piece.size() * count);
    for (std::size_t i = 0; i < count; ++i)
        text += piece;
    return text;
}

class Qv7LargeFileTest : public ::testing::Test {
protected:
    void SetUp() override { ResetDocument("untouched"); }
    void TearDown() override { ResetDocument(); }

    // Imports path and tells how many bytes were allocated meanwhile.
    std::size_t AllocatedByImport(const std::string& path, bool& imported)
    {
        const std::size_t before = allocatedBytes;
        imported = Qv7Importer(wxString::FromUTF8(path)).Import();
        return allocatedBytes - before;
    }

    ScratchFolder folder;
};

// Whatever splits a text into pieces for the XML reader (its buffer, line feeds, entity
// references), the pieces are gathered once: 256 KB of text costs a small multiple of 256 KB.
// Gathering by copying the text so far at each piece costs gigabytes here.
TEST_F(Qv7LargeFileTest, ALongTextCostsMemoryInProportionToItsSize)
{
    const std::size_t size = 256 * 1024;
    struct Case {
        const char* label;
        std::string file;
        std::string name;
    } cases[] = {
        {"letters", DocumentWithName(Times("a", size)), Times("a", size)},
        {"short lines", DocumentWithName(Times("ab\n", size / 3)), Times("ab\n", size / 3)},
        {"entity references", DocumentWithName(Times("a&amp;", size / 6)), Times("a&", size / 6)},
        {"hex digits", DocumentWithName(Qv7Common::ToHex(Times("\x01z", size / 4)), " encoding=\"hex\""),
         Times("\x01z", size / 4)},
    };
    for (const Case& c : cases) {
        ResetDocument();
        std::string path = folder.File("long.qv7");
        WriteFile(path, c.file);
        bool imported = false;
        const std::size_t allocated = AllocatedByImport(path, imported);
        ASSERT_TRUE(imported) << c.label;
        const ChordQv7Element* chord = Qv7ListToVector<ChordQv7Element>(DocumentQv7Element::GetInstance()->GetChords())[0];
        EXPECT_TRUE(chord->GetChordName()->GetName() == wxString::FromUTF8(c.name)) << c.label;
        EXPECT_LT(allocated, 64 * c.file.size()) << c.label;
    }
}

TEST_F(Qv7LargeFileTest, FilesAboveTheLimitAreRefusedBeforeTheyAreRead)
{
    const std::size_t limit = Qv7Importer::MaxFileBytes;
    std::string path = folder.File("large.qv7");
    std::string document = DocumentWithName("C");

    // Blanks after the root keep a document whole: it is refused for its size alone.
    WriteFile(path, document + std::string(limit - document.size(), ' '));
    bool imported = false;
    AllocatedByImport(path, imported);
    EXPECT_TRUE(imported) << "exactly at the limit";

    ResetDocument("untouched");
    WriteFile(path, document + std::string(limit + 1 - document.size(), ' '));
    EXPECT_LT(AllocatedByImport(path, imported), 1024u * 1024u);
    EXPECT_FALSE(imported) << "one byte above the limit";

    // Two gigabytes of zero bytes, without using the disk.
    int fd = open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, 2LL * 1024 * 1024 * 1024), 0);
    close(fd);
    EXPECT_LT(AllocatedByImport(path, imported), 1024u * 1024u);
    EXPECT_FALSE(imported) << "two gigabytes";
    EXPECT_EQ(DocumentQv7Element::GetInstance()->GetChildrenCount(), 0);
    EXPECT_EQ(DocumentQv7Element::GetInstance()->GetVersion(), "untouched");
}

}
