/*
 * These tests read INI-style profile files, written byte for byte into temporary files. The
 * expected behaviour: lines before the first header are ignored, and "[ A ]" is trimmed to A.
 * Lines are trimmed, blank and ";" lines are skipped, and CRLF and LF endings are both accepted. A
 * section name that appears twice is listed twice, but only its first occurrence supplies lines.
 * GetPrivateProfileSections must agree with the two per-section calls.
 */
#include "platform/win/Profile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The stream is opened in binary mode so "\r\n" endings reach the file unchanged. The process id
// in the name keeps parallel runs apart.
std::string WriteFile(const std::string& name, const std::string& content)
{
    const fs::path path = fs::temp_directory_path() / (name + std::to_string(getpid()));
    std::ofstream(path, std::ios::binary) << content;
    return path.string();
}

} // namespace

TEST(Profile, SectionsAndLinesInFileOrder)
{
    // Expected: the stray line is dropped, "  k=v  " becomes "k=v", the blank and comment lines
    // vanish, and "x" is kept even though it has no "=".
    const std::string path = WriteFile("profile",
        "stray=before any header\r\n"
        "[ A ]\r\n"
        "  k=v  \r\n"
        "\r\n"
        "; a comment\r\n"
        "x\r\n"
        "[B]\n"
        "k=w\n"
        "[A]\n"
        "k=second\n");
    // Names come in file order, and a repeated name is listed each time it appears.
    EXPECT_EQ(win::GetPrivateProfileSectionNames(path), (std::vector<std::string>{"A", "B", "A"}));
    // The second [A] is not merged in, so "k=second" does not appear.
    EXPECT_EQ(win::GetPrivateProfileSection("A", path), (std::vector<std::string>{"k=v", "x"}));
    EXPECT_EQ(win::GetPrivateProfileSection("B", path), (std::vector<std::string>{"k=w"}));
    EXPECT_TRUE(win::GetPrivateProfileSection("a", path).empty()) << "names compare exactly";
    fs::remove(path);
}

// The one-pass reading gives what the two calls give together, section by section.
TEST(Profile, AllSectionsAtOnceAgreeWithTheCallsOneByOne)
{
    const std::string path = WriteFile("profile-all",
        "stray=before any header\n[ A ]\nk=v\n; comment\nx\n[B]\n[A]\nk=second\n[C]\nc=1\n[B]\nb=late\n");
    const std::vector<win::ProfileSection> sections = win::GetPrivateProfileSections(path);
    ASSERT_EQ(sections.size(), win::GetPrivateProfileSectionNames(path).size());
    // A section is flagged as repeated when its name was seen earlier. For A, B, A, C, B that
    // gives false, false, true, false, true. Repeated entries carry no lines, so B's "b=late" is
    // lost.
    const bool repeated[] = {false, false, true, false, true};
    for (size_t i = 0; i < sections.size(); ++i) {
        EXPECT_EQ(sections[i].name, win::GetPrivateProfileSectionNames(path)[i]);
        EXPECT_EQ(sections[i].repeated, repeated[i]) << sections[i].name;
        if (!sections[i].repeated)
            EXPECT_EQ(sections[i].lines, win::GetPrivateProfileSection(sections[i].name, path)) << sections[i].name;
        else
            EXPECT_TRUE(sections[i].lines.empty()) << sections[i].name;
    }
    // A folder path yields no sections rather than an error.
    EXPECT_TRUE(win::GetPrivateProfileSections(fs::temp_directory_path().string()).empty());
    fs::remove(path);
}

TEST(Profile, LongFilesAreReadWhole)
{
    std::string content = "[Big]\n";
    // The 3000 lines of about 40 bytes each, roughly 120 KB, check that reading is not cut short
    // at some size and that the last line arrives whole.
    for (int i = 0; i < 3000; ++i)
        content += "key" + std::to_string(i) + "=some long value text number " + std::to_string(i) + "\n";
    const std::string path = WriteFile("profile-big", content);
    const auto lines = win::GetPrivateProfileSection("Big", path);
    ASSERT_EQ(lines.size(), 3000u);
    EXPECT_EQ(lines.back(), "key2999=some long value text number 2999");
    fs::remove(path);
}

TEST(Profile, FoldersAndMissingFilesHaveNoSections)
{
    EXPECT_TRUE(win::GetPrivateProfileSectionNames(fs::temp_directory_path().string()).empty());
    EXPECT_TRUE(win::GetPrivateProfileSectionNames("/no/such/file.ini").empty());
}
