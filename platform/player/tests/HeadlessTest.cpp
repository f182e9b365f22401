// The wmplayer program without a display: the headless mode hosting the dummy effect, and the
// install step.

#include "platform/gdi/Gdi.h"
#include "platform/player/PlayerRegistry.h"
#include "platform/player/tests/ChildProgram.h"
#include "platform/player/tests/DummyEffect.h"
#include "platform/player/tests/TestSupport.h"
#include "platform/win/Registry.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

namespace {

using namespace playertest;

// One colour (0 red, 1 green) of the frame's centre pixel.
int CentreColour(const std::string& png, int width, int height, int colour = 0)
{
    // The image is loaded over black. A result of -1 means it could not be loaded and -2 that its
    // size differs from the one expected; either fails any colour comparison.
    gdi::UniqueBitmap bitmap(gdi::LoadImageFile(png, gdi::Rgb(0, 0, 0)));
    if (!bitmap) return -1;
    const std::vector<unsigned char> rgb = gdi::ReadPixelsRgb(bitmap.get());
    const gdi::SIZE size = gdi::GetBitmapSize(bitmap.get());
    if (size.cx != width || size.cy != height) return -2;
    // Pixels are row-major RGB, three bytes each. For 320x200 the centre is row 100, column 160,
    // so its red byte is at (100*320+160)*3 = 96480.
    return rgb[(std::size_t(height / 2) * width + width / 2) * 3 + colour];
}

int CentreRed(const std::string& png, int width, int height) { return CentreColour(png, width, height); }

class Headless : public ::testing::Test {
protected:
    void SetUp() override
    {
        // No display at all: the headless mode must not need one.
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        // Each test gets its own registry with the dummy effect registered in it, plus its own
        // folder named after the test. m_log is the file whose lines are read back as the effect's
        // log.
        UseOwnRegistry();
        RegisterDummyEffect();
        m_folder = TestFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
        m_log = StartDummyLog(m_folder);
    }

