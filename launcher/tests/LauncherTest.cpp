// The launcher's run in process: preferences, starting the player from its installation
// folder, and the message on systems where it runs under emulation. Every test has its own
// registry folder; starts and message boxes are recorded, never carried out.
#include "launcher/Launcher.h"
#include "launcher/tests/LauncherTestSupport.h"

#include "platform/win/MessageBox.h"
#include "platform/win/Process.h"
#include "platform/win/Registry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using win::Registry;
using win::RegistryRoot;
using namespace launchertest;

namespace {

// The arguments every start must carry, compared as a whole list, so both order and count matter.
const std::vector<std::string> kNowPlaying = {"/Task", "NowPlaying"};

// Returns true with a yes, which is the only answer that makes RunsUnderEmulation true and sends
// Run to the message instead of the player.
bool AnswersYes(bool* underEmulation)
{
    *underEmulation = true;
    return true;
}

class LauncherTest : public testing::Test {
protected:
    // The language folder exists but stays empty, so a test that wants Language.idm must write it
    // itself.
    void SetUp() override { fs::create_directories(m_folder / "language"); }

    // Ends in '/' because ShowEmulationMessage appends "Language.idm" straight to it.
    std::string LanguageFolder() const { return (m_folder / "language").string() + "/"; }

    // Uses the check that always answers no, so whether the player starts depends on the registry
    // alone.
    int RunNative() { return Launcher(&Launcher::NativeEmulationCheck, LanguageFolder()).Run(); }

