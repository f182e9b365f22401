// Loading songs of every kind in both forms, and refusing what is not a readable song.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <ostream>

#include "SongFixtures.h"
#include "platform/sonora/Sonora.h"

namespace sonora {
namespace {

using testing::TempFolder;

constexpr int kRate = 44100;
constexpr double kSeconds = 2.0;

// Left channel an A4 tone, right channel silent: shows which channel lands in which track.
std::vector<short> LeftToneRightSilent() {
    std::vector<short> left = testing::RenderTones({{440.0, 8000.0}}, kSeconds, kRate);
    std::vector<short> right(left.size(), 0);
    return testing::Interleave({left, right});
}

struct KindCase {
    const char* name;
    const char* extension;
    std::vector<std::string> codec;
    std::unique_ptr<AudioFile> (*make)();
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const KindCase& kind, std::ostream* out) {
    *out << kind.name;
}

class LoadKindTest : public ::testing::TestWithParam<KindCase> {
protected:
    std::string MakeSong() {
        const std::string wav = folder.Path("source.wav");
        EXPECT_TRUE(testing::WriteWav(wav, LeftToneRightSilent(), kRate, 2));
        if (std::string(GetParam().extension) == "wav") return wav;
        const std::string encoded = folder.Path(std::string("song.") + GetParam().extension);
        EXPECT_TRUE(testing::Encode(wav, encoded, GetParam().codec)) << "the ffmpeg program is needed";
        return encoded;
    }
    TempFolder folder;
};

TEST_P(LoadKindTest, AnalysisFormMixesToOneTrackAtTheAnalysisRate) {
    const std::string path = MakeSong();
    std::unique_ptr<AudioFile> file = GetParam().make();
    ASSERT_EQ(EC_SUCCESS, file->LoadFromFile(path, -1, true)) << file->GetLastError();
    EXPECT_EQ(AUDIO_NO_ERROR, file->GetLastError());
    EXPECT_EQ(path, file->GetFilename());
    ASSERT_EQ(1, file->GetTrackCount());
    const AudioTrack& track = *file->GetTrack(0);
    EXPECT_EQ(AudioFile::AnalysisSampleRate(), track.GetAudioInfo().GetSampleRate());
    EXPECT_EQ(16, track.GetAudioInfo().GetBitsPerSample());
    EXPECT_EQ(AudioFile::AnalysisBufferLength(), static_cast<int>(track.GetBuffer(0).size()));
    // Encoders add a little padding; the length stays within a tenth of a second.
    EXPECT_NEAR(kSeconds * AudioFile::AnalysisSampleRate(), static_cast<double>(track.GetSampleCount()),
                0.1 * AudioFile::AnalysisSampleRate());
    // Half of the left tone: the mix is the mean of the channels.
    int sourcePeak = 0;
    for (short sample : LeftToneRightSilent()) sourcePeak = std::max(sourcePeak, std::abs(static_cast<int>(sample)));
    EXPECT_NEAR(sourcePeak / 2.0, AudioTool::Instance()->GetMaxAmplitude(track), sourcePeak * 0.08);
    EXPECT_EQ(nullptr, file->GetTrack(1));
    EXPECT_EQ(nullptr, file->GetTrack(-1));
}

TEST_P(LoadKindTest, PlaybackFormKeepsEveryChannelAtItsRate) {
    const std::string path = MakeSong();
    std::unique_ptr<AudioFile> file = GetParam().make();
    ASSERT_EQ(EC_SUCCESS, file->LoadFromFile(path, 6000, false)) << file->GetLastError();
    ASSERT_EQ(2, file->GetTrackCount());
    const AudioTrack& left = *file->GetTrack(0);
    const AudioTrack& right = *file->GetTrack(1);
    EXPECT_EQ(kRate, left.GetAudioInfo().GetSampleRate());
    EXPECT_TRUE(left.GetAudioInfo() == right.GetAudioInfo());
    EXPECT_EQ(6000u, left.GetBuffer(0).size());
    EXPECT_EQ(left.GetSampleCount(), right.GetSampleCount());
    for (int i = 0; i + 1 < left.GetBufferCount(); ++i) EXPECT_EQ(6000u, left.GetBuffer(i).size());
    EXPECT_GT(AudioTool::Instance()->GetMaxAmplitude(left), 10000);
    EXPECT_LT(AudioTool::Instance()->GetMaxAmplitude(right), 200);
    // Sample access by index crosses buffer boundaries.
    EXPECT_EQ(left.GetBuffer(1)[5], left[6005]);
    EXPECT_EQ(0, left[left.GetSampleCount()]);
}

TEST_P(LoadKindTest, ReloadingReplacesTheFormerSong) {
    const std::string path = MakeSong();
    std::unique_ptr<AudioFile> file = GetParam().make();
    ASSERT_EQ(EC_SUCCESS, file->LoadFromFile(path, 6000, false));
    ASSERT_EQ(EC_SUCCESS, file->LoadFromFile(path, -1, true));
    EXPECT_EQ(1, file->GetTrackCount());
    EXPECT_NE(EC_SUCCESS, file->LoadFromFile(folder.Path("missing.x"), -1, true));
    EXPECT_EQ(0, file->GetTrackCount());
}

// Cut and scrambled copies of a good song: every load ends with a result, never a crash; a
// refusal always carries a detail code and leaves no tracks.
TEST_P(LoadKindTest, CutAndScrambledCopiesAreHandled) {
    const std::string good = testing::ReadBytes(MakeSong());
    ASSERT_GT(good.size(), 1000u);
    std::unique_ptr<AudioFile> file = GetParam().make();
    const std::string copy = folder.Path(std::string("copy.") + GetParam().extension);
    unsigned seed = 12345;
    for (int variant = 0; variant < 24; ++variant) {
        std::string bytes = good;
        if (variant % 2 == 0) {
            bytes.resize(good.size() * static_cast<std::size_t>(variant + 1) / 26);
        } else {
            for (int flip = 0; flip < 40; ++flip) {
                seed = seed * 1103515245u + 12345u;
                bytes[seed % bytes.size()] = static_cast<char>(seed >> 16);
            }
        }
        ASSERT_TRUE(testing::WriteBytes(copy, bytes));
        const EErrorCode result = file->LoadFromFile(copy, variant % 4 < 2 ? -1 : 6000, variant % 4 < 2);
        if (result == EC_SUCCESS) {
            EXPECT_GE(file->GetTrackCount(), 1) << variant;
        } else {
            EXPECT_NE(AUDIO_NO_ERROR, file->GetLastError()) << variant;
            EXPECT_EQ(0, file->GetTrackCount()) << variant;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, LoadKindTest,
    ::testing::Values(KindCase{"Wave", "wav", {}, [] { return std::unique_ptr<AudioFile>(new WaveFile); }},
                      KindCase{"Mp3", "mp3", {"-c:a", "libmp3lame", "-b:a", "128k"},
                               [] { return std::unique_ptr<AudioFile>(new Mp3File); }},
                      KindCase{"Wma", "wma", {"-c:a", "wmav2", "-b:a", "128k"},
                               [] { return std::unique_ptr<AudioFile>(new WmaFile); }}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

TEST(BufferLengthTest, LengthArgumentOfBothForms) {
    TempFolder folder;
    const std::string path = folder.Path("mono.wav");
    ASSERT_TRUE(testing::WriteWav(path, testing::RenderTones({{440.0, 8000.0}}, 1.0, 22050), 22050, 1));
    struct Case {
        int samplesPerBuffer;
        bool forAnalysis;
        std::size_t expected;
    };
    const Case cases[] = {
        {-1, true, static_cast<std::size_t>(AudioFile::AnalysisBufferLength())},
        {2048, true, 2048},
        {-1, false, 2205},  // a tenth of a second at the file's rate
        {0, false, 2205},
        {1000, false, 1000},
    };
    WaveFile file;
    for (const Case& c : cases) {
        ASSERT_EQ(EC_SUCCESS, file.LoadFromFile(path, c.samplesPerBuffer, c.forAnalysis));
        EXPECT_EQ(c.expected, file.GetTrack(0)->GetBuffer(0).size()) << c.samplesPerBuffer << " " << c.forAnalysis;
        EXPECT_EQ(c.forAnalysis ? AudioFile::AnalysisSampleRate() : 22050, file.GetTrack(0)->GetAudioInfo().GetSampleRate());
    }
}

// Files that are no readable song of the kind asked for.
class RefusedFileTest : public ::testing::Test {
protected:
    std::string MakeWav(double seconds = 1.0) {
        const std::string wav = folder.Path("good.wav");
        testing::WriteWav(wav, testing::RenderTones({{440.0, 8000.0}}, seconds, kRate), kRate, 1);
        return wav;
    }
    void ExpectRefused(AudioFile& file, const std::string& path, EAudioErrorCode detail) {
        const EErrorCode result = file.LoadFromFile(path, -1, true);
        EXPECT_NE(EC_SUCCESS, result) << path;
        EXPECT_EQ(detail, file.GetLastError()) << path;
        EXPECT_EQ(0, file.GetTrackCount());
    }
    TempFolder folder;
};

TEST_F(RefusedFileTest, MissingEmptyAndForeignFiles) {
    WaveFile wave;
    EXPECT_EQ(EC_FILE_NOT_FOUND, wave.LoadFromFile(folder.Path("missing.wav"), -1, true));
    EXPECT_EQ(AUDIO_FILE_NOT_FOUND, wave.GetLastError());

    testing::WriteBytes(folder.Path("empty.wav"), "");
    ExpectRefused(wave, folder.Path("empty.wav"), AUDIO_EMPTY);

    testing::WriteBytes(folder.Path("text.wav"), "These are the words of a song, not its sound.\n");
    Mp3File mp3;
    testing::WriteBytes(folder.Path("text.mp3"), "These are the words of a song, not its sound.\n");
    EXPECT_NE(EC_SUCCESS, wave.LoadFromFile(folder.Path("text.wav"), -1, true));
    EXPECT_NE(AUDIO_NO_ERROR, wave.GetLastError());
    EXPECT_NE(EC_SUCCESS, mp3.LoadFromFile(folder.Path("text.mp3"), -1, true));
    EXPECT_NE(AUDIO_NO_ERROR, mp3.GetLastError());

    EXPECT_EQ(EC_CANNOT_OPEN, wave.LoadFromFile(folder.Path(""), -1, true));  // a folder
}

TEST_F(RefusedFileTest, DamagedHeadersAndTruncatedData) {
    const std::string good = testing::ReadBytes(MakeWav(3.0));
    WaveFile wave;

    // Ten bytes of a RIFF header and nothing else.
    testing::WriteBytes(folder.Path("ten.wav"), good.substr(0, 10));
    EXPECT_NE(EC_SUCCESS, wave.LoadFromFile(folder.Path("ten.wav"), -1, true));
    EXPECT_NE(AUDIO_NO_ERROR, wave.GetLastError());

    // The header announces three seconds, the file holds one.
    testing::WriteBytes(folder.Path("cut.wav"), good.substr(0, 44 + kRate * 2));
    ExpectRefused(wave, folder.Path("cut.wav"), AUDIO_TRUNCATED);

    // A header with garbage in the format chunk.
    std::string broken = good;
    for (int i = 20; i < 36; ++i) broken[static_cast<std::size_t>(i)] = static_cast<char>(0xFF);
    testing::WriteBytes(folder.Path("broken.wav"), broken);
    EXPECT_NE(EC_SUCCESS, wave.LoadFromFile(folder.Path("broken.wav"), -1, true));
    EXPECT_NE(AUDIO_NO_ERROR, wave.GetLastError());
}

TEST_F(RefusedFileTest, TruncatedMp3) {
    const std::string mp3Path = folder.Path("whole.mp3");
    ASSERT_TRUE(testing::Encode(MakeWav(6.0), mp3Path, {"-c:a", "libmp3lame", "-b:a", "128k"}));
    const std::string whole = testing::ReadBytes(mp3Path);
    testing::WriteBytes(folder.Path("cut.mp3"), whole.substr(0, whole.size() / 3));
    Mp3File mp3;
    ExpectRefused(mp3, folder.Path("cut.mp3"), AUDIO_TRUNCATED);
}

// Without a frame count the length of a variable-rate MP3 is only a guess from its first
// frames' rate: such a file is read whole, not taken for a cut one.
TEST_F(RefusedFileTest, VariableRateMp3WithoutFrameCountIsAccepted) {
    // Quiet first (few bits per frame), then noise (many): a guess from the first frames
    // announces a song far longer than the file holds.
    std::vector<short> samples(static_cast<std::size_t>(2 * kRate), 0);
    unsigned seed = 99;
    for (int i = 0; i < 4 * kRate; ++i) {
        seed = seed * 1103515245u + 12345u;
        samples.push_back(static_cast<short>(static_cast<int>((seed >> 16) & 0x3FFF) - 0x2000));
    }
    const std::string wav = folder.Path("quiet-then-noise.wav");
    ASSERT_TRUE(testing::WriteWav(wav, samples, kRate, 1));
    const std::string mp3Path = folder.Path("vbr.mp3");
    ASSERT_TRUE(testing::Encode(wav, mp3Path, {"-c:a", "libmp3lame", "-q:a", "0", "-write_xing", "0"}));
    Mp3File mp3;
    ASSERT_EQ(EC_SUCCESS, mp3.LoadFromFile(mp3Path, -1, true)) << mp3.GetLastError();
    EXPECT_NEAR(6.0 * AudioFile::AnalysisSampleRate(), static_cast<double>(mp3.GetTrack(0)->GetSampleCount()),
                0.1 * AudioFile::AnalysisSampleRate());
}

TEST_F(RefusedFileTest, SongOfAnotherKindIsRefused) {
    const std::string mp3Path = folder.Path("song.mp3");
    ASSERT_TRUE(testing::Encode(MakeWav(), mp3Path, {"-c:a", "libmp3lame"}));
    WaveFile wave;
    ExpectRefused(wave, mp3Path, AUDIO_WRONG_KIND);
    Mp3File mp3;
    ExpectRefused(mp3, MakeWav(), AUDIO_WRONG_KIND);
}

TEST_F(RefusedFileTest, FileWithoutAudioStreamIsRefused) {
    const std::string videoOnly = folder.Path("video.wma");
    ASSERT_TRUE(testing::RunFfmpeg({"-f", "lavfi", "-i", "testsrc=duration=1:size=64x48:rate=5", "-c:v", "wmv2",
                                    "-f", "asf", videoOnly}));
    WmaFile wma;
    ExpectRefused(wma, videoOnly, AUDIO_NO_AUDIO_STREAM);
}

TEST_F(RefusedFileTest, RightsProtectedWmaIsRecognisedAndRefused) {
    const std::string wmaPath = folder.Path("song.wma");
    ASSERT_TRUE(testing::Encode(MakeWav(), wmaPath, {"-c:a", "wmav2"}));
    EXPECT_EQ(0, WmfFile::IsDRMProtected(wmaPath));
    EXPECT_EQ(0, WmfFile::IsDRMProtected(MakeWav()));
    EXPECT_EQ(0, WmfFile::IsDRMProtected(folder.Path("missing.wma")));

    // The same file with a (extended) content-encryption object put before its header's
    // children, as ASF writes them.
    const std::string encryptionObjects[] = {
        std::string("\xFB\xB3\x11\x22\x23\xBD\xD2\x11\xB4\xB7\x00\xA0\xC9\x55\xFC\x6E", 16),
        std::string("\x14\xE6\x8A\x29\x22\x26\x17\x4C\xB9\x35\xDA\xE0\x7E\xE9\x28\x9C", 16)};
    for (const std::string& guid : encryptionObjects) {
        std::string bytes = testing::ReadBytes(wmaPath);
        bytes.insert(30, guid + std::string("\x18\0\0\0\0\0\0\0", 8));
        auto addToField = [&bytes](std::size_t at, int width, std::uint64_t amount) {
            std::uint64_t value = 0;
            for (int i = width - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
            value += amount;
            for (int i = 0; i < width; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
        };
        addToField(16, 8, 24);  // header size
        addToField(24, 4, 1);   // number of header objects
        const std::string protectedPath = folder.Path("protected.wma");
        testing::WriteBytes(protectedPath, bytes);
        EXPECT_NE(0, WmfFile::IsDRMProtected(protectedPath));
        WmaFile wma;
        ExpectRefused(wma, protectedPath, AUDIO_DRM_PROTECTED);
    }
}

}  // namespace
}  // namespace sonora
