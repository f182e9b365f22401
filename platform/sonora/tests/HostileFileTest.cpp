// Small files built to make the readers hang or swell: each must be refused quickly and
// cheaply, with the detail a load-error message shows.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "SongFixtures.h"
#include "platform/avinput/tests/LargeSongFiles.h"
#include "platform/sonora/WavHeader.h"
#include "platform/sonora/Sonora.h"

namespace sonora {
namespace {

using testing::TempFolder;

void PutLittleEndian(std::string& bytes, std::uint64_t value, int width) {
    for (int i = 0; i < width; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A 78-byte ASF file: a header object declaring 0xFFFFFFFF children, a child of 24 bytes and
// one of 2^64 - 24 bytes, whose size wraps the walk's offset back to the first child.
std::string CyclingAsfHeader() {
    std::string bytes("\x30\x26\xB2\x75\x8E\x66\xCF\x11\xA6\xD9\x00\xAA\x00\x62\xCE\x6C", 16);
    PutLittleEndian(bytes, 78, 8);          // header size
    PutLittleEndian(bytes, 0xFFFFFFFFu, 4); // number of children
    bytes += std::string("\x01\x02", 2);    // reserved
    for (std::uint64_t size : {std::uint64_t{24}, ~std::uint64_t{0} - 23}) {
        bytes += std::string(16, '\x11');   // a child of no known kind
        PutLittleEndian(bytes, size, 8);
    }
    return bytes;
}

TEST(HostileFileTest, AsfHeaderWhoseObjectSizesCycleEndsTheProtectionCheck) {
    TempFolder folder;
    const std::string path = folder.Path("wrap.wma");
    ASSERT_TRUE(testing::WriteBytes(path, CyclingAsfHeader()));
    ASSERT_EQ(78u, testing::ReadBytes(path).size());
    // In a child process with a generous alarm: a walk that cycles never returns.
    EXPECT_EXIT(
        {
            alarm(60);
            WmaFile wma;
            const bool refused = wma.LoadFromFile(path, -1, true) != EC_SUCCESS && wma.GetTrackCount() == 0;
            std::_Exit(WmfFile::IsDRMProtected(path) == 0 && refused ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// A pipe nobody writes to, named as a song of each kind or as a CD image: opening it to read
// waits for a writer for ever (the rights check of a WMA song, the CD library's open of a cue
// sheet). Each load runs in a child whose watchdog alarm ends it only when the load waits.
template <class Kind>
std::unique_ptr<AudioFile> Make() {
    return std::make_unique<Kind>();
}

TEST(HostileFileTest, PipesAndFoldersAreRefusedWithoutWaiting) {
    TempFolder folder;
    struct Case {
        const char* name;
        bool pipe;  // else a folder
        std::unique_ptr<AudioFile> (*make)();
        const char* addressPrefix;  // the CD address of an image
        EAudioErrorCode detail;
    };
    const Case cases[] = {
        {"song.wav", true, &Make<WaveFile>, "", AUDIO_NOT_A_FILE},
        {"song.mp3", true, &Make<Mp3File>, "", AUDIO_NOT_A_FILE},
        {"song.wma", true, &Make<WmaFile>, "", AUDIO_NOT_A_FILE},
        {"disc.cue", true, &Make<CdFile>, "wmpcd://", AUDIO_NO_DISC},
        {"folder.wav", false, &Make<WaveFile>, "", AUDIO_NOT_A_FILE},
    };
    for (const Case& c : cases) {
        const std::string path = folder.Path(c.name);
        ASSERT_EQ(0, c.pipe ? mkfifo(path.c_str(), 0600) : mkdir(path.c_str(), 0700)) << c.name;
        const std::string address = c.addressPrefix + path + (*c.addressPrefix ? "/1" : "");
        EXPECT_EXIT(
            {
                alarm(10);
                const std::unique_ptr<AudioFile> file = c.make();
                const bool refused = file->LoadFromFile(address, -1, true) == EC_CANNOT_OPEN &&
                                     file->GetLastError() == c.detail && WmfFile::IsDRMProtected(path) == 0;
                std::_Exit(refused ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "")
            << c.name;
    }
}

// A 76-byte WAV: 8-bit mono PCM at the given rate with 32 bytes of samples.
std::string TinyWav(std::uint32_t rate, std::size_t sampleBytes = 32) {
    std::string bytes = "RIFF";
    PutLittleEndian(bytes, 36 + sampleBytes, 4);
    bytes += "WAVEfmt ";
    PutLittleEndian(bytes, 16, 4);
    PutLittleEndian(bytes, 1, 2);    // PCM
    PutLittleEndian(bytes, 1, 2);    // mono
    PutLittleEndian(bytes, rate, 4);
    PutLittleEndian(bytes, rate, 4); // bytes per second
    PutLittleEndian(bytes, 1, 2);    // block align
    PutLittleEndian(bytes, 8, 2);    // bits per sample
    bytes += "data";
    PutLittleEndian(bytes, sampleBytes, 4);
    for (std::size_t i = 0; i < sampleBytes; ++i) bytes += static_cast<char>(i % 2 ? 0x90 : 0x70);
    return bytes;
}

TEST(HostileFileTest, SampleRatesNoRecordingUsesAreRefusedInBothForms) {
    struct Case {
        std::uint32_t rate;
        bool accepted;
    };
    const Case cases[] = {
        {1, false},                                        // 16 KB would become an 8000 s song
        {3999, false},
        {static_cast<std::uint32_t>(AudioFile::MinimumSampleRate()), true},
        {44100, true},
        {static_cast<std::uint32_t>(AudioFile::MaximumSampleRate()), true},
        {768001, false},
        {400000000, false},                                // the resampler would swell past 1 GB
    };
    TempFolder folder;
    const std::string path = folder.Path("rate.wav");
    for (const Case& c : cases) {
        ASSERT_TRUE(testing::WriteBytes(path, TinyWav(c.rate, c.accepted ? 8000 : 16384)));
        for (bool forAnalysis : {true, false}) {
            WaveFile wave;
            const EErrorCode result = wave.LoadFromFile(path, -1, forAnalysis);
            if (c.accepted) {
                EXPECT_EQ(EC_SUCCESS, result) << c.rate << " Hz, detail " << wave.GetLastError();
            } else {
                EXPECT_EQ(EC_WRONG_HEADER, result) << c.rate << " Hz";
                EXPECT_EQ(AUDIO_BAD_SAMPLE_RATE, wave.GetLastError()) << c.rate << " Hz";
                EXPECT_EQ(0, wave.GetTrackCount());
            }
        }
    }
}

// 256 MB that take no room on disk, named .mp3: zeros, or 100 frames of sound and then zeros.
// FFmpeg's parser keeps what it reads until it finds a frame, so an unbounded read took the
// whole file into memory; the load now stops within a few times 16 MB.
TEST(HostileFileTest, LargeFilesWithoutMp3FramesCostABoundedRead) {
    using namespace avinput::testing;
    if (!CountOfBytesRead()) GTEST_SKIP() << kBytesReadNotCounted;
    constexpr std::uint64_t kFileBytes = std::uint64_t{256} << 20;
    constexpr std::uint64_t kBoundedRead = std::uint64_t{64} << 20;
    struct Case {
        const char* what;
        std::string head;
        EErrorCode result;
        EAudioErrorCode detail;
    };
    const Case cases[] = {
        {"zeros", "", EC_WRONG_HEADER, AUDIO_NO_AUDIO_STREAM},
        {"sound, then zeros", SilentMp3Frames(100), EC_SUCCESS, AUDIO_NO_ERROR},
    };
    TempFolder folder;
    const std::string path = folder.Path("large.mp3");
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteSparseFile(path, c.head, kFileBytes));
        const std::uint64_t before = BytesReadSoFar();
        Mp3File mp3;
        EXPECT_EQ(c.result, mp3.LoadFromFile(path, 6000, false)) << c.what;
        EXPECT_EQ(c.detail, mp3.GetLastError()) << c.what;
        EXPECT_LT(BytesReadSoFar() - before, kBoundedRead) << c.what;
        if (c.result == EC_SUCCESS) {
            EXPECT_EQ(100u * kMp3FrameSound, mp3.GetTrack(0)->GetSampleCount()) << c.what;
        }
    }
}

// WAV files that truly hold more sound than a load may build (sparse: silence that takes no
// room on disk) are refused from their header, before a sample is decoded.
TEST(HostileFileTest, SongsLargerThanALoadMayBuildAreRefusedBeforeDecoding) {
    using namespace avinput::testing;
    if (!CountOfBytesRead()) GTEST_SKIP() << kBytesReadNotCounted;
    struct Case {
        const char* what;
        int rate;
        int channels;
        std::uint64_t dataBytes;
        bool forAnalysis;
    };
    const std::uint64_t maximum = AudioFile::MaximumDecodedBytes();
    const Case cases[] = {
        {"one frame past the bound, CD quality", 44100, 2, maximum + 4, false},
        // 8000 Hz mono becomes 11025 Hz for the analysis: 780 MB of it pass the bound there.
        {"the analysis form of 8000 Hz mono", 8000, 1, 780000000, true},
    };
    TempFolder folder;
    const std::string path = folder.Path("long.wav");
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteSparseFile(path, WavHeader(c.rate, c.channels, static_cast<std::uint32_t>(c.dataBytes)),
                                    44 + c.dataBytes));
        const std::uint64_t before = BytesReadSoFar();
        WaveFile wave;
        EXPECT_EQ(EC_WRONG_HEADER, wave.LoadFromFile(path, c.forAnalysis ? -1 : 6000, c.forAnalysis)) << c.what;
        EXPECT_EQ(AUDIO_TOO_LONG, wave.GetLastError()) << c.what;
        EXPECT_LT(BytesReadSoFar() - before, std::uint64_t{1} << 20) << c.what;
    }
}

}  // namespace
}  // namespace sonora
