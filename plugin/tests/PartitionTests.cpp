// Opening songs by kind, the load-error message, and cutting a track into partitions.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <filesystem>
#include <memory>
#include <typeinfo>

#include "RecognitionFixtures.h"
#include "language/Lexicant.h"
#include "platform/avinput/tests/LargeSongFiles.h"
#include "platform/sonora/Sonora.h"
#include "platform/sonora/WavHeader.h"
#include "platform/win/MessageBox.h"
#include "platform/win/MessagePump.h"
#include "plugin/AudioAnalyzer.h"
#include "plugin/AudioFileFactory.h"
#include "plugin/ProgressManager.h"

namespace {

class AudioFileFactoryTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // One song is written for the whole suite, and the tests open copies of it under the names
        // they need.
        folder_ = new fixtures::TempFolder();
        ASSERT_TRUE(fixtures::WriteSong(folder_->Path("song.wav"), {{{60, 64, 67}, 1.0}}));
    }
    static void TearDownTestSuite()
    {
        delete folder_;
        folder_ = nullptr;
    }
    // Loaded in every test, because the message box texts come from the language in use and one
    // test loads other language files.
    void SetUp() override { fixtures::LoadTestLanguage(); }

    // A copy of one of the songs under a new name.
    static std::string CopyAs(const std::string& source, const std::string& name)
    {
        const std::string path = folder_->Path(name);
        // overwrite_existing lets the same name be copied again without copy_file throwing.
        std::filesystem::copy_file(folder_->Path(source), path, std::filesystem::copy_options::overwrite_existing);
        return path;
    }

    static fixtures::TempFolder* folder_;
    // Holds the message boxes shown during one test. Each test gets a new fixture, so its list
    // starts empty.
    win::MessageBoxRecorder boxes_;
};

fixtures::TempFolder* AudioFileFactoryTest::folder_ = nullptr;

} // namespace

TEST_F(AudioFileFactoryTest, ChoosesTheKindByTheExtensionInCapitals)
{
    ASSERT_TRUE(fixtures::Encode(folder_->Path("song.wav"), folder_->Path("song.mp3"), "libmp3lame") &&
                fixtures::Encode(folder_->Path("song.wav"), folder_->Path("song.wma"), "wmav2"))
        << "the ffmpeg program is needed to make the MP3 and WMA songs";
    struct Case
    {
        const char* source;
        const char* name;
        const std::type_info& kind;
    };
    // Each source is copied under names whose extensions differ only in letter case, so the kind
    // must come from the extension regardless of case.
    const Case cases[] = {
        {"song.wav", "a.wav", typeid(sonora::WaveFile)}, {"song.wav", "b.WAV", typeid(sonora::WaveFile)},
        {"song.mp3", "c.Mp3", typeid(sonora::Mp3File)},  {"song.mp3", "d.mp3", typeid(sonora::Mp3File)},
        {"song.wma", "e.wma", typeid(sonora::WmaFile)},  {"song.wma", "f.WmA", typeid(sonora::WmaFile)},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<sonora::AudioFile> file(AudioFileFactory::Instance()->Open(CopyAs(c.source, c.name), true));
        ASSERT_NE(file, nullptr) << c.name;
        EXPECT_EQ(typeid(*file), c.kind) << c.name;
        EXPECT_EQ(file->GetTrackCount(), 1) << "the analysis form mixes the channels into one track";
    }
    // Successful opens show no message box.
    EXPECT_TRUE(boxes_.Calls().empty());
}

TEST_F(AudioFileFactoryTest, RefusesAsfAndUnknownExtensionsWithTheirTexts)
{
    struct Case
    {
        const char* name;
        const char* text;
    };
    // Both spellings of .asf get the ASF text. A name with no extension or an extension not
    // handled gets "Unknown format".
    const Case cases[] = {{"x.asf", "No ASF"}, {"x.ASF", "No ASF"}, {"x.txt", "Unknown format"},
                          {"noextension", "Unknown format"}, {"x.ogg", "Unknown format"}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(AudioFileFactory::Instance()->Open(CopyAs("song.wav", c.name), true), nullptr) << c.name;
        ASSERT_FALSE(boxes_.Calls().empty());
        EXPECT_EQ(boxes_.Calls().back().text, c.text) << c.name;
        EXPECT_EQ(boxes_.Calls().back().caption, "Velorin Title");
        EXPECT_EQ(boxes_.Calls().back().style, static_cast<unsigned>(win::MB_OK));
    }
    // Exactly one box per refused case, five cases in all.
    EXPECT_EQ(boxes_.Calls().size(), 5u);
}