    std::string m_folder;
    std::string m_log;
};

TEST_F(Headless, PlaysSongsAnswersQuestionsPrintsChordsAndWritesFrames)
{
    const std::string first = m_folder + "/first.wav";
    const std::string second = m_folder + "/second.wav";
    // The 2.3 s song spans the chords C, G and Am at 0, 1000 and 2000 ms; the 1.2 s song spans C
    // and G.
    WriteToneWav(first, 2.3, 440.0);
    WriteToneWav(second, 1.2, 330.0);
    const std::string frameA = m_folder + "/a.png";
    const std::string frameB = m_folder + "/b.png";

    // The two --answer values are used in turn: yes for the first song's question, no for the
    // second. Frame A is asked for at 1000 ms, and frame B as 2@500, which is checked below
    // against the 520 ms render.
    const ProgramResult run = RunProgram(WMPLAYER, {"--headless", "--effect", kDummyEffectKey, "--answer", "yes",
                                                    "--answer", "no", "--size", "320x200", "--frame",
                                                    "1000:" + frameA, "--frame", "2@500:" + frameB, first, second});
    ASSERT_EQ(0, run.exitCode) << run.output;
    const std::string& out = run.output;
    EXPECT_TRUE(Contains(out, "visualisation: DummyEffect (Dummy Effect)\n")) << out;
    EXPECT_TRUE(Contains(out, "song 1: " + first + " (2.3 s)\n")) << out;
    EXPECT_TRUE(Contains(out, "message: Dummy | Process first? -> yes\n")) << out;
    EXPECT_TRUE(Contains(out, "message: Dummy | Process second? -> no\n")) << out;
    const std::vector<std::string> chords = LinesStartingWith(ReadLinesOf(out), "chord ");
    EXPECT_EQ((std::vector<std::string>{"chord 0 ms: C", "chord 1000 ms: G", "chord 2000 ms: Am", "chord 0 ms: C",
                                        "chord 1000 ms: G"}),
              chords);
    // Song 2's last chord comes before it stops and ends, so no chord line follows the stop.
    EXPECT_TRUE(Contains(out, "chord 1000 ms: G\nsong 2 stopped\nend of song 2\n")) << out;
    EXPECT_TRUE(Contains(out, "frame 1000 ms: " + frameA + "\n")) << out;
    EXPECT_TRUE(Contains(out, "frame 500 ms: " + frameB + "\n")) << out;
    EXPECT_TRUE(Contains(out, "end of song 1\nsong 2: " + second)) << out;
    EXPECT_TRUE(Contains(out, "end of song 2\n")) << out;

    // The frames show the positions they were asked for (the dummy's red is position / 20).
    EXPECT_EQ(50, CentreRed(frameA, 320, 200));
    EXPECT_EQ(26, CentreRed(frameB, 320, 200));  // the first frame at or after 500 ms is 520 ms

    const std::vector<std::string> log = ReadLines(m_log);
    // Depth 1 for both songs shows that the message pumped inside NotifyNewMedia started no nested
    // call.
    EXPECT_EQ((std::vector<std::string>{"NotifyNewMedia " + first + " audio depth=1 answer=yes",
                                        "NotifyNewMedia " + second + " audio depth=1 answer=no"}),
              LinesStartingWith(log, "NotifyNewMedia"));
    const std::vector<std::string> renders = LinesStartingWith(log, "Render 2 ");
    ASSERT_GT(renders.size(), 60u);  // 25 frames a second for 3.5 s
    // Renders come 40 ms apart on the virtual clock from 0, so index 25 is exactly 1000 ms.
    EXPECT_EQ("Render 2 0", renders[0]);
    EXPECT_EQ("Render 2 40", renders[1]);
    EXPECT_EQ("Render 2 1000", renders[25]);
}

// A song streamed from a WAV, MP3 or WMA file on the virtual clock: its length, frames at
// exact positions showing the sound played there, and its end.
class HeadlessStreaming : public Headless, public ::testing::WithParamInterface<const char*> {
};

TEST_P(HeadlessStreaming, PlaysTheSongOnTheVirtualClockWithTheSoundAtEachPosition)
{
    std::string song = m_folder + "/steps.wav";
    // Six one-second steps, which the frames at 520, 2520 and 4520 ms sample as silence, step 2
    // and step 4. The other formats are encoded from this WAV, and an empty path means the
    // encoding failed.
    WriteStepsWav(song, 6, 1.0);
    if (std::string(GetParam()) != "wav") song = EncodeSong(song, GetParam());
    ASSERT_FALSE(song.empty());
    const std::string silent = m_folder + "/silent.png";
    const std::string soft = m_folder + "/soft.png";
    const std::string loud = m_folder + "/loud.png";
    const ProgramResult run = RunProgram(WMPLAYER, {"--headless", "--effect", kDummyEffectKey, "--answer", "no",
                                                    "--size", "64x48", "--frame", "520:" + silent, "--frame",
                                                    "2520:" + soft, "--frame", "4520:" + loud, song});
    ASSERT_EQ(0, run.exitCode) << run.output;
    EXPECT_TRUE(Contains(run.output, "song 1: " + song + " (6.0 s)\n")) << run.output;
    EXPECT_TRUE(Contains(run.output, "end of song 1\n")) << run.output;

    // Red tells the position, green the sound there: silence, then steps 2 and 4 of loudness.
    EXPECT_EQ(26, CentreColour(silent, 64, 48, 0));
    EXPECT_EQ(126, CentreColour(soft, 64, 48, 0));
    EXPECT_EQ(226, CentreColour(loud, 64, 48, 0));
    EXPECT_EQ(0, CentreColour(silent, 64, 48, 1));
    const int softGreen = CentreColour(soft, 64, 48, 1);
    const int loudGreen = CentreColour(loud, 64, 48, 1);
    const int stepSwing = 2 * kStepLoudness / 256;  // green of one step at full swing
    // Step 2 must give more green than one step and at most two steps' worth, and step 4 between
    // three and four steps' worth. Each bound allows 2 for rounding.
    EXPECT_GT(softGreen, stepSwing) << "step 2";
    EXPECT_LE(softGreen, 2 * stepSwing + 2) << "step 2";
    EXPECT_GT(loudGreen, 3 * stepSwing) << "step 4";
    EXPECT_LE(loudGreen, 4 * stepSwing + 2) << "step 4";

    // 25 frames a second from 0 to the end of the song, and one stopped frame.
    const std::vector<std::string> renders = LinesStartingWith(ReadLines(m_log), "Render 2 ");
    // Six seconds at 25 renders a second gives 150 playing renders, from 0 to 5960 ms. At least
    // 149 are required, and the last must be within one frame period (40 ms) of 5960.
    ASSERT_GE(renders.size(), 149u);
    EXPECT_EQ("Render 2 0", renders[0]);
    EXPECT_EQ("Render 2 4000", renders[100]);
    EXPECT_NEAR(5960, std::stoi(renders.back().substr(9)), 40);
}

// Every format runs the same test, so mp3 and wma also depend on EncodeSong producing a file.
INSTANTIATE_TEST_SUITE_P(Formats, HeadlessStreaming, ::testing::Values("wav", "mp3", "wma"));

TEST_F(Headless, StopsEachSongAtThePlayLimitAndReportsFramesNeverReached)
{
    const std::string song = m_folder + "/long.wav";
    WriteToneWav(song, 3.0, 440.0);
    const std::string late = m_folder + "/late.png";
    // With --play 400 each song stops at 400 ms, so the 900 ms frame is never rendered. The run
    // must exit with 1, say so and write no file, and the last playing render must be at 400 ms.
    const ProgramResult run = RunProgram(WMPLAYER, {"--headless", "--effect", kDummyEffectKey, "--play", "400",
                                                    "--frame", "900:" + late, song});
    EXPECT_EQ(1, run.exitCode) << run.output;
    EXPECT_TRUE(Contains(run.output, "never reached 900 ms")) << run.output;
    EXPECT_FALSE(std::filesystem::exists(late));
    EXPECT_EQ("Render 2 400", LinesStartingWith(ReadLines(m_log), "Render 2").back());
}

TEST_F(Headless, ExplainsWhatCannotBeDone)
{
    const std::string song = m_folder + "/song.wav";
    WriteToneWav(song, 0.5, 440.0);
    // An unknown effect key fails the run with exit code 1, and the message names the key.
    ProgramResult run = RunProgram(WMPLAYER, {"--headless", "--effect", "NoSuchEffect", song});
    EXPECT_EQ(1, run.exitCode);
    EXPECT_TRUE(Contains(run.output, "NoSuchEffect")) << run.output;

    // A missing first song fails the run, but the second song must still be played.
    run = RunProgram(WMPLAYER, {"--headless", "--effect", kDummyEffectKey, m_folder + "/missing.wav", song});
    EXPECT_EQ(1, run.exitCode) << "a song that cannot be played is a failure";
    EXPECT_TRUE(Contains(run.output, "missing.wav: cannot open the file")) << run.output;
    EXPECT_TRUE(Contains(run.output, "song 2: " + song)) << "the others still play";

    // Exit code 2 is expected when no song is given and when the --frame value is not a position
    // and path.
    run = RunProgram(WMPLAYER, {"--headless"});
    EXPECT_EQ(2, run.exitCode);
    run = RunProgram(WMPLAYER, {"--headless", "--frame", "nonsense"});
    EXPECT_EQ(2, run.exitCode);
}

// A pipe nobody writes to kept the player waiting in its open for ever: it is refused, saying
// why, and the next song plays. The guard only ends a player that waits.
TEST_F(Headless, RefusesAPipeAndPlaysTheNextSong)
{
    const std::string pipe = m_folder + "/pipe.wav";
    // Opening a FIFO with no writer for reading would block, so the player has to refuse it by its
    // file type.
    ASSERT_EQ(0, mkfifo(pipe.c_str(), 0600));
    const std::string song = m_folder + "/song.wav";
    WriteToneWav(song, 0.5, 440.0);
    // Run as a child with a 60 s wait, so a hang fails this test instead of stalling the suite.
    // Its output goes to output.txt in the test folder.
    ChildProgram player(WMPLAYER, {"--headless", "--effect", kDummyEffectKey, "--answer", "yes", pipe, song},
                        m_folder + "/output.txt");
    EXPECT_EQ(1, player.WaitForExit(std::chrono::seconds(60))) << player.Output();
    const std::string refusal =
        "wmplayer: " + pipe + ": not a regular file (a folder, a pipe or a device cannot be played)\n";
    EXPECT_TRUE(Contains(player.Output(), refusal)) << player.Output();
    EXPECT_TRUE(Contains(player.Output(), "end of song 2\n")) << player.Output();
}

TEST_F(Headless, HostsTheEffectChosenInThePreferences)
{
    const std::string song = m_folder + "/song.wav";
    WriteToneWav(song, 0.2, 440.0);
    // The preference holds the key in lower case while the registered key is DummyEffect, so the
    // lookup has to ignore case.
    win::Registry::SetString(win::RegistryRoot::CurrentUser, "Software\\Microsoft\\MediaPlayer\\Preferences",
                             "CurrentEffectType", "dummyeffect");
    // With no --effect, the effect comes from the current user's preferences.
    const ProgramResult run = RunProgram(WMPLAYER, {"--headless", "--answer", "yes", song});
    EXPECT_EQ(0, run.exitCode) << run.output;
    EXPECT_TRUE(Contains(run.output, "visualisation: DummyEffect (Dummy Effect)")) << run.output;
}

TEST(Install, RecordsThePlayersFolder)
{
    UseOwnRegistry();
    ProgramResult run = RunProgram(WMPLAYER, {"--install", "/opt/media player"});
    ASSERT_EQ(0, run.exitCode) << run.output;
    EXPECT_EQ("/opt/media player", wmp::PlayerRegistry::InstallationDirectory().value_or(""));

    // Without a folder argument, the folder of the wmplayer program itself is recorded.
    run = RunProgram(WMPLAYER, {"--install"});
    ASSERT_EQ(0, run.exitCode) << run.output;
    EXPECT_EQ(std::filesystem::path(WMPLAYER).parent_path().string(),
              wmp::PlayerRegistry::InstallationDirectory().value_or(""));
}

} // namespace
