// Decoding the three song formats the player plays, and refusing what is not a song.

#include "platform/player/app/AudioDecoder.h"
#include "platform/player/tests/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace playertest;

// The WAV is decoded before the ffmpeg check, so it is tested even where the MP3 and WMA part is
// skipped.
TEST(AudioDecoder, DecodesWavMp3AndWma)
{
    const std::string folder = TestFolder("decoder");
    const std::string wav = folder + "/tone.wav";
    WriteToneWav(wav, 1.0, 440.0, 22050);
    wmp::DecodedAudio audio;
    std::string error;
    ASSERT_TRUE(wmp::DecodeAudioFile(wav, &audio, &error)) << error;
    EXPECT_EQ(22050, audio.sampleRate);
    EXPECT_EQ(2, audio.channels);
    // One second at 22050 Hz is 22050 frames.
    EXPECT_EQ(22050u, audio.FrameCount());

    if (!std::filesystem::exists("/usr/bin/ffmpeg")) GTEST_SKIP() << "no ffmpeg to encode MP3 and WMA";
    for (const char* extension : {"mp3", "wma"}) {
        const std::string encoded = folder + "/tone." + extension;
        // ffmpeg picks the output format from the extension, and -y overwrites the file of an
        // earlier run.
        const ProgramResult result = RunProgram("/usr/bin/ffmpeg", {"-loglevel", "error", "-y", "-i", wav, encoded});
        ASSERT_EQ(0, result.exitCode) << result.output;
        ASSERT_TRUE(wmp::DecodeAudioFile(encoded, &audio, &error)) << extension << ": " << error;
        // Only the duration is checked for the encoded files, within a tenth of a second of the
        // WAV's one second.
        EXPECT_NEAR(1.0, audio.DurationSeconds(), 0.1) << extension;
    }
}

// A missing file, a file of only ten bytes, and text named as an MP3 must each fail with a message
// and leave no samples.
TEST(AudioDecoder, RefusesMissingAndDamagedFiles)
{
    const std::string folder = TestFolder("decoder-bad");
    const std::string damaged = folder + "/damaged.wav";
    std::ofstream(damaged, std::ios::binary).write("RIFF\x10\0\0\0WA", 10);
    const std::string text = folder + "/notes.mp3";
    std::ofstream(text) << "these are not the notes you are looking for\n";
    for (const std::string& path : {folder + "/missing.wav", damaged, text}) {
        wmp::DecodedAudio audio;
        std::string error;
        EXPECT_FALSE(wmp::DecodeAudioFile(path, &audio, &error)) << path;
        EXPECT_FALSE(error.empty()) << path;
        EXPECT_TRUE(audio.samples.empty()) << path;
    }
}

} // namespace