TEST_F(AudioFileFactoryTest, ComposesTheLoadErrorMessageExactly)
{
    const std::string path = folder_->Path("missing.wav");
    EXPECT_EQ(AudioFileFactory::Instance()->Open(path, true), nullptr);
    ASSERT_EQ(boxes_.Calls().size(), 1u);
    // The expected text joins the two codes with a slash after the fixed wording.
    const std::string expected = "Cannot load\"" + path + "\".\n\nReason: no such file code " +
                                 std::to_string(sonora::EC_FILE_NOT_FOUND) + "/" +
                                 std::to_string(sonora::AUDIO_FILE_NOT_FOUND);
    EXPECT_EQ(boxes_.Calls()[0].text, expected);
    EXPECT_EQ(boxes_.Calls()[0].caption, "Velorin Title");
    EXPECT_EQ(boxes_.Calls()[0].style, static_cast<unsigned>(win::MB_OK));
}

TEST_F(AudioFileFactoryTest, ADamagedSongIsRefusedWithItsResultAndDetail)
{
    const std::string path = folder_->Path("damaged.wav");
    {
        std::ofstream file(path, std::ios::binary);
        // The file ends ten bytes in, inside the RIFF header, so reading it must fail.
        const char header[] = {'R', 'I', 'F', 'F', 0x10, 0, 0, 0, 'W', 'A'};  // ten bytes, then nothing
        file.write(header, sizeof header);
    }
    EXPECT_EQ(AudioFileFactory::Instance()->Open(path, true), nullptr);
    ASSERT_EQ(boxes_.Calls().size(), 1u);
    // rfind from position 0 checks only the prefix, because the reason words after "error " are
    // not fixed here.
    EXPECT_EQ(boxes_.Calls()[0].text.rfind("Cannot load\"" + path + "\".\n\nReason: error ", 0), 0u)
        << boxes_.Calls()[0].text;
    EXPECT_EQ(boxes_.Calls()[0].text.find("error 1/"), std::string::npos) << "a failure is not reported as success";
}

// The refusals met in use say their reason in words in both shipped languages, before both
// codes: each said "The file could not be read." (2 GB of zeros named .mp3, a song too long to
// analyse, a WAV whose header claims ten times its data). Files that take no room on disk.
TEST_F(AudioFileFactoryTest, ARefusalSaysItsReasonInWordsInBothLanguages)
{
    using avinput::testing::WriteSparseFile;
    // Bytes in one second of 44100 Hz stereo at four bytes per frame.
    constexpr std::uint32_t kSecond = 44100u * 4;
    constexpr std::uint32_t kThirteenHours = 780000000;  // 8000 Hz mono, past the bound once at 11025 Hz
    struct Case
    {
        const char* name;
        std::string head;
        std::uint64_t bytes;
        int result;
        int detail;
        const char* english;
        const char* portuguese;
    };
    // An empty head leaves the whole sparse file as zeros. For cut.wav, the header claims ten
    // seconds but the file holds one.
    const Case cases[] = {
        // Past the 16 MB the stream probe may read, as 2 GB of zeros are.
        {"zeros.mp3", "", 17u << 20, sonora::EC_WRONG_HEADER, sonora::AUDIO_NO_AUDIO_STREAM, "No sound was found",
         "Nenhum som"},
        {"long.wav", sonora::WavHeader(8000, 1, kThirteenHours), 44u + kThirteenHours, sonora::EC_WRONG_HEADER,
         sonora::AUDIO_TOO_LONG, "too long", "longa demais"},
        {"cut.wav", sonora::WavHeader(44100, 2, 10 * kSecond), 44u + kSecond, sonora::EC_EXCEPTION,
         sonora::AUDIO_TRUNCATED, "shorter than its header", "menor do que"},
    };
    // Pairs each language file with its code prefix. The member pointer picks that language's
    // expected words from the case.
    const struct
    {
        const char* file;
        const char* code;
        const char* Case::*words;
    } languages[] = {{"Language.idm", " Error code ", &Case::english},
                     {"Language-pt_BR.idm", " Código de erro ", &Case::portuguese}};
    for (const Case& c : cases)
    {
        const std::string path = folder_->Path(c.name);
        ASSERT_TRUE(WriteSparseFile(path, c.head, c.bytes)) << c.name;
        for (const auto& language : languages)
        {
            // The language is loaded before the open, so the box is composed in it. A new recorder
            // per pass starts the box count at zero.
            ASSERT_TRUE(Lexicant::GetInstance()->LoadLanguageFile(std::string(VELORIN_BIN_DIR "/") + language.file));
            win::MessageBoxRecorder boxes;
            EXPECT_EQ(AudioFileFactory::Instance()->Open(path, true), nullptr) << c.name;
            ASSERT_EQ(boxes.Calls().size(), 1u) << c.name;
            const std::string& text = boxes.Calls()[0].text;
            const std::string codes = language.code + std::to_string(c.result) + "/" + std::to_string(c.detail);
            EXPECT_NE(text.find(c.*language.words), std::string::npos) << text;
            // The codes must end the text: their last occurrence starts exactly codes.size() bytes
            // before the end.
            EXPECT_EQ(text.rfind(codes), text.size() - codes.size()) << text;
        }
    }
}

