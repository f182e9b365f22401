// CD tracks read from a small BIN/CUE image made here, and the wmpcd:// address.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>

#include "SongFixtures.h"
#include "platform/sonora/Sonora.h"

namespace sonora {
namespace {

constexpr int kCdRate = 44100;
// A raw CD sector holds 588 stereo 16-bit frames, so 75 sectors make one second at 44100 Hz.
constexpr int kSectorBytes = 2352;

class CdImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Track 1: two seconds of A4 on the left only; track 2: one second of C5 on both sides.
        std::vector<short> first = testing::RenderTones({{440.0, 8000.0}}, 2.0, kCdRate);
        std::vector<short> second = testing::RenderTones({{testing::NoteFrequency(72), 8000.0}}, 1.0, kCdRate);
        // Track 1 is stereo with its right channel all zeros; Interleave alternates left and right
        // samples.
        std::vector<short> disc = testing::Interleave({first, std::vector<short>(first.size(), 0)});
        std::vector<short> secondStereo = testing::Interleave({second, second});
        disc.insert(disc.end(), secondStereo.begin(), secondStereo.end());
        std::string bytes;
        // Each sample is written low byte first.
        for (short sample : disc) {
            bytes.push_back(static_cast<char>(sample & 0xFF));
            bytes.push_back(static_cast<char>((sample >> 8) & 0xFF));
        }
        // Pads the image with zeros up to whole sectors: 2353 bytes would become 4704.
        bytes.resize((bytes.size() + kSectorBytes - 1) / kSectorBytes * kSectorBytes, '\0');
        ASSERT_TRUE(testing::WriteBytes(folder.Path("disc.bin"), bytes));
        cue = folder.Path("disc.cue");
        // INDEX times are minutes:seconds:frames at 75 frames a second, so 00:02:00 puts track 2
        // at sector 150, right after track 1's two seconds.
        ASSERT_TRUE(testing::WriteBytes(cue,
                                        "FILE \"disc.bin\" BINARY\n"
                                        "  TRACK 01 AUDIO\n"
                                        "    INDEX 01 00:00:00\n"
                                        "  TRACK 02 AUDIO\n"
                                        "    INDEX 01 00:02:00\n"));
    }
    testing::TempFolder folder;
    std::string cue;
};

TEST_F(CdImageTest, PlaybackFormReadsTheTrackAsCdAudio) {
    CdFile cd;
    // The playback form (6000 samples a buffer, not for analysis) keeps the CD rate and gives one
    // track per channel, left first.
    ASSERT_EQ(EC_SUCCESS, cd.LoadFromFile("wmpcd://" + cue + "/1", 6000, false)) << cd.GetLastError();
    ASSERT_EQ(2, cd.GetTrackCount());
    const AudioTrack& left = *cd.GetTrack(0);
    EXPECT_EQ(kCdRate, left.GetAudioInfo().GetSampleRate());
    // Two seconds at 44100 Hz make 88200 samples per channel; the last one is index 88199 below.
    EXPECT_EQ(2u * kCdRate, left.GetSampleCount());  // 150 whole sectors
    EXPECT_GT(AudioTool::Instance()->GetMaxAmplitude(left), 10000);
    // The right channel was written as zeros, so its peak is 0.
    EXPECT_EQ(0, AudioTool::Instance()->GetMaxAmplitude(*cd.GetTrack(1)));
    // The samples are those written, in order.
    const std::vector<short> expected = testing::RenderTones({{440.0, 8000.0}}, 2.0, kCdRate);
    for (std::uint64_t i : {0ull, 1ull, 12345ull, 88199ull}) EXPECT_EQ(expected[i], left[i]) << i;
}

