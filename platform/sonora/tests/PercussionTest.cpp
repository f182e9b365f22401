// The percussive share and the timbre's richness of recordings made in code, and the harmonic
// model they choose.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <set>

#include "SongFixtures.h"
#include "platform/sonora/PercussionEstimator.h"
#include "platform/sonora/Sonora.h"
#include "platform/sonora/TimbreEstimator.h"

namespace sonora {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kRate = 44100;
constexpr double kSeconds = 8.0;

using Samples = std::vector<double>;

Samples Silence() {
    return Samples(static_cast<std::size_t>(kSeconds * kRate), 0.0);
}

// Notes with partials decaying by partialDecay, struck every `every` seconds (rising in 5 ms)
// and fading with the time constant `fade`; held without a break when `every` is 0.
void AddChord(Samples& samples, const std::vector<int>& notes, double amplitude, double partialDecay, double every = 0.0,
              double fade = 0.0) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double sinceStroke = every > 0.0 ? std::fmod(t, every) : 0.0;
        const double envelope = every > 0.0 ? std::min(1.0, sinceStroke / 0.005) * std::exp(-sinceStroke / fade) : 1.0;
        for (int note : notes) {
            double partialAmplitude = amplitude * envelope;
            for (int partial = 1; partial <= 8; ++partial, partialAmplitude *= partialDecay)
                samples[i] += partialAmplitude * std::sin(2.0 * kPi * testing::NoteFrequency(note) * partial * t);
        }
    }
}

// A rock beat at 120 BPM: kick (a falling thump) on one and three, snare (a noise burst) on two
// and four, a short noise tick (hi-hat) on every eighth.
void AddKit(Samples& samples, double amplitude) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> noise(-1.0, 1.0);
    const double beat = 0.5;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const int beatIndex = static_cast<int>(t / beat);
        const double sinceBeat = t - beatIndex * beat;
        const double sinceEighth = std::fmod(t, beat / 2);
        double value = 0.3 * noise(random) * std::exp(-sinceEighth / 0.02);
        if (beatIndex % 2 == 0)
            value += std::sin(2.0 * kPi * (50.0 + 100.0 * std::exp(-sinceBeat / 0.03)) * sinceBeat) * std::exp(-sinceBeat / 0.12);
        else
            value += noise(random) * std::exp(-sinceBeat / 0.15);
        samples[i] += amplitude * value;
    }
}

// An overdriven guitar: the samples clipped hard at a level, which gives every note partials far
// up and its notes' sums and differences besides.
void Clip(Samples& samples, double level) {
    for (double& sample : samples) sample = std::max(-level, std::min(level, sample));
}

std::unique_ptr<WaveFile> LoadForAnalysis(const Samples& samples, testing::TempFolder& folder) {
    std::vector<short> pcm(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) pcm[i] = static_cast<short>(std::lround(std::max(-32767.0, std::min(32767.0, samples[i]))));
    const std::string path = folder.Path("song.wav");
    EXPECT_TRUE(testing::WriteWav(path, pcm, kRate, 1));
    auto file = std::make_unique<WaveFile>();
    EXPECT_EQ(EC_SUCCESS, file->LoadFromFile(path, -1, true));
    return file;
}

// A recording made in code, and what the two per-recording measures must tell of it.
struct RecordingCase {
    const char* name;
    std::function<void(Samples&)> render;
    // Empty where the measure is not judged: a kit alone has no partials to be rich in, and a
    // clipped chord's sums and differences read as percussive too (the benchmark's overdriven
    // guitars all come with drums).
    std::optional<bool> kit;   // drums play
    std::optional<bool> rich;  // partials reach far up: decaying slowly, or clipped
};

void PrintTo(const RecordingCase& recording, std::ostream* out) {
    *out << recording.name;
}

class RecordingTest : public ::testing::TestWithParam<RecordingCase> {};

