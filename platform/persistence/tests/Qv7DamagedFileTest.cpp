// The importer treats files as untrusted: damage gives false and leaves the document as it
// was (and reading the version alone gives none); the exporter never destroys an earlier file
// when it cannot write a new one.

#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "document/Qv7.h"
#include "platform/persistence/Qv7Exporter.h"
#include "platform/persistence/Qv7Importer.h"
#include "platform/persistence/tests/PersistenceTestSupport.h"

// The AddressSanitizer build registers the same cases under a name of its own.
#ifdef PERSISTENCE_ASAN_BUILD
#define Qv7DamagedFileTest Qv7DamagedFileAsanTest
#endif

namespace {

using namespace persistence_test;

const char* const Header = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

std::string Document(const std::string& body)
{
    return std::string(Header) + "<chorddocument><version>2.0</version>" + body +
           "</chorddocument>\n";
}

std::string Chord(const std::string& id, const std::string& time, const std::string& name = "C")
{
    return "<chord><id>" + id + "</id><timestamp>" + time + "</timestamp><name>" + name +
           "</name></chord>";
}

std::string Verse(const std::string& time, const std::string& text = "la")
{
    return "<lyrics><verse><time>" + time + "</time><text>" + text + "</text></verse></lyrics>";
}

// Ten levels of ten references each: a name of 10^10 characters if it were expanded.
std::string EntityBomb()
{
    std::string bytes = std::string(Header) + "<!DOCTYPE chorddocument [\n<!ENTITY e0 \"laugh\">\n";
    for (int level = 1; level <= 10; ++level) {
        bytes += "<!ENTITY e" + std::to_string(level) + " \"";
        for (int i = 0; i < 10; ++i)
            bytes += "&e" + std::to_string(level - 1) + ";";
        bytes += "\">\n";
    }
    return bytes + "]>\n<chorddocument><version>2.0</version>" + Chord("1", "5", "&e10;") +
           "</chorddocument>\n";
}

// A chord whose deepest element (unknown, so skipped) lies at depth, the root being depth 1.
std::string ChordNestedTo(int depth)
{
    std::string open;
    std::string close;
    for (int level = 3; level <= depth; ++level) {
        open += "<x>";
        close += "</x>";
    }
    return Document("<chord><id>1</id><timestamp>5</timestamp><name>C</name>" + open + close + "</chord>");
}

bool ImportFrom(const std::string& path) { return Qv7Importer(wxString::FromUTF8(path)).Import(); }

bool VersionReadFrom(const std::string& path) { return Qv7Importer(wxString::FromUTF8(path)).ReadVersion().has_value(); }

bool ExportTo(const std::string& path) { return Qv7Exporter(wxString::FromUTF8(path)).Export(); }

class Qv7DamagedFileTest : public ::testing::Test {
protected:
    void SetUp() override { ResetDocument("untouched"); }
    void TearDown() override { ResetDocument(); }

    void ExpectRefusedAndDocumentUnchanged(const std::string& path, const std::string& label)
    {
        EXPECT_FALSE(VersionReadFrom(path)) << label;
        EXPECT_FALSE(ImportFrom(path)) << label;
        EXPECT_EQ(DocumentQv7Element::GetInstance()->GetChildrenCount(), 0) << label;
        EXPECT_EQ(DocumentQv7Element::GetInstance()->GetVersion(), "untouched") << label;
    }

