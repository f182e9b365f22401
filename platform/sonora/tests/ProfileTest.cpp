// Pitch-class profiles of synthetic chords, with and without a tuning offset.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <set>

#include "SongFixtures.h"
#include "platform/sonora/Sonora.h"

namespace sonora {
namespace {

using testing::StrongestBins;

std::unique_ptr<PitchClassProfile> ProfileOf(const std::vector<short>& samples, int rate, double tuningCents,
                                             double percussiveShare = 0.0) {
    AudioBuffer buffer(rate, tuningCents);
    buffer.assign(samples.begin(), samples.end());
    buffer.SetPercussiveShare(percussiveShare);
    AudioTool::Instance()->ApplyWindowing(buffer, WINDOW_HANN);
    return std::unique_ptr<PitchClassProfile>(AudioTool::Instance()->CreatePitchClassProfile(buffer));
}

// The profile of the first analysis buffer of tones sounding together, in a recording with
// this percussive share.
std::unique_ptr<PitchClassProfile> ProfileOfTones(const std::vector<testing::Tone>& tones, double percussiveShare = 0.0) {
    const int rate = AudioFile::AnalysisSampleRate();
    const auto samples = testing::RenderTones(tones, 0.4, rate);
    std::vector<short> buffer(samples.begin(), samples.begin() + AudioFile::AnalysisBufferLength());
    return ProfileOf(buffer, rate, 0.0, percussiveShare);
}

constexpr double kDrummedShare = 0.3;  // a recording with a drum kit

struct TriadCase {
    const char* name;
    std::vector<int> notes;  // MIDI
    std::set<int> pitchClasses;
};

void PrintTo(const TriadCase& triad, std::ostream* out) {
    *out << triad.name;
}

class TriadProfileTest : public ::testing::TestWithParam<TriadCase> {};

TEST_P(TriadProfileTest, ChordNotesAreTheStrongestBins) {
    auto profile = ProfileOfTones(testing::Chord(GetParam().notes, 3000.0));
    ASSERT_TRUE(profile);
    EXPECT_EQ(GetParam().pitchClasses, StrongestBins(*profile, GetParam().pitchClasses.size()));
}

INSTANTIATE_TEST_SUITE_P(Chords, TriadProfileTest,
                         ::testing::Values(TriadCase{"CMajor", {48, 60, 64, 67}, {0, 4, 7}},
                                           TriadCase{"AMinor", {57, 60, 64, 69}, {9, 0, 4}},
                                           TriadCase{"FSharpMajorHigh", {66, 70, 73}, {6, 10, 1}},
                                           TriadCase{"G7", {43, 59, 62, 65, 67}, {7, 11, 2, 5}},
                                           TriadCase{"CMajorOverE", {40, 60, 64, 67}, {0, 4, 7}}),
                         [](const ::testing::TestParamInfo<TriadCase>& info) { return std::string(info.param.name); });

// Rootless voicings: the chord's root sounds only in the bass, softer than the chord. It must
// be among the three strongest bins, the only ones a chord is named from, or the chord is heard
// as its relative triad.
struct VoicingOverBass {
    const char* name;
    int bass;                // MIDI, the root
    std::vector<int> chord;  // MIDI, without the root
};

void PrintTo(const VoicingOverBass& chord, std::ostream* out) {
    *out << chord.name;
}

class RootlessProfileTest : public ::testing::TestWithParam<VoicingOverBass> {};

TEST_P(RootlessProfileTest, BassRootIsAmongTheThreeStrongestBins) {
    std::vector<testing::Tone> tones = testing::Chord(GetParam().chord, 3000.0);
    tones.push_back({testing::NoteFrequency(GetParam().bass), 2000.0});
    auto profile = ProfileOfTones(tones);
    ASSERT_TRUE(profile);
    const int root = GetParam().bass % 12;
    EXPECT_EQ(1u, StrongestBins(*profile, 3).count(root));
    std::set<int> voiced{root};
    for (int note : GetParam().chord) voiced.insert(note % 12);
    EXPECT_EQ(voiced, StrongestBins(*profile, voiced.size()));
}

INSTANTIATE_TEST_SUITE_P(Chords, RootlessProfileTest,
                         ::testing::Values(VoicingOverBass{"FMinorSeventh", 41, {56, 60, 63}},
                                           VoicingOverBass{"GNinth", 43, {59, 62, 65, 69}},
                                           VoicingOverBass{"CMajorSeventh", 36, {52, 55, 59}},
                                           VoicingOverBass{"BHalfDiminished", 47, {62, 65, 69}}),
                         [](const ::testing::TestParamInfo<VoicingOverBass>& info) { return std::string(info.param.name); });

// Two low notes as loud as each other (a walking bass changing inside the buffer) name no root:
// neither is raised among the chord's bins.
TEST(ProfileTest, TwoEqualBassNotesRaiseNeither) {
    std::vector<testing::Tone> tones = testing::Chord({63, 67, 70}, 3000.0);
    for (int bass : {41, 45}) tones.push_back({testing::NoteFrequency(bass), 2000.0});
    auto profile = ProfileOfTones(tones);
    ASSERT_TRUE(profile);
    EXPECT_EQ((std::set<int>{3, 7, 10}), StrongestBins(*profile, 3));
}

// In a recording with a kit, a loud bass note (six times the rootless voicing above it, as a
// walking bass often is) smears into the notes a semitone either side of it, which a third of a
// second cannot resolve. The smear must not pose as chord notes: the four strongest bins are
// the bass note's and the voicing's.
class BassSmearProfileTest : public ::testing::TestWithParam<VoicingOverBass> {};

TEST_P(BassSmearProfileTest, LoudBassNoteNamesOnlyItself) {
    std::vector<testing::Tone> tones = testing::Chord(GetParam().chord, 1000.0);
    tones.push_back({testing::NoteFrequency(GetParam().bass), 6000.0});
    auto profile = ProfileOfTones(tones, kDrummedShare);
    ASSERT_TRUE(profile);
    std::set<int> voiced{GetParam().bass % 12};
    for (int note : GetParam().chord) voiced.insert(note % 12);
    EXPECT_EQ(voiced, StrongestBins(*profile, voiced.size()));
    for (int neighbour : {GetParam().bass + 1, GetParam().bass + 11})
        EXPECT_EQ(0.0, (*profile)[static_cast<std::size_t>(neighbour % 12)]) << neighbour % 12;
}

INSTANTIATE_TEST_SUITE_P(Chords, BassSmearProfileTest,
                         ::testing::Values(VoicingOverBass{"ASharpMinorSeventh", 34, {73, 77, 80}},
                                           VoicingOverBass{"DSharpMinorSeventh", 39, {78, 82, 85}},
                                           VoicingOverBass{"CMinorSeventh", 36, {75, 79, 82}}),
                         [](const ::testing::TestParamInfo<VoicingOverBass>& info) { return std::string(info.param.name); });

// Two bass notes a semitone apart and alike in loudness (a walking bass's chromatic approach
// inside one buffer) are both notes, not one the other's smear.
TEST(ProfileTest, SemitoneApartBassNotesOfLikeLoudnessBothCount) {
    std::vector<testing::Tone> tones = testing::Chord({63, 67, 70}, 3000.0);
    for (int bass : {35, 36}) tones.push_back({testing::NoteFrequency(bass), 3000.0});
    auto profile = ProfileOfTones(tones, kDrummedShare);
    ASSERT_TRUE(profile);
    EXPECT_GT((*profile)[11], 0.0);
    EXPECT_GT((*profile)[0], 0.0);
}

// A bass note below A1, the lowest transcribed note: its fundamental, unresolved, is taken by A1
// and its upper partials by its octave. Under a rootless voicing (C E♭ G over G#1: G#7M) the
// bass must count as G#, not A, or the chord is named from an A that does not sound. An A1
// bass itself stays A.
struct LowBassCase {
    const char* name;
    int bass;               // MIDI, with a strong fundamental, as a bass guitar's
    double secondPartial;   // share of the fundamental
    double percussiveShare;
};

void PrintTo(const LowBassCase& bass, std::ostream* out) {
    *out << bass.name;
}

class LowBassProfileTest : public ::testing::TestWithParam<LowBassCase> {};

TEST_P(LowBassProfileTest, BassBelowTheLowestNoteKeepsItsPitchClass) {
    std::vector<testing::Tone> tones = testing::Chord({60, 63, 67}, 1000.0);
    const double fundamental = testing::NoteFrequency(GetParam().bass);
    const double amplitude = 3000.0;
    for (int partial = 1; partial <= 3; ++partial)
        tones.push_back({partial * fundamental, amplitude * std::pow(GetParam().secondPartial, partial - 1)});
    const int rate = AudioFile::AnalysisSampleRate();
    const auto samples = testing::RenderTones(tones, 0.4, rate, 1);
    auto profile = ProfileOf(std::vector<short>(samples.begin(), samples.begin() + AudioFile::AnalysisBufferLength()), rate,
                             0.0, GetParam().percussiveShare);
    ASSERT_TRUE(profile);
    const int bass = GetParam().bass % 12;
    EXPECT_EQ((std::set<int>{bass, 0, 3, 7}), StrongestBins(*profile, 4));
    for (int other : {8, 9}) {
        if (other != bass) {
            EXPECT_EQ(0.0, (*profile)[static_cast<std::size_t>(other)]) << other;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Basses, LowBassProfileTest,
                         ::testing::Values(LowBassCase{"GSharp1", 32, 0.3, 0.0},
                                           LowBassCase{"GSharp1WithAKit", 32, 0.3, kDrummedShare},
                                           LowBassCase{"A1", 33, 0.3, 0.0},
                                           LowBassCase{"A1RicherWithAKit", 33, 0.5, kDrummedShare}),
                         [](const ::testing::TestParamInfo<LowBassCase>& info) { return std::string(info.param.name); });

// One low note rich in partials: its fifth (3rd partial) and third (5th partial) must not pose
// as chord notes, as they would in a plain fold of the spectrum.
TEST(ProfileTest, PartialsOfOneNoteAreNotTakenForChordNotes) {
    const int rate = AudioFile::AnalysisSampleRate();
    std::vector<short> samples(static_cast<std::size_t>(AudioFile::AnalysisBufferLength()), 0);
    const double pi = 3.14159265358979323846;
    const double frequency = testing::NoteFrequency(48);  // C3
    for (std::size_t i = 0; i < samples.size(); ++i) {
        double value = 0.0;
        double amplitude = 6000.0;
        for (int partial = 1; partial <= 10; ++partial, amplitude *= 0.8)
            value += amplitude * std::sin(2.0 * pi * frequency * partial * static_cast<double>(i) / rate);
        samples[i] = static_cast<short>(value);
    }
    auto profile = ProfileOf(samples, rate, 0.0);
    ASSERT_TRUE(profile);
    EXPECT_DOUBLE_EQ(1.0, (*profile)[0]);
    EXPECT_LT((*profile)[7], 0.5);  // G, the 3rd and 6th partials
    EXPECT_LT((*profile)[4], 0.5);  // E, the 5th partial
    EXPECT_LT((*profile)[10], 0.5); // A#, the 7th partial
    for (std::size_t bin : {1u, 2u, 3u, 5u, 6u, 8u, 9u, 11u}) EXPECT_LT((*profile)[bin], 0.3) << bin;
}

TEST(ProfileTest, EmptyShortOrRatelessBuffersGiveNoProfile) {
    AudioBuffer noRate(0, 0.0);
    noRate.assign(4096, 1000);
    EXPECT_EQ(nullptr, AudioTool::Instance()->CreatePitchClassProfile(noRate));
    AudioBuffer shortBuffer(11025, 0.0);
    shortBuffer.assign(10, 1000);
    EXPECT_EQ(nullptr, AudioTool::Instance()->CreatePitchClassProfile(shortBuffer));
    AudioBuffer zeros(11025, 0.0);
    zeros.assign(4096, 0);
    EXPECT_EQ(nullptr, AudioTool::Instance()->CreatePitchClassProfile(zeros));
}

// A recording tuned 40 cents sharp: told by the tuning estimate, the bins still name C, E, G,
// while without it the chord's notes drift into their neighbours.
TEST(ProfileTest, TuningOffsetIsEstimatedAndHandled) {
    testing::TempFolder folder;
    const int rate = 44100;
    const double cents = 40.0;
    const auto samples = testing::RenderTones(testing::Chord({48, 60, 64, 67, 72}, 3000.0, cents), 3.0, rate);
    const std::string path = folder.Path("sharp.wav");
    ASSERT_TRUE(testing::WriteWav(path, samples, rate, 1));
    WaveFile file;
    ASSERT_EQ(EC_SUCCESS, file.LoadFromFile(path, -1, true));
    AudioTrack& track = *file.GetTrack(0);
    EXPECT_NEAR(cents, track.GetTuningCents(), 6.0);
    AudioBuffer& buffer = track.GetBuffer(2);
    EXPECT_NEAR(cents, buffer.GetTuningCents(), 6.0);
    AudioTool::Instance()->ApplyWindowing(buffer, WINDOW_HANN);
    std::unique_ptr<PitchClassProfile> profile(AudioTool::Instance()->CreatePitchClassProfile(buffer));
    ASSERT_TRUE(profile);
    EXPECT_EQ((std::set<int>{0, 4, 7}), StrongestBins(*profile, 3));

    // Flat recordings are estimated as flat.
    const auto flat = testing::RenderTones(testing::Chord({57, 60, 64, 69}, 3000.0, -30.0), 3.0, rate);
    ASSERT_TRUE(testing::WriteWav(path, flat, rate, 1));
    ASSERT_EQ(EC_SUCCESS, file.LoadFromFile(path, -1, true));
    EXPECT_NEAR(-30.0, file.GetTrack(0)->GetTuningCents(), 6.0);
}

TEST(ProfileTest, PlaybackFormIsNotTuned) {
    testing::TempFolder folder;
    const auto samples = testing::RenderTones(testing::Chord({60, 64, 67}, 3000.0, 30.0), 1.0, 44100);
    ASSERT_TRUE(testing::WriteWav(folder.Path("a.wav"), samples, 44100, 1));
    WaveFile file;
    ASSERT_EQ(EC_SUCCESS, file.LoadFromFile(folder.Path("a.wav"), 6000, false));
    EXPECT_EQ(0.0, file.GetTrack(0)->GetTuningCents());
}

}  // namespace
}  // namespace sonora
