/*
 * Checks ParseCommandLine on whole argument vectors. It tests which fields each option fills, how
 * songs are made absolute, what -- ends, and that each malformed option fails with a message.
 */
#include "platform/player/app/CommandLine.h"
#include "platform/win/MessageBox.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using wmp::PlayerOptions;

TEST(CommandLine, ReadsTheHeadlessOptions)
{
    PlayerOptions options;
    std::string error;
    // The answer NO matches in upper case; a frame without song@ belongs to song 1, and 2@0 names
    // song 2 at time 0.
    ASSERT_TRUE(wmp::ParseCommandLine({"--headless", "--effect", "Velorin2", "--answer", "yes", "--answer", "NO",
                                       "--frame", "2500:/tmp/a.png", "--frame", "2@0:/tmp/b.png", "--size", "640x400",
                                       "--play", "3000", "--fps", "10", "/music/song.mp3"},
                                      &options, &error))
        << error;
    EXPECT_EQ(PlayerOptions::Mode::Headless, options.mode);
    EXPECT_EQ("Velorin2", options.effect);
    EXPECT_EQ((std::vector<int>{win::IDYES, win::IDNO}), options.answers);
    ASSERT_EQ(2u, options.frames.size());
    EXPECT_EQ(1, options.frames[0].song);
    EXPECT_EQ(2500u, options.frames[0].timeMs);
    EXPECT_EQ("/tmp/a.png", options.frames[0].path);
    EXPECT_EQ(2, options.frames[1].song);
    EXPECT_EQ(0u, options.frames[1].timeMs);
    EXPECT_EQ(640, options.width);
    EXPECT_EQ(400, options.height);
    EXPECT_EQ(3000, options.playMs);
    EXPECT_EQ(10, options.fps);
    EXPECT_EQ(std::vector<std::string>{"/music/song.mp3"}, options.songs);
}

TEST(CommandLine, AcceptsTheLaunchersTaskAndMakesPathsAbsolute)
{
    PlayerOptions options;
    // The launcher's /Task NowPlaying selects the window mode, and the relative song.wav is joined
    // to the current directory.
    ASSERT_TRUE(wmp::ParseCommandLine({"/Task", "NowPlaying", "song.wav"}, &options, nullptr));
    EXPECT_EQ(PlayerOptions::Mode::Window, options.mode);
    ASSERT_EQ(1u, options.songs.size());
    EXPECT_EQ((std::filesystem::current_path() / "song.wav").string(), options.songs[0]);

    // The same options object is reused; the second parse sets the mode to Install.
    ASSERT_TRUE(wmp::ParseCommandLine({"--install", "/opt/player"}, &options, nullptr));
    EXPECT_EQ(PlayerOptions::Mode::Install, options.mode);
    EXPECT_EQ("/opt/player", options.installFolder);
}

TEST(CommandLine, AfterTheEndOfOptionsEveryArgumentIsASong)
{
    const std::filesystem::path here = std::filesystem::current_path();
    PlayerOptions options;
    std::string error;
    // Options before -- still apply. After it, even --, -h and --bogus are songs, and only /Task,
    // already absolute, is kept unchanged.
    ASSERT_TRUE(wmp::ParseCommandLine({"--headless", "--answer", "yes", "--", "--help.wav", "-h", "--", "/Task", "--bogus"},
                                      &options, &error))
        << error;
    EXPECT_EQ(PlayerOptions::Mode::Headless, options.mode);
    EXPECT_EQ(std::vector<int>{win::IDYES}, options.answers);
    EXPECT_EQ((std::vector<std::string>{(here / "--help.wav").string(), (here / "-h").string(), (here / "--").string(),
                                        "/Task", (here / "--bogus").string()}),
              options.songs);
}

TEST(CommandLine, RefusesWrongOptions)
{
    // In order: an unknown answer, a missing value, a non-numeric time, a frame without a path,
    // song 0, a zero width, no height, a negative play time, zero fps, a missing effect name and
    // an unknown option.
    const std::vector<std::vector<std::string>> bad = {
        {"--answer", "maybe"}, {"--answer"}, {"--frame", "abc:/x.png"}, {"--frame", "100"}, {"--frame", "0@5:/x.png"},
        {"--size", "0x10"}, {"--size", "640"}, {"--play", "-5"}, {"--fps", "0"}, {"--effect"}, {"--bogus"}};
    for (const auto& arguments : bad) {
        PlayerOptions options;
        std::string error;
        // The first argument names the failing case.
        EXPECT_FALSE(wmp::ParseCommandLine(arguments, &options, &error)) << arguments[0];
        EXPECT_FALSE(error.empty());
    }
}

} // namespace