// A pipe nobody writes to, named as a song: the rights check of a WMA song waited in its open
// for ever. Each open runs in a child whose watchdog alarm ends it only when the open waits.
TEST_F(AudioFileFactoryTest, APipeNamedAsASongIsRefusedAtOnce)
{
    for (const char* name : {"pipe.wma", "pipe.mp3"})
    {
        const std::string path = folder_->Path(name);
        // A FIFO with no writer; opening it for reading would block.
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        // EXPECT_EXIT runs the body in a child process. If the open blocks, alarm(10) ends the
        // child by signal, which fails ExitedWithCode(0). std::_Exit skips destructors, so the
        // exit code carries only the result.
        EXPECT_EXIT(
            {
                alarm(10);
                const bool refused = AudioFileFactory::Instance()->Open(path, true) == nullptr &&
                                     boxes_.Calls().size() == 1u &&
                                     boxes_.Calls()[0].text.find(" code -4/21") != std::string::npos;
                std::_Exit(refused ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "")
            << name;
    }
}

TEST_F(AudioFileFactoryTest, ACdAddressOpensAsACdTrackWithoutAFile)
{
    // No such image exists: the CD reader (not the file kinds) reports why, with a CD detail.
    EXPECT_EQ(AudioFileFactory::Instance()->Open(folder_->Path("wmpcd://nosuchimage.cue/1.wav"), true), nullptr);
    ASSERT_EQ(boxes_.Calls().size(), 1u);
    const std::string& text = boxes_.Calls()[0].text;
    // The detail is the text after the last slash, and stoi reads its leading number.
    const std::string detail = text.substr(text.rfind('/') + 1);
    const int code = std::stoi(detail);
    // The detail must lie in the range bounded by AUDIO_BAD_ADDRESS and AUDIO_READ_FAILED.
    EXPECT_GE(code, sonora::AUDIO_BAD_ADDRESS) << text;
    EXPECT_LE(code, sonora::AUDIO_READ_FAILED) << text;
}

namespace {

// At this rate, a buffer of kBuffer samples lasts 2048*1000/11025 = 185 ms after integer division.
constexpr int kRate = 11025;
constexpr int kBuffer = 2048;

// A track of buffers, each a C major triad, silence, or a few samples only.
enum class Kind { Triad, Silence, Tiny };

std::unique_ptr<sonora::AudioTrack> MakeTrack(std::initializer_list<Kind> buffers)
{
    auto track = std::make_unique<sonora::AudioTrack>(sonora::AudioInfo(kRate, 16), kBuffer);
    long sample = 0;
    for (Kind kind : buffers)
    {
        // A Tiny buffer holds 10 samples, and the test below expects its partition to be silent.
        const int count = kind == Kind::Tiny ? 10 : kBuffer;
        std::vector<short> samples(static_cast<std::size_t>(count), 0);
        if (kind != Kind::Silence)
            for (int i = 0; i < count; ++i, ++sample)
            {
                double value = 0.0;
                // The frequencies of C4, E4 and G4.
                for (double f : {261.63, 329.63, 392.00})
                    value += std::sin(2 * M_PI * f * sample / kRate);
                // The sum of three sines stays within ±3, so samples reach at most 24000, inside
                // the range of short.
                samples[static_cast<std::size_t>(i)] = static_cast<short>(8000 * value);
            }
        track->AppendSamples(samples.data(), samples.size());
    }
    track->FinishLoading();
    return track;
}

class BuildPartitionsTest : public ::testing::Test
{
protected:
    void SetUp() override { fixtures::LoadTestLanguage(); }
    PartitionList partitions_;
};

} // namespace

TEST_F(BuildPartitionsTest, MakesOnePartitionPerBufferInTimeOrder)
{
    auto track = MakeTrack({Kind::Triad, Kind::Silence, Kind::Triad, Kind::Tiny});
    // BuildPartitions returns 1 on success and 0 when cancelled, as the tests below expect.
    ASSERT_EQ(AudioAnalyzer::Instance()->BuildPartitions(partitions_, track.get()), 1);
    ASSERT_EQ(partitions_.size(), 4u);
    const std::int64_t bufferMs = kBuffer * 1000 / kRate;  // 185 ms
    const bool silent[] = {false, true, false, true};
    for (std::size_t i = 0; i < 4; ++i)
    {
        // Computed from i*kBuffer rather than i*185, so rounding does not build up. For i = 3,
        // this gives 6144000/11025 = 557, not 555.
        const std::int64_t start = static_cast<std::int64_t>(i) * kBuffer * 1000 / kRate;
        EXPECT_EQ(partitions_[i]->GetStart(), start) << i;
        EXPECT_EQ(partitions_[i]->GetEnd(), start + bufferMs) << i;
        EXPECT_EQ(partitions_[i]->IsSilent(), silent[i]) << i;
    }
    const sonora::PitchClassProfile& profile = *partitions_[0]->GetProfile();
    EXPECT_DOUBLE_EQ(*std::max_element(profile.begin(), profile.end()), sonora::PitchClassProfile::NormalizedPeak());
    const std::vector<std::pair<double, int>> strongest = profile.GetSortedValueIndexes();
    std::vector<int> top = {strongest[0].second, strongest[1].second, strongest[2].second};
    std::sort(top.begin(), top.end());
    EXPECT_EQ(top, (std::vector<int>{0, 4, 7})) << "C, E and G lead the profile of a C major triad";
    // No progress task is left once the partitions are built.
    EXPECT_TRUE(ProgressManager::Instance()->GetTasks().empty());
}

TEST_F(BuildPartitionsTest, ATrackWithoutBuffersGivesAnEmptyListAndSuccess)
{
    sonora::AudioTrack track(sonora::AudioInfo(kRate, 16), kBuffer);
    // A partition placed in the list beforehand must be gone afterwards.
    partitions_.push_back(fixtures::Silent(0));  // emptied first
    EXPECT_EQ(AudioAnalyzer::Instance()->BuildPartitions(partitions_, &track), 1);
    EXPECT_TRUE(partitions_.empty());
    EXPECT_TRUE(ProgressManager::Instance()->GetTasks().empty());
}

TEST_F(BuildPartitionsTest, AnEmptyFirstBufferMakesEveryPartitionStartAtZeroAndLastNothing)
{
    auto track = MakeTrack({Kind::Triad, Kind::Triad, Kind::Triad});
    // With the first buffer emptied, every partition is expected to start and end at 0.
    track->GetBuffer(0).clear();
    ASSERT_EQ(AudioAnalyzer::Instance()->BuildPartitions(partitions_, track.get()), 1);
    ASSERT_EQ(partitions_.size(), 3u);
    for (const auto& partition : partitions_)
    {
        EXPECT_EQ(partition->GetStart(), 0);
        EXPECT_EQ(partition->GetEnd(), 0);
    }
    EXPECT_TRUE(partitions_[0]->IsSilent()) << "an empty buffer has no profile";
}

TEST_F(BuildPartitionsTest, CancellingAtTheFirstStepLeavesNoPartitionAndNoTask)
{
    fixtures::RecordingWindowFactory windows;
    // A window has to be shown for the factory to record one whose cancel the hook can press.
    ProgressManager::Instance()->Show("Processing");
    int pumped = 0;
    fixtures::PumpHook pump([&] {
        // The user presses Cancel while the first buffer is being cut.
        if (++pumped == 2)
            windows.Log().cancel();
        return true;
    });
    auto track = MakeTrack({Kind::Triad, Kind::Triad, Kind::Triad});
    // Cancelling makes BuildPartitions return 0.
    EXPECT_EQ(AudioAnalyzer::Instance()->BuildPartitions(partitions_, track.get()), 0);
    EXPECT_TRUE(partitions_.empty());
    EXPECT_TRUE(ProgressManager::Instance()->GetTasks().empty()) << "the Buffering task is ended";
    EXPECT_EQ(pumped, 2) << "one message for BeginTask, one for the first Step";
}

TEST_F(BuildPartitionsTest, ANullTrackGivesAnEmptyList)
{
    // A null track counts as success with no partitions.
    EXPECT_EQ(AudioAnalyzer::Instance()->BuildPartitions(partitions_, nullptr), 1);
    EXPECT_TRUE(partitions_.empty());
}