    ScratchFolder folder;
};

TEST_F(Qv7DamagedFileTest, DamagedContentIsRefused)
{
    std::string good = Document(Chord("1", "1000") + Verse("500"));
    struct Case {
        const char* label;
        std::string bytes;
    } cases[] = {
        {"empty file", ""},
        {"ten bytes of garbage", std::string("\x01\xFFqv7\x00\x7F\x80zz!", 10)},
        {"truncated", good.substr(0, good.size() / 2)},
        {"cut before the root ends", good.substr(0, good.rfind("</chorddocument>"))},
        {"wrong root", std::string(Header) + "<html><version>2.0</version></html>"},
        {"plain text", "Am  G  C\nla la la\n"},
        {"no version", std::string(Header) + "<chorddocument>" + Chord("1", "2") + "</chorddocument>"},
        {"empty timestamp", Document(Chord("1", ""))},
        {"empty id", Document(Chord("", "5"))},
        {"letters in a timestamp", Document(Chord("1", "12a"))},
        {"text as id", Document(Chord("Am", "5"))},
        {"fraction", Document(Chord("1", "2.5"))},
        {"plus sign", Document(Chord("+1", "5"))},
        {"negative timestamp", Document(Chord("1", "-1"))},
        {"timestamp past 32 bits", Document(Chord("1", "4294967296"))},
        {"id past 64 bits", Document(Chord("9223372036854775808", "5"))},
        {"id below 64 bits", Document(Chord("-9223372036854775809", "5"))},
        {"verse time past 32 bits", Document(Verse("2147483648"))},
        {"verse without time", Document("<lyrics><verse><text>x</text></verse></lyrics>")},
        {"verse without text", Document("<lyrics><verse><time>1</time></verse></lyrics>")},
        {"bad hex text", Document("<lyrics><verse><time>1</time><text encoding=\"hex\">4g</text></verse></lyrics>")},
        {"hex that is no UTF-8", Document("<lyrics><verse><time>1</time><text encoding=\"hex\">ff</text></verse></lyrics>")},
        {"unknown text encoding", Document("<chord><name encoding=\"rot13\">P</name></chord>")},
        {"undeclared entity", Document(Chord("1", "5", "&bogus;"))},
        {"document type declaration", std::string(Header) + "<!DOCTYPE chorddocument>" +
                                          Document(Chord("1", "5")).substr(std::string(Header).size())},
        {"damage after good chords", Document(Chord("1", "5") + Chord("2", "6") + Chord("x", "7"))},
    };
    for (const Case& c : cases) {
        std::string path = folder.File("damaged.qv7");
        WriteFile(path, c.bytes);
        ExpectRefusedAndDocumentUnchanged(path, c.label);
    }
}

// A chord document is four levels deep; a file nested far deeper is refused while it is read,
// so that no tree of its depth is ever built (nor freed level by level on the stack).
TEST_F(Qv7DamagedFileTest, NestingDeeperThanSixtyFourLevelsIsRefused)
{
    std::string path = folder.File("nested.qv7");
    WriteFile(path, ChordNestedTo(64));
    ASSERT_TRUE(ImportFrom(path));
    EXPECT_EQ(DescribeDocument(), "version([2.0])document{chord{id(1);timestamp(5);name([C]);};}");

    ResetDocument("untouched");
    for (int depth : {65, 200000}) {
        WriteFile(path, ChordNestedTo(depth));
        ExpectRefusedAndDocumentUnchanged(path, std::to_string(depth) + " levels");
    }
}

// Entities are declared in a document type declaration, which no chord document has: refused,
// so nothing is ever expanded.
TEST_F(Qv7DamagedFileTest, EntityBombIsRefused)
{
    std::string path = folder.File("bomb.qv7");
    WriteFile(path, EntityBomb());
    ExpectRefusedAndDocumentUnchanged(path, "entity bomb");
}

TEST_F(Qv7DamagedFileTest, PathsThatAreNoReadableFileAreRefused)
{
    ExpectRefusedAndDocumentUnchanged(folder.File("missing.qv7"), "missing file");
    ExpectRefusedAndDocumentUnchanged(folder.Path(), "a directory");
    ExpectRefusedAndDocumentUnchanged("", "empty path");
    // A regular file whose reads fail.
    ExpectRefusedAndDocumentUnchanged("/proc/self/mem", "unreadable file");
}

// A pipe nobody writes to, named like a chord document: opening it to read waited for a writer
// for ever (File > Open of it hung the editor). The import runs in a child whose watchdog
// alarm ends it only when the import waits.
TEST_F(Qv7DamagedFileTest, APipeIsRefusedWithoutWaiting)
{
    const std::string pipe = folder.File("pipe.qv7");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EXIT(
        {
            alarm(10);
            const bool refused = !VersionReadFrom(pipe) && !ImportFrom(pipe) && DocumentQv7Element::GetInstance()->GetChildrenCount() == 0 &&
                                 DocumentQv7Element::GetInstance()->GetVersion() == "untouched";
            std::_Exit(refused ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(Qv7DamagedFileTest, FileWithoutReadPermissionIsRefused)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop the superuser";
    std::string path = folder.File("locked.qv7");
    WriteFile(path, Document(Chord("1", "5")));
    ASSERT_EQ(chmod(path.c_str(), 0), 0);
    ExpectRefusedAndDocumentUnchanged(path, "no read permission");
}

TEST_F(Qv7DamagedFileTest, UnknownElementsAreSkipped)
{
    std::string path = folder.File("newer.qv7");
    WriteFile(path, Document("<!-- a comment --><tempo>120</tempo>"
                             "<chord colour=\"red\"><id>7</id><fingering>x32010</fingering>"
                             "<timestamp> 40 </timestamp><name>C</name></chord>"
                             "<lyrics><verse><time>3</time><text>a</text><note>n</note></verse>"
                             "<stanza/></lyrics>"));
    ASSERT_TRUE(ImportFrom(path));
    EXPECT_EQ(DescribeDocument(),
              "version([2.0])document{chord{id(7);timestamp(40);name([C]);};"
              "lyrics{verse(3,[a]);};}");
}

// A caller learns that a file would be opened, and its version, before it lets its own document
// go: the tree stays as it was until the import.
TEST_F(Qv7DamagedFileTest, TheVersionIsReadAsideFromTheDocument)
{
    std::string path = folder.File("other.qv7");
    WriteFile(path, std::string(Header) + "<chorddocument><version>1.5</version>" + Chord("1", "5") +
                        "</chorddocument>");
    AddChord(9, 90, "G");
    const std::string before = DescribeDocument();
    EXPECT_EQ(Qv7Importer(wxString::FromUTF8(path)).ReadVersion(), std::optional<wxString>("1.5"));
    EXPECT_EQ(DescribeDocument(), before);
}

TEST_F(Qv7DamagedFileTest, FailedExportLeavesEarlierFileUntouched)
{
    std::string path = folder.File("song.qv7");
    std::string earlier = Document(Chord("1", "5"));
    WriteFile(path, earlier);
    DocumentQv7Element::GetInstance()->SetVersion("2.0");
    for (int i = 0; i < 50; ++i) {
        auto* chord = new ChordQv7Element();
        chord->Add(new NameQv7Element());
        DocumentQv7Element::GetInstance()->Add(chord);
    }

    // Files may not grow past 16 bytes in this process: the write of the new file fails.
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit tiny = saved;
    tiny.rlim_cur = 16;
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    bool exported = ExportTo(path);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(exported);
    EXPECT_EQ(ReadFile(path), earlier);
    EXPECT_EQ(folder.EntryCount(), 1);
}

// Exports into a folder without write permission, as an ordinary user (a child process drops
// the superuser's rights first); the child's exit status is the outcome.
int ExportIntoReadOnlyFolder(const std::string& folderPath, const std::string& path)
{
    chmod(folderPath.c_str(), 0555);
    pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(3);
        _exit(ExportTo(path) ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    chmod(folderPath.c_str(), 0755);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 4;
}

TEST_F(Qv7DamagedFileTest, ExportIntoReadOnlyFolderFailsAndKeepsEarlierFile)
{
    std::string path = folder.File("song.qv7");
    std::string earlier = Document(Chord("1", "5"));
    WriteFile(path, earlier);
    ASSERT_EQ(chmod(path.c_str(), 0644), 0);
    DocumentQv7Element::GetInstance()->SetVersion("2.0");

    EXPECT_EQ(ExportIntoReadOnlyFolder(folder.Path(), path), 0);
    EXPECT_EQ(ReadFile(path), earlier);
    EXPECT_EQ(folder.EntryCount(), 1);
}

TEST_F(Qv7DamagedFileTest, ExportToAFolderOrMissingFolderFails)
{
    EXPECT_FALSE(ExportTo(folder.Path()));
    EXPECT_FALSE(ExportTo(folder.File("no-such-folder/song.qv7")));
    EXPECT_FALSE(ExportTo(""));
    EXPECT_EQ(folder.EntryCount(), 0);
}

}