TEST_P(RecordingTest, KitAndRichTimbreAreFoundOnlyWhereTheyPlay) {
    testing::TempFolder folder;
    Samples samples = Silence();
    GetParam().render(samples);
    const std::unique_ptr<WaveFile> file = LoadForAnalysis(samples, folder);
    ASSERT_EQ(1, file->GetTrackCount());
    const AudioTrack& track = *file->GetTrack(0);
    if (GetParam().kit) {
        EXPECT_EQ(*GetParam().kit, PercussionEstimator::HasKit(track.GetPercussiveShare())) << track.GetPercussiveShare();
    }
    if (GetParam().rich) {
        EXPECT_EQ(*GetParam().rich, TimbreEstimator::IsRich(track.GetTimbreRichness())) << track.GetTimbreRichness();
    }
    for (int index : {0, track.GetBufferCount() - 1}) {
        EXPECT_EQ(track.GetPercussiveShare(), track.GetBuffer(index).GetPercussiveShare());
        EXPECT_EQ(track.GetTimbreRichness(), track.GetBuffer(index).GetTimbreRichness());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Recordings, RecordingTest,
    ::testing::Values(RecordingCase{"HeldChord", [](Samples& s) { AddChord(s, {48, 60, 64, 67}, 2000.0, 0.6); }, false, false},
                      // Struck every half second like a piano's oom-pah: attacks, but no drum.
                      RecordingCase{"StruckChord", [](Samples& s) { AddChord(s, {48, 60, 64, 67}, 3000.0, 0.6, 0.5, 0.6); }, false, false},
                      RecordingCase{"BrightChord", [](Samples& s) { AddChord(s, {48, 60, 64, 67}, 2000.0, 0.85); }, false, true},
                      RecordingCase{"ChordOverKit",
                                    [](Samples& s) {
                                        AddChord(s, {48, 60, 64, 67}, 400.0, 0.6);
                                        AddKit(s, 8000.0);
                                    },
                                    true, false},
                      RecordingCase{"KitAlone", [](Samples& s) { AddKit(s, 6000.0); }, true, std::nullopt},
                      RecordingCase{"OverdrivenChord",
                                    [](Samples& s) {
                                        AddChord(s, {45, 52, 57, 60, 64}, 3000.0, 0.6);
                                        Clip(s, 1000.0);
                                    },
                                    std::nullopt, true},
                      RecordingCase{"OverdrivenChordOverKit",
                                    [](Samples& s) {
                                        AddChord(s, {45, 52, 57, 60, 64}, 3000.0, 0.6);
                                        Clip(s, 1000.0);
                                        AddKit(s, 3000.0);
                                    },
                                    true, true},
                      RecordingCase{"Silence", [](Samples&) {}, false, false}),
    [](const ::testing::TestParamInfo<RecordingCase>& info) { return std::string(info.param.name); });

using testing::StrongestBins;

// A bright C major chord (partials decaying by 0.8) over a kit: read with slowly decaying
// partials, it stays C, E, G, and the 3rd partials of its fifth and third (D and B, a ninth and
// a major seventh) weigh less than in the model for recordings without drums.
TEST(PercussionTest, ChordOverKitIsReadWithSlowlyDecayingPartials) {
    testing::TempFolder folder;
    Samples samples = Silence();
    AddChord(samples, {48, 55, 60, 64, 67}, 400.0, 0.8);
    AddKit(samples, 8000.0);
    auto file = LoadForAnalysis(samples, folder);
    AudioTrack& track = *file->GetTrack(0);
    ASSERT_TRUE(PercussionEstimator::HasKit(track.GetPercussiveShare())) << track.GetPercussiveShare();
    AudioBuffer buffer = track.GetBuffer(4);
    AudioTool::Instance()->ApplyWindowing(buffer, WINDOW_HANN);
    std::unique_ptr<PitchClassProfile> slow(AudioTool::Instance()->CreatePitchClassProfile(buffer));
    buffer.SetPercussiveShare(0.0);
    std::unique_ptr<PitchClassProfile> fast(AudioTool::Instance()->CreatePitchClassProfile(buffer));
    ASSERT_TRUE(slow && fast);
    EXPECT_EQ((std::set<int>{0, 4, 7}), StrongestBins(*slow, 3));
    EXPECT_LT((*slow)[2], (*fast)[2]);    // D, the fifth's 3rd partial (a ninth)
    EXPECT_LT((*slow)[11], (*fast)[11]);  // B, the third's 3rd partial (a major seventh)
}

// An overdriven C major chord over a kit: read with partials that hardly decay it is C, E, G and
// nothing else, where the kit's model takes the clipping's partials far up for an added A.
TEST(PercussionTest, OverdrivenChordOverKitIsReadWithPartialsThatHardlyDecay) {
    testing::TempFolder folder;
    Samples samples = Silence();
    AddChord(samples, {48, 55, 60, 64, 67}, 3000.0, 0.6);
    Clip(samples, 1000.0);
    AddKit(samples, 3000.0);
    auto file = LoadForAnalysis(samples, folder);
    AudioTrack& track = *file->GetTrack(0);
    ASSERT_TRUE(PercussionEstimator::HasKit(track.GetPercussiveShare())) << track.GetPercussiveShare();
    ASSERT_TRUE(TimbreEstimator::IsRich(track.GetTimbreRichness())) << track.GetTimbreRichness();
    AudioBuffer buffer = track.GetBuffer(4);
    AudioTool::Instance()->ApplyWindowing(buffer, WINDOW_HANN);
    std::unique_ptr<PitchClassProfile> rich(AudioTool::Instance()->CreatePitchClassProfile(buffer));
    buffer.SetTimbreRichness(0.0);
    std::unique_ptr<PitchClassProfile> kit(AudioTool::Instance()->CreatePitchClassProfile(buffer));
    ASSERT_TRUE(rich && kit);
    const std::set<int> chord{0, 4, 7};
    EXPECT_EQ(chord, StrongestBins(*rich, 3));
    for (int pitchClass = 0; pitchClass < 12; ++pitchClass) {
        if (chord.count(pitchClass) == 0) {
            EXPECT_EQ(0.0, (*rich)[static_cast<std::size_t>(pitchClass)]) << pitchClass;
        }
    }
    EXPECT_GT((*kit)[9], 0.0);  // A, an added sixth
}

}  // namespace
}  // namespace sonora
