/*
 * Tests the process-wide Lexicant table through its single instance. Each language file is written
 * to the temporary folder under a name built from the process id and a counter, and all of them
 * are removed when the program exits. Every test but the first loads its own file before looking
 * anything up, so its results depend only on that load. The first test instead expects that
 * nothing has been loaded yet in this process. Escape decoding is also tested directly through the
 * static DecodeEscapes, and the number of file opens is counted with inotify.
 */
#include "language/Lexicant.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/inotify.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The language files a test program wrote, removed when it ends.
struct WrittenFiles {
    std::vector<fs::path> paths;
    ~WrittenFiles()
    {
        std::error_code ignored;
        for (const fs::path& path : paths)
            fs::remove(path, ignored);
    }
};

std::string WriteLanguageFile(const std::string& content)
{
    // Being static, its destructor runs once at program exit and removes every file written. Its
    // count of paths numbers the names, keeping them distinct within one process, while the pid
    // separates processes.
    static WrittenFiles written;
    const fs::path path = fs::temp_directory_path()
        / ("lexicant-" + std::to_string(getpid()) + "-" + std::to_string(written.paths.size()) + ".idm");
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before its path is returned.
    std::ofstream(path, std::ios::binary) << content;
    written.paths.push_back(path);
    return path.string();
}

Lexicant& Table()
{
    return *Lexicant::GetInstance();
}

} // namespace

TEST(Lexicant, NothingLoadedGivesEmptyTexts)
{
    EXPECT_EQ(Lexicant::GetInstance(), &Table());
    EXPECT_FALSE(Table().WasLoaded());
    EXPECT_EQ(Table().GetText("Velorin", "Title"), "");
    EXPECT_FALSE(Table().LoadLanguageFile("/no/such/Language.idm"));
    EXPECT_FALSE(Table().WasLoaded());
    EXPECT_EQ(Table().GetText("Velorin", "Title"), "");
}

TEST(Lexicant, TwoSectionExample)
{
    // The entries in file order are A -> 0, 0k -> v, 0x -> x, B -> 1 and 1k -> w. So GetText("B",
    // "k") finds section number 1 and then the composite key 1k.
    ASSERT_TRUE(Table().LoadLanguageFile(WriteLanguageFile("[A]\nk=v\nx\n[B]\nk=w\n")));
    EXPECT_TRUE(Table().WasLoaded());
    EXPECT_EQ(Table().GetText("B", "k"), "w");
    EXPECT_EQ(Table().GetText("A", "k"), "v");
    EXPECT_EQ(Table().GetText("A", "x"), "x") << "a line without = is its own key and value";
    EXPECT_EQ(Table().GetText("A", "missing"), "");
    EXPECT_EQ(Table().GetText("C", "k"), "");
    // Lookups also match text entries: the composite key "0k" names a text, whose value "v" is
    // then taken as a section number.
    EXPECT_EQ(Table().GetText("0x", "k"), "");
    EXPECT_EQ(Table().GetText("a", "k"), "") << "case-sensitive sections";
    EXPECT_EQ(Table().GetText("A", "K"), "") << "case-sensitive keys";
}

TEST(Lexicant, LinesSplitAtTheFirstEquals)
{
    // The entries are 0empty -> empty, 0 -> v (empty key), 0x -> y=z, 0dup -> first and 0dup ->
    // second. Find stops at the first 0dup.
    ASSERT_TRUE(Table().LoadLanguageFile(WriteLanguageFile("[S]\nempty=\n=v\nx=y=z\ndup=first\ndup=second\n")));
    EXPECT_EQ(Table().GetText("S", "empty"), "");
    EXPECT_EQ(Table().GetText("S", ""), "v");
    EXPECT_EQ(Table().GetText("S", "x"), "y=z");
    EXPECT_EQ(Table().GetText("S", "dup"), "first");
}

