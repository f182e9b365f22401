// With a display: the player's window opens on a song, plays it and shows the plug-in. The
// plug-in is switched off in its settings, so that no question box waits for a click; the
// window then shows the panels with the switch at "OFF" and the bare fretboard. And once the
// plug-in has analysed a song (its question answered from the command line), the player still
// ends when its window is closed or it is sent SIGTERM. Under a window manager, a box the
// plug-in shows while it loads a song stands above its progress window.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/gdi/Gdi.h"
#include "platform/player/tests/ChildProgram.h"
#include "platform/player/tests/DisplayWithWindowManager.h"
#include "platform/sonora/WavHeader.h"
#include "platform/win/Registry.h"
#include "plugin/PluginSettings.h"
#include "plugin/tests/IntegrationSupport.h"

using namespace testing_support;

namespace {

const std::string kBin = VELORIN_BIN_DIR;

// Guards against a player that never ends; no time is measured.
const std::chrono::seconds kGuard(240);

// The player, the plug-in registered as its visualisation, and a song, in a registry of the
// test's own.
class PlayerWithPlugIn : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char* display = std::getenv("DISPLAY");
        if (display == nullptr || *display == '\0')
            GTEST_SKIP() << "needs a display (run under xvfb-run)";
        ASSERT_FALSE(folder.Path().empty());
        setenv("NORVANE_REGISTRY_DIR", folder.File("registry").c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(WriteSong(song, demo::ShortTestSong()));
        ASSERT_EQ(Run(kBin + "/norvane-regsvr", {"/s", kBin + "/libvelorin2.so"}), 0);
        ASSERT_EQ(Run(kBin + "/velorin-select-plugin", {}), 0);
    }

    int Run(const std::string& program, const std::vector<std::string>& arguments)
    {
        playertest::ChildProgram child(program, arguments, folder.File("setup-output.txt"));
        return child.WaitForExit(kGuard);
    }

    ScratchFolder folder;
    const std::string song = folder.File("song.wav");
};

}  // namespace

TEST_F(PlayerWithPlugIn, WindowShowsThePlugIn)
{
    const std::pair<const char*, uint32_t> settings[] = {{"FretPos", 1},       {"FretLabelType", 0},
                                                         {"KeybLabelType", 0}, {"ChordLevel", 2},
                                                         {"SelectedInstrument", 0}, {"PluginEnabled", 0}};
    for (const auto& setting : settings)
        win::Registry::SetDword(win::RegistryRoot::CurrentUser, PluginSettings::kRegistryKey, setting.first,
                                setting.second);

    const std::string snapshot = folder.File("window.png");
    ASSERT_EQ(Run(kBin + "/wmplayer", {"--close-after", "3000", "--snapshot", snapshot, song}), 0);

    gdi::UniqueBitmap picture(gdi::LoadImageFile(snapshot, gdi::Rgb(0, 0, 0)));
    ASSERT_NE(picture, nullptr);
    const gdi::SIZE size = gdi::GetBitmapSize(picture.get());
    ASSERT_GT(size.cx, 100);
    ASSERT_GT(size.cy, 100);
    gdi::UniqueDC dc(gdi::CreateCompatibleDC(nullptr));
    gdi::ScopedSelect<gdi::HBITMAP> selected(dc.get(), picture.get());
    // The red "OFF" switch in the upper band, and the fretboard's wood in the middle band.
    int red = 0;
    int wood = 0;
    for (int y = 0; y < size.cy; y += 2) {
        for (int x = 0; x < size.cx; x += 2) {
            const gdi::COLORREF p = gdi::GetPixel(dc.get(), x, y);
            const int r = gdi::RedOf(p), g = gdi::GreenOf(p), b = gdi::BlueOf(p);
            if (y < size.cy / 3 && r > 110 && g < 70 && b < 70)
                ++red;
            if (y > size.cy / 3 && y < 2 * size.cy / 3 && r > g + 10 && g > b && r > 40)
                ++wood;
        }
    }
    EXPECT_GT(red, 50);
    EXPECT_GT(wood, 500);
}

namespace {

struct EndingCase
{
    const char* name;
    int signal;  // 0: the window closes itself, as File > Exit and the close box do
};

class AnalysedThenEnded : public PlayerWithPlugIn, public ::testing::WithParamInterface<EndingCase>
{
};

}  // namespace

TEST_P(AnalysedThenEnded, PlayerEndsWithExitCodeZero)
{
    const std::string document = folder.File("song.qv7");
    win::Registry::SetDword(win::RegistryRoot::CurrentUser, PluginSettings::kRegistryKey, "PluginEnabled", 1);

    std::vector<std::string> arguments{"--answer", "yes", song};
    if (GetParam().signal == 0)
        arguments.insert(arguments.begin(), {"--close-after", "0"});  // waits for the analysis
    playertest::ChildProgram player(kBin + "/wmplayer", arguments, folder.File("output.txt"));
    ASSERT_TRUE(player.Started());
    if (GetParam().signal != 0) {
        ASSERT_TRUE(player.WaitFor([&] { return std::filesystem::exists(document); }, kGuard)) << player.Output();
        player.Signal(GetParam().signal);
    }
    EXPECT_EQ(player.WaitForExit(kGuard), 0) << player.Output();
    EXPECT_TRUE(std::filesystem::exists(document)) << "the song was analysed before the player ended";
    EXPECT_NE(player.Output().find("-> yes"), std::string::npos) << player.Output();
}

const EndingCase kEndings[] = {{"WindowClosed", 0}, {"Sigterm", SIGTERM}};
INSTANTIATE_TEST_SUITE_P(PlayerWithPlugIn, AnalysedThenEnded, ::testing::ValuesIn(kEndings),
                         [](const ::testing::TestParamInfo<EndingCase>& info) { return info.param.name; });

// A WAV whose header claims ten times the sound it holds: the plug-in refuses it while its
// progress window is up. That window, owned by nothing, was kept above every window of the
// player by the window manager, the box with the reason underneath it.
TEST_F(PlayerWithPlugIn, ALoadErrorBoxStandsAboveTheProgressWindow)
{
    playertest::DisplayWithWindowManager display(folder.Path(), kGuard);
    ASSERT_TRUE(display.Ready());
    win::Registry::SetDword(win::RegistryRoot::CurrentUser, PluginSettings::kRegistryKey, "PluginEnabled", 1);
    const std::string cut = folder.File("cut.wav");
    constexpr std::uint32_t kSecond = 8000 * 2;
    ASSERT_TRUE(WriteFileBytes(cut, sonora::WavHeader(8000, 1, 10 * kSecond) + std::string(kSecond, '\0')));

    playertest::ChildProgram player(kBin + "/wmplayer", {"--answer", "yes", cut}, folder.File("output.txt"));
    ASSERT_TRUE(player.Started());
    const std::string box = "Velorin";
    const auto boxIsUp = [&] { return display.Level(box) >= 0 && display.Name(display.Active()) == box; };
    ASSERT_TRUE(player.WaitFor(boxIsUp, kGuard)) << player.Output();
    const int progress = display.Level("Processing song...");
    ASSERT_GE(progress, 0) << "the progress window is up while the song loads";
    EXPECT_GT(display.Level(box), progress);
}
