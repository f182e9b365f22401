/*
 * Tests for Util covering path splitting and extension replacement, ASCII-only case mapping,
 * module name mapping and the install folder, temporary hand-off files, the non-blocking
 * OpenRegularFile run in child processes, and bit-field reads from packed ids. Tests that create
 * files or folders delete them at the end.
 */
#include "platform/util/Util.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

namespace fs = std::filesystem;

TEST(UtilFileNames, PartsOfPaths)
{
    struct Case {
        const char* path;
        const char* folder;
        const char* extension;
        const char* nameWithoutExtension;
    };
    // Only the last dot counts ("a.b.wav"), a trailing slash leaves an empty name, and an empty
    // path gives empty parts.
    const Case cases[] = {
        {"/home/u/song.mp3", "/home/u/", "mp3", "song"},
        {"/home/u/my.music/song", "/home/u/my.music/", "", "song"},
        {"/home/u/a.b.wav", "/home/u/", "wav", "a.b"},
        {"song.WMA", "", "WMA", "song"},
        {"/home/u/", "/home/u/", "", ""},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Util::ExtractPath(c.path), c.folder);
        EXPECT_EQ(Util::ExtractFilenameExtension(c.path), c.extension);
        EXPECT_EQ(Util::ExtractFilenameWithoutExtension(c.path), c.nameWithoutExtension);
    }
}

TEST(UtilFileNames, SetFilenameExtensionActsOnTheFileNameOnly)
{
    EXPECT_EQ(Util::SetFilenameExtension("/home/u/song.mp3", "qv7"), "/home/u/song.qv7");
    // The dot in the folder "my.music" is not taken as an extension.
    EXPECT_EQ(Util::SetFilenameExtension("/home/u/my.music/song", "qv7"), "/home/u/my.music/song.qv7");
    EXPECT_EQ(Util::SetFilenameExtension("/home/u/a.b.wav", "qv7"), "/home/u/a.b.qv7");
}

TEST(UtilCase, OnlyAsciiLettersChange)
{
    EXPECT_EQ(Util::UpperCase("song.Mp3"), "SONG.MP3");
    EXPECT_EQ(Util::LowerCase("HTTP://X"), "http://x");
    // UTF-8 bytes of "ção" stay untouched.
    EXPECT_EQ(Util::UpperCase("can\xC3\xA7\xC3\xA3o"), "CAN\xC3\xA7\xC3\xA3O");
}

TEST(UtilModules, WindowsNamesMapToTheInstallFolder)
{
    EXPECT_EQ(Util::LinuxModuleName("Velorin Gui.dll"), "libvelorin-gui.so");
    EXPECT_EQ(Util::LinuxModuleName("harmokit.dll"), "libharmokit.so");
    EXPECT_EQ(Util::LinuxModuleName("Velorin Editor.exe"), "velorin-editor");
    EXPECT_EQ(Util::LinuxModuleName("Velorin2.dll"), "libvelorin2.so");

    // Whether harmokit is loaded or the fallback applies, the folder must end in '/' and contain
    // the library that holds Util.
    const std::string folder = Util::GetModulePath("harmokit.dll");
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    // Libraries are installed beside this library, in the bin folder.
    EXPECT_TRUE(fs::exists(folder + "libnorvane-util.so")) << folder;
}

TEST(UtilFiles, FileExistsOnlyForFiles)
{
    const std::string name = Util::NextTempFileName();
    ASSERT_FALSE(name.empty());
    EXPECT_TRUE(Util::FileExists(name));
    // The folder part is not a regular file.
    EXPECT_FALSE(Util::FileExists(Util::ExtractPath(name)));
    EXPECT_FALSE(Util::FileExists(name + ".missing"));
    EXPECT_FALSE(Util::FileExists(""));
    std::remove(name.c_str());
}

