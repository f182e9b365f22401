// The player window under a display (xvfb in CI): it opens, plays a song with the effect of
// the preferences, and closes by itself, leaving a snapshot of the last frame.

#include "platform/gdi/Gdi.h"
#include "platform/player/tests/DummyEffect.h"
#include "platform/player/tests/TestSupport.h"
#include "platform/win/Registry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using namespace playertest;

TEST(PlayerWindow, OpensPlaysShowsTheEffectAndCloses)
{
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run under xvfb-run)";
    UseOwnRegistry();
    RegisterDummyEffect();
    const std::string folder = TestFolder("window");
    const std::string log = StartDummyLog(folder);
    setenv("DUMMY_EFFECT_QUIET", "1", 1);  // no modal question in the window
    win::Registry::SetString(win::RegistryRoot::CurrentUser, "Software\\Microsoft\\MediaPlayer\\Preferences",
                             "CurrentEffectType", kDummyEffectKey);
    const std::string song = folder + "/song.wav";
    WriteToneWav(song, 5.0, 440.0);
    const std::string snapshot = folder + "/snapshot.png";

    const ProgramResult run = RunProgram(WMPLAYER, {"/Task", "NowPlaying", "--close-after", "2500", "--snapshot",
                                                    snapshot, song});
    ASSERT_EQ(0, run.exitCode) << run.output;

    const std::vector<std::string> lines = ReadLines(log);
    EXPECT_EQ(1u, LinesStartingWith(lines, "NotifyNewMedia " + song + " audio").size());
    const std::vector<std::string> renders = LinesStartingWith(lines, "Render 2 ");
    EXPECT_GT(renders.size(), 10u) << "frames while playing";
    EXPECT_EQ("SetCore null", lines.back());

    gdi::UniqueBitmap picture(gdi::LoadImageFile(snapshot, gdi::Rgb(0, 0, 0)));
    ASSERT_TRUE(picture) << "no snapshot written";
    const std::vector<unsigned char> rgb = gdi::ReadPixelsRgb(picture.get());
    ASSERT_GE(rgb.size(), 3u);
    EXPECT_EQ(128, rgb[2]) << "the effect's blue";
    EXPECT_GT(rgb[0], 10) << "the song played on";
}

} // namespace