TEST_F(CdImageTest, AnalysisFormOfTheSecondTrack) {
    CdFile cd;
    // The analysis form gives a single track at AnalysisSampleRate, so one second of sound holds
    // about that many samples, with 200 samples of slack allowed.
    ASSERT_EQ(EC_SUCCESS, cd.LoadFromFile("wmpcd://" + cue + "/2", -1, true)) << cd.GetLastError();
    ASSERT_EQ(1, cd.GetTrackCount());
    const AudioTrack& track = *cd.GetTrack(0);
    EXPECT_EQ(AudioFile::AnalysisSampleRate(), track.GetAudioInfo().GetSampleRate());
    EXPECT_NEAR(AudioFile::AnalysisSampleRate(), static_cast<double>(track.GetSampleCount()), 200);
    AudioBuffer buffer = track.GetBuffer(0);
    AudioTool::Instance()->ApplyWindowing(buffer, WINDOW_HANN);
    std::unique_ptr<PitchClassProfile> profile(AudioTool::Instance()->CreatePitchClassProfile(buffer));
    ASSERT_TRUE(profile);
    // C5 is MIDI note 72, and 72 mod 12 is 0, so the strongest pitch class is bin 0.
    EXPECT_EQ(0, profile->GetSortedValueIndexes().front().second);  // C
}

TEST_F(CdImageTest, MissingTrackOrDiscIsRefused) {
    CdFile cd;
    // The cue sheet lists only tracks 1 and 2.
    EXPECT_NE(EC_SUCCESS, cd.LoadFromFile("wmpcd://" + cue + "/3", -1, true));
    EXPECT_EQ(AUDIO_NO_SUCH_TRACK, cd.GetLastError());
    EXPECT_NE(EC_SUCCESS, cd.LoadFromFile("wmpcd://" + folder.Path("none.cue") + "/1", -1, true));
    EXPECT_EQ(AUDIO_NO_DISC, cd.GetLastError());
    EXPECT_NE(EC_SUCCESS, cd.LoadFromFile("wmpcd://" + cue + "/x", -1, true));
    EXPECT_EQ(AUDIO_BAD_ADDRESS, cd.GetLastError());
    EXPECT_EQ(0, cd.GetTrackCount());
}

// A cue sheet whose index time is cut ("00:00:DEX") puts its track one sector before the disc:
// reading it must fail at once instead of retrying that sector for ever (a child process with
// a generous alarm guards against the hang).
TEST_F(CdImageTest, TrackOutsideTheDiscIsRefused) {
    // Overwrites the cue sheet written in SetUp; the image itself stays as it was.
    ASSERT_TRUE(testing::WriteBytes(cue,
                                    "FILE \"disc.bin\" BINARY\n"
                                    "  TRACK 01 AUDIO\n"
                                    "    INDEX 01 00:00:DEX 01 00:00:50\n"));
    // EXPECT_EXIT runs the block in a child, and std::_Exit ends it at once with its code. The
    // child passes only if the load was refused with AUDIO_READ_FAILED.
    EXPECT_EXIT(
        {
            alarm(60);
            CdFile cd;
            const EErrorCode result = cd.LoadFromFile("wmpcd://" + cue + "/1", -1, true);
            std::_Exit(result != EC_SUCCESS && cd.GetLastError() == AUDIO_READ_FAILED ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(CdAddressTest, AddressForms) {
    struct Case {
        const char* path;
        bool valid;
        const char* source;
        int track;
    };
    const Case cases[] = {
        {"wmpcd://3", true, "", 3},
        {"wmpcd:///dev/sr0/12", true, "/dev/sr0", 12},
        {"wmpcd:///home/me/disc.cue/1", true, "/home/me/disc.cue", 1},
        {"x wmpcd:///d.cue/2", true, "/d.cue", 2},
        {"wmpcd://", false, "", 0},
        {"wmpcd://0", false, "", 0},
        {"wmpcd:///dev/sr0/", false, "", 0},
        {"wmpcd:///dev/sr0/100", false, "", 0},
        {"wmpcd:///1", false, "", 0},
        {"WMPCD://1", false, "", 0},
        {"/music/song.mp3", false, "", 0},
    };
    for (const Case& c : cases) {
        // Source starts as "unchanged" and track as -1; both are checked only for valid addresses.
        std::string source = "unchanged";
        int track = -1;
        EXPECT_EQ(c.valid, CdFile::ParseAddress(c.path, source, track)) << c.path;
        if (c.valid) {
            EXPECT_EQ(c.source, source) << c.path;
            EXPECT_EQ(c.track, track) << c.path;
        }
    }
}

}  // namespace
}  // namespace sonora