// A pipe nobody writes to: a blocking open of it waits for ever. The call runs in a child whose
// watchdog alarm ends it only when the call waits.
TEST(UtilFiles, OpenRegularFileRefusesWhatIsNoRegularFileWithoutWaiting)
{
    // The process id in the folder name keeps parallel test runs apart.
    const fs::path folder = fs::temp_directory_path() / ("util-open-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const std::string file = (folder / "song.wav").string();
    // The file starts with "RIFF", so a successful read of its first byte gives 'R'.
    std::ofstream(file) << "RIFF";
    fs::create_symlink(file, folder / "link.wav");
    const std::string pipe = (folder / "pipe.wav").string();
    ASSERT_EQ(0, mkfifo(pipe.c_str(), 0600));
    struct Case {
        std::string path;
        int error;  // 0: opened
    };
    const Case cases[] = {
        {file, 0},
        {(folder / "link.wav").string(), 0},
        {(folder / "missing.wav").string(), ENOENT},
        {folder.string(), Util::kNotARegularFile},
        {"/dev/null", Util::kNotARegularFile},
        {pipe, Util::kNotARegularFile},
    };
    for (const Case& c : cases) {
        // EXPECT_EXIT runs the block in a child process. alarm(10) kills the child with SIGALRM if
        // the call hangs, which fails ExitedWithCode(0). The child exits with 0 only when errno
        // matches and, in the cases that should open, the first byte reads 'R'. _Exit skips
        // destructors and atexit handlers in the child.
        EXPECT_EXIT(
            {
                alarm(10);
                const int fd = Util::OpenRegularFile(c.path);
                const int error = fd < 0 ? errno : 0;
                char byte = 0;
                const bool read = fd >= 0 && ::read(fd, &byte, 1) == 1 && byte == 'R';
                std::_Exit(error == c.error && read == (c.error == 0) ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "")
            << c.path;
    }
    // Removes the file, the link and the pipe together with the folder.
    fs::remove_all(folder);
}

TEST(UtilFiles, TempFileNamesAreDistinctHandOffNames)
{
    std::set<std::string> names;
    for (int i = 0; i < 20; ++i) {
        const std::string name = Util::NextTempFileName();
        ASSERT_TRUE(Util::FileExists(name));
        const std::string file = Util::UpperCase(fs::path(name).filename().string());
        // rfind from position 0 tests for a prefix, and the upper-casing makes the check ignore
        // case.
        EXPECT_EQ(file.rfind("~VELORIN", 0), 0u) << file;
        EXPECT_EQ(file.substr(file.size() - 4), ".TMP") << file;
        EXPECT_EQ(fs::file_size(name), 0u);
        names.insert(name);
    }
    // Twenty entries in the set mean every name was distinct.
    EXPECT_EQ(names.size(), 20u);
    for (const std::string& n : names)
        std::remove(n.c_str());
}

TEST(UtilBinaryId, FieldsStopAtTheFirstAllOnesField)
{
    // Six strings: frets 0,1,2,2,0,30 then two filler strings (31).
    const int frets[] = {0, 1, 2, 2, 0, 30, 31, 31};
    unsigned long long id = 0;
    // Frets are packed 5 bits each from bit 0, filling bits 0 to 39.
    for (int i = 0; i < 8; ++i)
        id |= static_cast<unsigned long long>(frets[i]) << (5 * i);
    // Fingers from bit 40, 3 bits each: 6 real fingers, then two fillers (7).
    const int fingers[] = {0, 1, 2, 3, 0, 6, 7, 7};
    for (int i = 0; i < 8; ++i)
        id |= static_cast<unsigned long long>(fingers[i]) << (40 + 3 * i);

    // The leftover 99 shows that the output is emptied before reading.
    std::vector<int> values{99};
    Util::ReadIntegersFromBinaryId(static_cast<long long>(id), 0, 5, 8, values);
    // Reading stops at the first 31, so the real fret 30 is kept and the fillers are dropped.
    EXPECT_EQ(values, (std::vector<int>{0, 1, 2, 2, 0, 30}));
    Util::ReadIntegersFromBinaryId(static_cast<long long>(id), 40, 3, 8, values);
    // The 3-bit fingers stop at the first 7.
    EXPECT_EQ(values, (std::vector<int>{0, 1, 2, 3, 0, 6}));
}

TEST(UtilBinaryId, NegativeIdsAndFieldsPastBit63AreSafe)
{
    std::vector<int> values;
    // The top field (bits 61-63) of -1 is all ones: nothing read.
    Util::ReadIntegersFromBinaryId(-1, 61, 3, 4, values);
    // -1 has every bit set, so the first field read is already all ones.
    EXPECT_TRUE(values.empty());
    // Bits 60-62 hold 3; the next field would run past bit 63 and ends the reading.
    Util::ReadIntegersFromBinaryId(static_cast<long long>(0x3ULL << 60), 60, 3, 4, values);
    EXPECT_EQ(values, (std::vector<int>{3}));
    Util::ReadIntegersFromBinaryId(5, 0, 0, 4, values);
    // A zero width reads nothing.
    EXPECT_TRUE(values.empty());
}
