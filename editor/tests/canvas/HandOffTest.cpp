// The print hand-off to the chord-sheet program and the help page, with program starts
// recorded through the start hook and the registry in the test's own folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "document/Qv7.h"
#include "editor/core/EditorHandOffs.h"
#include "editor/tests/SongMaker.h"
#include "language/Lexicant.h"
#include "platform/win/MessageBox.h"
#include "platform/win/Process.h"
#include "platform/win/Registry.h"

namespace {

using win::Registry;
using win::RegistryRoot;

// Registry keys under the current user that the tests read through the hand-off code; SetUp
// deletes both values, so each test starts with neither the install folder nor the help folder
// registered.
const char* const kLyrabookKey = "SOFTWARE\\Norvane\\Lyrabook";
const char* const kVelorinKey = "SOFTWARE\\Norvane\\Velorin 2";

// Reads the whole file as raw bytes into a string; a file that cannot be opened gives an empty
// string, which the checks below then fail to search.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class HandOffTest : public ::testing::Test {
protected:
    // Writes and loads a language file first, so the message text and caption checked later
    // resolve to known strings. It then clears both registry values left by earlier runs, and adds
    // one verse so that a print has a line to write.
    void SetUp() override {
        ASSERT_TRUE(editor_testing::WriteBytes(folder.Path("Language.idm"),
                                               "[VelorinEditor]\nTitle=Velorin Editor\n"
                                               "[ErrorCode]\nLyrabookNotFound=no lyrabook\n"));
        ASSERT_TRUE(Lexicant::GetInstance()->LoadLanguageFile(folder.Path("Language.idm")));
        Registry::DeleteValue(RegistryRoot::CurrentUser, kLyrabookKey, "Install Path");
        Registry::DeleteValue(RegistryRoot::CurrentUser, kVelorinKey, "Help Path");
        auto* verse = new VerseQv7Element();
        verse->SetTimestamp(1000);
        verse->SetText("a line to print");
        DocumentQv7Element::GetInstance()->GetLyrics()->Add(verse);
    }
    // Frees the document tree that SetUp filled with the verse.
    void TearDown() override { Qv7Deleter().Delete(); }

    editor_testing::TempFolder folder;
    win::MessageBoxRecorder boxes;
};

TEST_F(HandOffTest, PrintStartsTheChordSheetProgramWithAFreshHandOffFile) {
    // With or without the separator at the end of the registered folder.
    for (const std::string& folderValue : {folder.Path("bin"), folder.Path("bin/")}) {
        ASSERT_TRUE(Registry::SetString(RegistryRoot::CurrentUser, kLyrabookKey, "Install Path", folderValue));
        // Records the start, and what the hand-off file holds at that moment.
        std::vector<win::ProcessStartRecorder::Call> starts;
        std::string written;
        // The hook stands in for starting a program: it records the call and reads the hand-off
        // file at that moment. This proves the file is complete before the program starts. The
        // previous hook is put back right after the print, so later tests are unaffected.
        win::ProcessStartHook previous =
            win::SetProcessStartHook([&](const std::string& program, const std::vector<std::string>& args) {
                starts.push_back({program, args});
                written = args.empty() ? std::string() : ReadFile(args[0]);
                return true;
            });
        EXPECT_TRUE(EditorHandOffs::Print());
        win::SetProcessStartHook(previous);

        ASSERT_EQ(starts.size(), 1u);
        EXPECT_EQ(starts[0].executable, folder.Path("bin/lyrabook"));
        ASSERT_EQ(starts[0].args.size(), 1u);
        const std::filesystem::path file = starts[0].args[0];
        // rfind with position 0 is a prefix test: only a name that begins with ~VELORIN gives 0.
        EXPECT_EQ(file.filename().string().rfind("~VELORIN", 0), 0u) << file;
        EXPECT_EQ(file.extension(), ".TMP");
        EXPECT_NE(written.find("a line to print"), std::string::npos) << "written before the start";
        // The file must outlive the call because the started program reads it later, so the test
        // removes it itself.
        EXPECT_TRUE(std::filesystem::exists(file)) << "the started program owns the file";
        std::filesystem::remove(file);
        EXPECT_TRUE(boxes.Calls().empty());
    }
}

TEST_F(HandOffTest, EveryFailedPrintSaysNotFoundAndLeavesNoFile) {
    const struct {
        const char* what;
        bool registered;
        bool starts;
    } cases[] = {{"no Install Path", false, true}, {"the program does not start", true, false}};
    for (const auto& c : cases) {
        if (c.registered) {
            ASSERT_TRUE(Registry::SetString(RegistryRoot::CurrentUser, kLyrabookKey, "Install Path", folder.Path("")));
        }
        win::MessageBoxRecorder messages;
        win::ProcessStartRecorder starts(c.starts);
        EXPECT_FALSE(EditorHandOffs::Print()) << c.what;
        ASSERT_EQ(messages.Calls().size(), 1u) << c.what;
        EXPECT_EQ(messages.Calls()[0].text, "no lyrabook");
        EXPECT_EQ(messages.Calls()[0].caption, "Velorin Editor");
        // Only the case whose start failed has a call here; the hand-off file passed to it must
        // already be gone.
        for (const auto& call : starts.Calls())
            EXPECT_FALSE(std::filesystem::exists(call.args.at(0))) << c.what;
        // With no install path, Print shows the message without trying a start; with one, exactly
        // one start is attempted.
        EXPECT_EQ(starts.Calls().size(), c.registered ? 1u : 0u) << c.what;
    }
}

TEST_F(HandOffTest, HelpOpensOnlyAnExistingPage) {
    win::ProcessStartRecorder starts;
    // Null means there is nothing to open: first no registered help folder, then a folder without
    // the page. Neither case tries a start.
    EXPECT_EQ(EditorHandOffs::OpenHelp(), nullptr) << "no Help Path";
    ASSERT_TRUE(Registry::SetString(RegistryRoot::CurrentUser, kVelorinKey, "Help Path", folder.Path("")));
    EXPECT_EQ(EditorHandOffs::OpenHelp(), nullptr) << "no page";
    EXPECT_TRUE(starts.Calls().empty());

    ASSERT_TRUE(editor_testing::WriteBytes(folder.Path("velorineditor.html"), "<html></html>"));
    // Once the page exists, it is opened through xdg-open with the page's full path as the only
    // argument.
    std::unique_ptr<win::RunningProgram> opener = EditorHandOffs::OpenHelp();
    ASSERT_NE(opener, nullptr);
    EXPECT_TRUE(opener->Started());
    ASSERT_EQ(starts.Calls().size(), 1u);
    EXPECT_EQ(starts.Calls()[0].executable, "xdg-open");
    EXPECT_EQ(starts.Calls()[0].args, std::vector<std::string>{folder.Path("velorineditor.html")});

    // With starts now failing, OpenHelp still returns an object. Null therefore means only a
    // missing page, and a failed start shows up through Started().
    starts.SetResult(false);
    opener = EditorHandOffs::OpenHelp();
    ASSERT_NE(opener, nullptr);
    EXPECT_FALSE(opener->Started()) << "the browser did not start";
}

// The page the build ships beside the programs.
TEST(HelpPage, TheBuildShipsAPageForTheUser) {
    // VELORIN_BIN_DIR comes from the build; the shipped page must mention each listed topic.
    const std::string page = ReadFile(VELORIN_BIN_DIR "/velorineditor.html");
    for (const char* topic : {"<title>", "Open", "Play", "chord", "verse", "Zoom", "Print", "video"})
        EXPECT_NE(page.find(topic), std::string::npos) << topic;
}

} // namespace
