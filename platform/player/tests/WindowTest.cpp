// The player program's window under a display (xvfb in CI): it plays a song with the effect of
// the preferences and ends cleanly however it is asked to (its window closed, SIGTERM, SIGINT),
// leaving a snapshot of the last frame. The test waits for events (frames the effect logged),
// never for a time: a slow machine only makes it take longer.

#include "platform/gdi/Gdi.h"
#include "platform/player/tests/ChildProgram.h"
#include "platform/player/tests/DummyEffect.h"
#include "platform/player/tests/TestSupport.h"
#include "platform/win/Registry.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

namespace {

using namespace playertest;

constexpr std::chrono::seconds kGuard(120);

// The position in milliseconds of the last frame drawn while playing, or -1.
long LastPlayingFrameMs(const std::string& log)
{
    const std::vector<std::string> renders = LinesStartingWith(ReadLines(log), "Render 2 ");
    return renders.empty() ? -1 : std::stol(renders.back().substr(9));
}

struct EndingCase {
    const char* name;
    int signal;  // 0: the window closes itself (as File > Exit or the close box do)
};

class PlayerWindowEnds : public ::testing::TestWithParam<EndingCase> {};

TEST_P(PlayerWindowEnds, AfterPlayingWithExitCodeZeroAndASnapshot)
{
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run under xvfb-run)";
    UseOwnRegistry();
    RegisterDummyEffect();
    const std::string folder = TestFolder(std::string("window-") + GetParam().name);
    const std::string log = StartDummyLog(folder);
    setenv("DUMMY_EFFECT_QUIET", "1", 1);  // no modal question in the window
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    win::Registry::SetString(win::RegistryRoot::CurrentUser, "Software\\Microsoft\\MediaPlayer\\Preferences",
                             "CurrentEffectType", kDummyEffectKey);
    const std::string song = folder + "/song.wav";
    WriteToneWav(song, 60.0, 440.0);
    const std::string snapshot = folder + "/snapshot.png";

    std::vector<std::string> arguments{"/Task", "NowPlaying", "--snapshot", snapshot, song};
    if (GetParam().signal == 0) arguments.insert(arguments.begin(), {"--close-after", "0"});
    ChildProgram player(WMPLAYER, arguments, folder + "/output.txt");
    ASSERT_TRUE(player.Started());
    if (GetParam().signal != 0) {
        ASSERT_TRUE(player.WaitFor([&] { return LastPlayingFrameMs(log) >= 400; }, kGuard)) << player.Output();
        player.Signal(GetParam().signal);
    }
    ASSERT_EQ(0, player.WaitForExit(kGuard)) << player.Output();

    const std::vector<std::string> lines = ReadLines(log);
    EXPECT_EQ(1u, LinesStartingWith(lines, "NotifyNewMedia " + song + " audio").size());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ("SetCore null", lines.back()) << "the effect was let go of before the end";

    gdi::UniqueBitmap picture(gdi::LoadImageFile(snapshot, gdi::Rgb(0, 0, 0)));
    ASSERT_TRUE(picture) << "no snapshot written";
    const std::vector<unsigned char> rgb = gdi::ReadPixelsRgb(picture.get());
    ASSERT_GE(rgb.size(), 3u);
    EXPECT_EQ(128, rgb[2]) << "the effect's blue";
    if (GetParam().signal != 0) {
        EXPECT_GE(rgb[0], 20) << "the frame of 400 ms or later (red is position / 20)";
    }
}

const EndingCase kEndings[] = {{"Closed", 0}, {"Sigterm", SIGTERM}, {"Sigint", SIGINT}};
INSTANTIATE_TEST_SUITE_P(Player, PlayerWindowEnds, ::testing::ValuesIn(kEndings),
                         [](const ::testing::TestParamInfo<EndingCase>& info) { return info.param.name; });

// A pipe nobody writes to kept the window player in its open for ever: it drew once, then
// neither answered nor ended on SIGTERM. It now says why the song is not played, and ends.
TEST(PlayerWindow, RefusesAPipeSayingWhyAndEndsOnSigterm)
{
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run under xvfb-run)";
    UseOwnRegistry();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string folder = TestFolder("window-pipe");
    const std::string pipe = folder + "/song.wav";
    ASSERT_EQ(0, mkfifo(pipe.c_str(), 0600));
    const std::string refusal =
        "wmplayer: " + pipe + ": not a regular file (a folder, a pipe or a device cannot be played)";
    ChildProgram player(WMPLAYER, {"/Task", "NowPlaying", pipe}, folder + "/output.txt");
    ASSERT_TRUE(player.Started());
    ASSERT_TRUE(player.WaitFor([&] { return Contains(player.Output(), refusal); }, kGuard)) << player.Output();
    player.Signal(SIGTERM);
    EXPECT_EQ(0, player.WaitForExit(kGuard)) << player.Output();
}

} // namespace
