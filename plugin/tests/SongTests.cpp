// End to end on synthesised songs: a WAV, MP3 and WMA file of C major, silence and A minor
// gives those chords at the right times, within one analysis buffer.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "RecognitionFixtures.h"
#include "chords/core/ChordClass.h"
#include "platform/sonora/AudioFile.h"
#include "plugin/AudioAnalyzer.h"
#include "plugin/AudioFileFactory.h"
#include "plugin/ChordEvent.h"
#include "plugin/ChordTemplateBank.h"
#include "plugin/HarmonicAnalyzer.h"
#include "plugin/HarmonicPerformance.h"
#include "plugin/ProgressManager.h"

namespace {

double BufferSeconds()
{
    return static_cast<double>(sonora::AudioFile::AnalysisBufferLength()) / sonora::AudioFile::AnalysisSampleRate();
}

// The length of the whole number of buffers nearest to seconds.
double Buffers(double seconds)
{
    return std::round(seconds / BufferSeconds()) * BufferSeconds();
}

struct Expected
{
    unsigned ms;
    const char* name;  // "" for no chord
};

class SongTest : public ::testing::TestWithParam<const char*>
{
protected:
    void SetUp() override { fixtures::LoadTestLanguage(); }

    // C major (C4 E4 G4 with C3 below) for about 3 s, silence for about 2 s, A minor (A3 C4 E4,
    // A2) for about 3 s; each section a whole number of analysis buffers, so that no buffer
    // mixes a chord with the codec's noise in the silence after it.
    std::string MakeSong(const std::string& extension)
    {
        const std::string wave = folder_.Path("song.wav");
        EXPECT_TRUE(fixtures::WriteSong(wave, {{{48, 60, 64, 67}, Buffers(3.0)}, {{}, Buffers(2.0)}, {{45, 57, 60, 64}, Buffers(3.0)}}));
        if (extension == "wav")
            return wave;
        const std::string path = folder_.Path("song." + extension);
        EXPECT_TRUE(fixtures::Encode(wave, path, extension == "mp3" ? "libmp3lame" : "wmav2"))
            << "the ffmpeg program is needed to make the " << extension << " song";
        return path;
    }

    fixtures::TempFolder folder_;
    fixtures::TestServices services_{fixtures::AllRecognisedNames()};
};

} // namespace

TEST_P(SongTest, FindsCMajorSilenceAndAMinorAtTheirTimes)
{
    std::unique_ptr<sonora::AudioFile> file(AudioFileFactory::Instance()->Open(MakeSong(GetParam()), true));
    ASSERT_NE(file, nullptr);
    std::unique_ptr<HarmonicPerformance> track(AudioAnalyzer::Instance()->Analyse(file.get()));
    ASSERT_NE(track, nullptr);

    const auto ms = [](double seconds) { return static_cast<unsigned>(seconds * 1000); };
    const Expected expected[] = {{0, "C"}, {ms(Buffers(3.0)), ""}, {ms(Buffers(3.0) + Buffers(2.0)), "Am"}};
    const auto& events = track->GetEvents();
    std::string found;
    for (Event* event : events)
    {
        const harmokit::ChordClass* chord = static_cast<ChordEvent*>(event)->GetChord();
        found += std::to_string(event->GetTimestamp()) + ":" + (chord ? chord->GetName() : "-") + " ";
    }
    ASSERT_EQ(events.size(), 3u) << found;

    const unsigned bufferMs =
        static_cast<unsigned>(1000.0 * sonora::AudioFile::AnalysisBufferLength() / sonora::AudioFile::AnalysisSampleRate()) + 1;
    for (std::size_t i = 0; i < 3; ++i)
    {
        const auto* event = static_cast<ChordEvent*>(events[i]);
        const long difference = static_cast<long>(event->GetTimestamp()) - static_cast<long>(expected[i].ms);
        EXPECT_LE(std::labs(difference), static_cast<long>(bufferMs)) << found;
        const std::string name = event->GetChord() != nullptr ? event->GetChord()->GetName() : "";
        EXPECT_EQ(name, expected[i].name) << found;
    }
    EXPECT_TRUE(ProgressManager::Instance()->GetTasks().empty());
    track->DeleteEvents();
}

INSTANTIATE_TEST_SUITE_P(Formats, SongTest, ::testing::Values("wav", "mp3", "wma"));

TEST(SongAnalysis, AFileWithoutATrackGivesAnEmptyTrack)
{
    std::unique_ptr<HarmonicPerformance> track(AudioAnalyzer::Instance()->Analyse(nullptr));
    ASSERT_NE(track, nullptr);
    EXPECT_TRUE(track->GetEvents().empty());
    EXPECT_TRUE(ProgressManager::Instance()->GetTasks().empty());
}

TEST(SongAnalysis, CancellingDuringTheChordChoiceGivesAnEmptyTrack)
{
    fixtures::LoadTestLanguage();
    fixtures::TempFolder folder;
    const std::string path = folder.Path("song.wav");
    ASSERT_TRUE(fixtures::WriteSong(path, {{{48, 60, 64, 67}, 4.0}}));
    std::unique_ptr<sonora::AudioFile> file(AudioFileFactory::Instance()->Open(path, true));
    ASSERT_NE(file, nullptr);

    fixtures::RecordingWindowFactory windows;
    ProgressManager::Instance()->Show("Processing song");
    fixtures::PumpHook pump([&] {
        // Press Cancel once the chord choice has begun.
        for (const ProgressTask& task : ProgressManager::Instance()->GetTasks())
            if (task.label == "Processing" && task.current == 2)
                windows.Log().cancel();
        return true;
    });
    std::unique_ptr<HarmonicPerformance> track(AudioAnalyzer::Instance()->Analyse(file.get()));
    ASSERT_NE(track, nullptr);
    EXPECT_TRUE(track->GetEvents().empty());
    EXPECT_TRUE(ProgressManager::Instance()->IsCancelled());
    EXPECT_TRUE(ProgressManager::Instance()->GetTasks().empty()) << "the Processing task is ended";
}