    ScratchFolder m_scratch;
    // Initialised from m_scratch, which works only because members are built in declaration order
    // and m_scratch comes first.
    const fs::path m_folder = m_scratch.Path();
    win::ProcessStartRecorder m_starts;
    win::MessageBoxRecorder m_boxes;
};

TEST_F(LauncherTest, WritesThePlayerPreferencesExactly)
{
    // Earlier choices of the user are overwritten; other values are left alone.
    Registry::SetString(RegistryRoot::CurrentUser, kPreferences, "CurrentEffectType", "Bars and Waves");
    Registry::SetString(RegistryRoot::CurrentUser, kPreferences, "CurrentDisplayView", "SkinView");
    Registry::SetDword(RegistryRoot::CurrentUser, kPreferences, "ShowEffects", 0);
    Registry::SetDword(RegistryRoot::CurrentUser, kPreferences, "Volume", 40);

    EXPECT_EQ(RunNative(), 1);

    ExpectVelorinPreferences();
    EXPECT_EQ(Registry::GetDword(RegistryRoot::CurrentUser, kPreferences, "Volume"), 40u);
    // The whole list is compared, so any value the launcher wrote beyond its five would fail here.
    const std::vector<std::string> names = {"CurrentDisplayView", "CurrentEffectType", "ShowEffects",
                                            "UserDisplayView", "UserWMPDisplayView", "Volume"};
    EXPECT_EQ(Registry::GetValueNames(RegistryRoot::CurrentUser, kPreferences), names);
    // Nothing is written to the machine's side.
    EXPECT_FALSE(Registry::KeyExists(RegistryRoot::LocalMachine, kPlayer));
}

// One installation folder and the executable path the launcher must build from it.
struct StartCase {
    const char* label;
    std::string folder;
    std::string executable;
};

// Makes gtest print a failing case by its label rather than as raw bytes.
void PrintTo(const StartCase& c, std::ostream* out)
{
    *out << c.label;
}

class LauncherStartTest : public LauncherTest, public testing::WithParamInterface<StartCase> {
};

TEST_P(LauncherStartTest, StartsThePlayerOfTheInstallationDirectory)
{
    const StartCase& c = GetParam();
    Registry::SetString(RegistryRoot::LocalMachine, kPlayer, "Installation Directory", c.folder);

    EXPECT_EQ(RunNative(), 1);

    // ASSERT stops the test here, so the indexing below never reads an empty list.
    ASSERT_EQ(m_starts.Calls().size(), 1u);
    EXPECT_EQ(m_starts.Calls()[0].executable, c.executable);
    EXPECT_EQ(m_starts.Calls()[0].args, kNowPlaying);
    // No box on the native path, even though no language file was written.
    EXPECT_TRUE(m_boxes.Calls().empty());
}

// '/opt/' plus 5000 'p's gives a 5005-character folder, and the expected path adds "/wmplayer".
const std::string kLongFolder = "/opt/" + std::string(5000, 'p');

// The name generator gives instances such as
// Folders/LauncherStartTest.StartsThePlayerOfTheInstallationDirectory/Plain.
INSTANTIATE_TEST_SUITE_P(
    Folders, LauncherStartTest,
    testing::Values(
        StartCase{"Plain", "/opt/Windows Media Player", "/opt/Windows Media Player/wmplayer"},
        StartCase{"TrailingSlash", "/usr/lib/velorin/", "/usr/lib/velorin/wmplayer"},
        // Handed over whole and as one argument: no shell ever sees it.
        StartCase{"ShellCharacters", "/tmp/a \"b\"; rm -rf $HOME `x`", "/tmp/a \"b\"; rm -rf $HOME `x`/wmplayer"},
        StartCase{"Unicode", "/home/joão/Músicas", "/home/joão/Músicas/wmplayer"},
        // Far longer than any fixed buffer: never cut, so a cut path cannot name another program.
        StartCase{"Long", kLongFolder, kLongFolder + "/wmplayer"}),
    [](const testing::TestParamInfo<StartCase>& info) { return std::string(info.param.label); });

TEST_F(LauncherTest, AFailedStartIsNotReported)
{
    Registry::SetString(RegistryRoot::LocalMachine, kPlayer, "Installation Directory", "/nowhere");
    // The recorder reports this start as failed.
    m_starts.SetResult(false);

    EXPECT_EQ(RunNative(), 1);

    // The start is still attempted once, and Run returns 1 as on every path.
    EXPECT_EQ(m_starts.Calls().size(), 1u);
    EXPECT_TRUE(m_boxes.Calls().empty());
}

TEST_F(LauncherTest, StartsNothingWithoutAnInstallationDirectory)
{
    // A plain function pointer is enough because none of the lambdas captures anything.
    struct Case {
        const char* label;
        void (*prepare)();
    };
    const Case cases[] = {
        {"no key", [] {}},
        {"key without the value", [] { Registry::CreateKey(RegistryRoot::LocalMachine, kPlayer); }},
        {"empty value", [] { Registry::SetString(RegistryRoot::LocalMachine, kPlayer, "Installation Directory", ""); }},
        {"value of the wrong type",
         [] { Registry::SetDword(RegistryRoot::LocalMachine, kPlayer, "Installation Directory", 7); }},
        {"value under the user's key instead",
         [] { Registry::SetString(RegistryRoot::CurrentUser, kPlayer, "Installation Directory", "/opt/player"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Deleting "SOFTWARE" on the machine side removes the player key left by the previous
        // case, since that key lies below it.
        Registry::DeleteKey(RegistryRoot::LocalMachine, "SOFTWARE");
        // The last case writes under the user's root, so that copy is removed too before the next
        // case.
        Registry::DeleteKey(RegistryRoot::CurrentUser, kPlayer);
        c.prepare();

        EXPECT_EQ(RunNative(), 1);

        EXPECT_TRUE(m_starts.Calls().empty());
        EXPECT_TRUE(m_boxes.Calls().empty());
        // The preferences are written even when nothing starts, because Run writes them before
        // trying the start.
        EXPECT_EQ(Registry::GetString(RegistryRoot::CurrentUser, kPreferences, "CurrentEffectType"), "Velorin2");
    }
}

TEST_F(LauncherTest, StartsThePlayerWhenThePreferencesCannotBeWritten)
{
    // The user's registry file cannot be replaced: a folder with something inside stands there.
    fs::create_directories(m_folder / "registry" / "HKEY_CURRENT_USER.reg" / "in-the-way");
    // Only the user's file is blocked, so the machine's value can still be set.
    Registry::SetString(RegistryRoot::LocalMachine, kPlayer, "Installation Directory", "/opt/player");

    EXPECT_EQ(RunNative(), 1);

    // The key was never created, which shows WritePlayerPreferences returned early, yet Run went
    // on to start the player.
    EXPECT_FALSE(Registry::KeyExists(RegistryRoot::CurrentUser, kPreferences));
    ASSERT_EQ(m_starts.Calls().size(), 1u);
    EXPECT_EQ(m_starts.Calls()[0].executable, "/opt/player/wmplayer");
    EXPECT_TRUE(m_boxes.Calls().empty());
}

TEST_F(LauncherTest, OnlyAYesFromTheEmulationCheckKeepsThePlayerFromStarting)
{
    struct Case {
        const char* label;
        Launcher::EmulationCheck check;
        bool playerStarts;
    };
    // The failing check sets *under to true but still counts as no, because RunsUnderEmulation
    // reads the answer only when the check returns true.
    const Case cases[] = {
        {"no check on this system", {}, true},
        {"the check fails", [](bool* under) { *under = true; return false; }, true},
        {"native", &Launcher::NativeEmulationCheck, true},
        {"under emulation", &AnswersYes, false},
    };
    // Set once, so every case has a player to start and only the check decides.
    Registry::SetString(RegistryRoot::LocalMachine, kPlayer, "Installation Directory", "/opt/player");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Fresh recorders for each case keep the counts from adding up across the four runs.
        win::ProcessStartRecorder starts;
        win::MessageBoxRecorder boxes;

        EXPECT_EQ(Launcher(c.check, LanguageFolder()).Run(), 1);

        EXPECT_EQ(starts.Calls().size(), c.playerStarts ? 1u : 0u);
        // A box appears exactly when the player does not start.
        EXPECT_EQ(boxes.Calls().empty(), c.playerStarts);
    }
}

TEST_F(LauncherTest, UnderEmulationShowsTheLanguageFilesMessageAndStartsNothing)
{
    // A minimal language file whose [Velorin] section holds the two texts the message reads.
    std::ofstream(LanguageFolder() + "Language.idm") << "[EspecificacaoIdioma]\nnomeIdioma=English\n\n"
                                                        "[Velorin]\nTitle=Velorin\n"
                                                        "LauncherMsg=Please start the player yourself.\n"
                                                        "LauncherMsgTitle=Velorin Launcher\n";
    Registry::SetString(RegistryRoot::LocalMachine, kPlayer, "Installation Directory", "/opt/player");

    EXPECT_EQ(Launcher(&AnswersYes, LanguageFolder()).Run(), 1);

    ASSERT_EQ(m_boxes.Calls().size(), 1u);
    EXPECT_EQ(m_boxes.Calls()[0].text, "Please start the player yourself.");
    EXPECT_EQ(m_boxes.Calls()[0].caption, "Velorin Launcher");
    // The style is compared as unsigned, the type in which the recorder keeps it.
    EXPECT_EQ(m_boxes.Calls()[0].style, unsigned(win::MB_OK));
    EXPECT_TRUE(m_starts.Calls().empty());
    // The preferences are written all the same, ready for when the user starts the player.
    ExpectVelorinPreferences();
}

TEST_F(LauncherTest, UnderEmulationWithoutALanguageFileSaysSoThenShowsAnEmptyMessage)
{
    EXPECT_EQ(Launcher(&AnswersYes, LanguageFolder()).Run(), 1);

    // Two boxes: the load failure first, then the message itself, whose text and caption are empty
    // because GetText finds nothing.
    ASSERT_EQ(m_boxes.Calls().size(), 2u);
    EXPECT_EQ(m_boxes.Calls()[0].text, "Language file could not be loaded. Please reinstall Velorin!");
    EXPECT_EQ(m_boxes.Calls()[0].caption, "Velorin");
    EXPECT_EQ(m_boxes.Calls()[0].style, unsigned(win::MB_OK));
    EXPECT_EQ(m_boxes.Calls()[1].text, "");
    EXPECT_EQ(m_boxes.Calls()[1].caption, "");
    EXPECT_EQ(m_boxes.Calls()[1].style, unsigned(win::MB_OK));
    // As with a loaded file, the message replaces the start rather than coming before it.
    EXPECT_TRUE(m_starts.Calls().empty());
}

} // namespace