TEST(Lexicant, EscapesAreDecodedInOnePass)
{
    struct Case {
        std::string raw;
        std::string decoded;
    };
    const Case cases[] = {
        {"\\\\tb", "\\tb"},
        {"\\t", "\t"},
        {"C:\\dir", "C:\\dir"},
        {"end\\", "end\\"},
        {"\\x41", "\\x41"},
        {"a\\nb\\rc", "a\nb\rc"},
        {"\\0mid", std::string("\0mid", 4)},
        {"\\v\\b\\f\\a", "\v\b\f\a"},
        {"\\?\\'\\\"", "?'\""},
        {"\\\\n", "\\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(Lexicant::DecodeEscapes(c.raw), c.decoded);
    }
    ASSERT_TRUE(Table().LoadLanguageFile(WriteLanguageFile("[S]\nk=line\\nnext\n")));
    EXPECT_EQ(Table().GetText("S", "k"), "line\nnext");
}

TEST(Lexicant, CompositeKeysCollideAndTheFirstWins)
{
    // Section 1 holds key "0x" and section 10 key "x": both give the composite key "10x".
    std::string content = "[S0]\n";
    for (int i = 1; i <= 10; ++i) {
        content += "[S" + std::to_string(i) + "]\n";
        if (i == 1)
            content += "0x=from section 1\n";
        if (i == 10)
            content += "x=from section 10\n";
    }
    ASSERT_TRUE(Table().LoadLanguageFile(WriteLanguageFile(content)));
    EXPECT_EQ(Table().GetText("S1", "0x"), "from section 1");
    // S10 is section number 10, so the look-up asks for 10x. Section 1's entry, 1 + 0x, comes
    // earlier in the table and wins.
    EXPECT_EQ(Table().GetText("S10", "x"), "from section 1");
}

TEST(Lexicant, RepeatedSectionNamesUseTheFirst)
{
    ASSERT_TRUE(Table().LoadLanguageFile(WriteLanguageFile("[A]\nk=one\n[A]\nk=two\nonly=second\n")));
    EXPECT_EQ(Table().GetText("A", "k"), "one");
    // The second A is section number 1, so its keys are stored as 1k and 1only. A look-up of A
    // always finds number 0 and never reaches them.
    EXPECT_EQ(Table().GetText("A", "only"), "");
}

TEST(Lexicant, AFailedLoadClearsAnEarlierSuccess)
{
    ASSERT_TRUE(Table().LoadLanguageFile(WriteLanguageFile("[A]\nk=v\n")));
    ASSERT_EQ(Table().GetText("A", "k"), "v");
    EXPECT_FALSE(Table().LoadLanguageFile("/no/such/file.idm"));
    EXPECT_FALSE(Table().WasLoaded());
    EXPECT_EQ(Table().GetText("A", "k"), "");
}

TEST(Lexicant, AFolderOrAnEmptyFileLoadsAsAnEmptyTable)
{
    // The temporary folder exists, so stat succeeds and the load reports true even though no
    // section is read from it.
    EXPECT_TRUE(Table().LoadLanguageFile(fs::temp_directory_path().string()));
    EXPECT_TRUE(Table().WasLoaded());
    EXPECT_EQ(Table().GetText("A", "k"), "");
    EXPECT_TRUE(Table().LoadLanguageFile(WriteLanguageFile("no section at all\n")));
    EXPECT_TRUE(Table().WasLoaded());
    EXPECT_EQ(Table().GetText("no section at all", ""), "");
}

// The file is opened once however many sections it holds: reading it again for every section
// made a shipped-size file of ten thousand sections take seconds. Opens are counted by inotify.
TEST(Lexicant, ReadsTheFileOnceForAllSections)
{
    std::string content;
    // With two hundred sections, reading the file once per section would show as two hundred
    // opens.
    for (int i = 0; i < 200; ++i)
        content += "[S" + std::to_string(i) + "]\nk=" + std::to_string(i) + "\n";
    const std::string path = WriteLanguageFile(content);
    // The watcher is non-blocking, so the read loop below ends with -1 once every queued event is
    // taken, instead of waiting for more.
    const int watcher = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(watcher, 0);
    // Closes are watched too: inotify merges identical events that follow each other unread.
    ASSERT_GE(inotify_add_watch(watcher, path.c_str(), IN_OPEN | IN_CLOSE_NOWRITE), 0);

    ASSERT_TRUE(Table().LoadLanguageFile(path));
    EXPECT_EQ(Table().GetText("S199", "k"), "199");
    EXPECT_EQ(Table().GetText("S0", "k"), "0");

    int opens = 0;
    alignas(inotify_event) char events[4096];
    for (ssize_t got; (got = read(watcher, events, sizeof events)) > 0;)
        for (char* at = events; at < events + got; at += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(at)->len)
            opens += (reinterpret_cast<inotify_event*>(at)->mask & IN_OPEN) != 0;
    close(watcher);
    EXPECT_EQ(opens, 1);
}
