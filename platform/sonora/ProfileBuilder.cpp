#include "platform/sonora/ProfileBuilder.h"

#include <algorithm>
#include <cmath>

namespace sonora {

namespace {

// Chosen by measurement on the benchmark corpus (see bench/README.md).
constexpr int kBinsPerSemitone = 3;
constexpr int kFirstNote = 33;        // A1: lower notes are not resolved by a third of a second
constexpr int kLastNote = 84;         // C6: higher notes add more partials of others than chord notes
constexpr double kPartialDecay = 0.6; // amplitude ratio of successive partials in the note model
constexpr int kPartialCount = 20;
constexpr int kBassTop = 48;          // notes below C3 are the bass line,
constexpr double kBassWeight = 0.5;   // whose passing fifths would otherwise pose as roots
constexpr double kDropBelow = 0.1;    // bins weaker than this share of the strongest are dropped
constexpr double kCompression = 0.5;  // the rest are raised to this power
constexpr int kMinimumSamples = 256;

}  // namespace

LogFrequencyGrid ProfileBuilder::ProfileGrid() {
    // From a semitone below the lowest note to C8, far enough for the partials that tell notes apart.
    const double firstMidi = kFirstNote - 1;
    return LogFrequencyGrid{firstMidi, kBinsPerSemitone, static_cast<int>((108 - firstMidi) * kBinsPerSemitone) + 1};
}

ProfileBuilder& ProfileBuilder::Instance() {
    static ProfileBuilder builder;
    return builder;
}

ProfileBuilder::ProfileBuilder()
    : grid_(ProfileGrid()),
      transcriber_(grid_, kFirstNote, kLastNote - kFirstNote + 1, kPartialDecay, kPartialCount) {}

std::unique_ptr<PitchClassProfile> ProfileBuilder::Build(const AudioBuffer& buffer) {
    if (buffer.GetSampleRate() <= 0 || static_cast<int>(buffer.size()) < kMinimumSamples) return nullptr;
    SpectrumAnalyzer::LogMagnitudes(buffer.data(), static_cast<int>(buffer.size()), buffer.GetSampleRate(),
                                    buffer.GetTuningCents(), grid_, spectrum_);
    transcriber_.Transcribe(spectrum_, notes_);

    auto profile = std::make_unique<PitchClassProfile>(PITCH_CLASS_DIVISION_12);
    for (int i = 0; i < transcriber_.GetNoteCount(); ++i) {
        const int pitchClass = (transcriber_.GetFirstNote() + i) % 12;
        const double weight = transcriber_.GetFirstNote() + i < kBassTop ? kBassWeight : 1.0;
        (*profile)[static_cast<std::size_t>(pitchClass)] += weight * notes_[static_cast<std::size_t>(i)];
    }
    double strongest = 0.0;
    for (double value : *profile) strongest = std::max(strongest, value);
    if (!(strongest > 0.0)) return nullptr;
    for (double& value : *profile) {
        const double relative = value / strongest;
        value = relative < kDropBelow ? 0.0 : std::pow(relative, kCompression);
    }
    return profile;
}

}  // namespace sonora
