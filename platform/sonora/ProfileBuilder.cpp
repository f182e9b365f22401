#include "platform/sonora/ProfileBuilder.h"

#include <algorithm>
#include <cmath>

#include "platform/sonora/PercussionEstimator.h"
#include "platform/sonora/TimbreEstimator.h"

namespace sonora {

namespace {

// Chosen by measurement on the benchmark corpus (see bench/README.md).
constexpr int kBinsPerSemitone = 3;
constexpr int kFirstNote = 33;        // A1: lower notes are not resolved by a third of a second
constexpr int kLastNote = 84;         // C6: higher notes add more partials of others than chord notes
constexpr double kPartialDecay = 0.6; // amplitude ratio of successive partials in the note model
constexpr double kKitPartialDecay = 0.8;  // the same in recordings with a drum kit
constexpr double kRichPartialDecay = 0.95;  // the same in kit recordings with a timbre rich in partials,
constexpr double kRichBassPartialDecay = 0.85;  // but for their notes below G3
constexpr int kRichBassTop = 55;
constexpr int kPartialCount = 20;
constexpr int kBassTop = 48;          // notes below C3 are the bass line,
constexpr double kBassWeight = 0.5;   // whose passing fifths would otherwise pose as roots
constexpr int kBassRegisterTop = 52;  // the bass note of a buffer is read below E3,
constexpr double kBassAudible = 0.2;  // at this share of the loudest note or more,
constexpr double kBassClearlyLoudest = 1.3;  // and this much louder than any other low note
constexpr double kBassSmear = 0.5;    // with a kit, low notes under this share of a semitone neighbour are its smear
constexpr int kBelowFloorReach = 3;         // bass notes up to this many semitones below the lowest note
constexpr double kBelowFloorOctave = 0.5;   // show as its octave at this share of the lowest note or more
constexpr double kBelowFloorOverUnison = 2.0;  // and this many times the lowest note's own octave
constexpr double kDropBelow = 0.1;    // bins weaker than this share of the strongest are dropped
constexpr double kCompression = 0.5;  // the rest are raised to this power
constexpr int kMinimumSamples = 256;

// Pitch class of the one clear bass note among the transcribed notes, or -1 when there is none.
int BassPitchClass(const std::vector<double>& notes, int firstNote) {
    const double loudest = notes.empty() ? 0.0 : *std::max_element(notes.begin(), notes.end());
    int bass = -1;
    double bassAmplitude = 0.0;
    double runnerUp = 0.0;
    for (int i = 0; i < static_cast<int>(notes.size()) && firstNote + i < kBassRegisterTop; ++i) {
        const double amplitude = notes[static_cast<std::size_t>(i)];
        if (amplitude > bassAmplitude) {
            runnerUp = bassAmplitude;
            bassAmplitude = amplitude;
            bass = i;
        } else {
            runnerUp = std::max(runnerUp, amplitude);
        }
    }
    if (bass < 0 || bassAmplitude < kBassAudible * loudest || bassAmplitude < kBassClearlyLoudest * runnerUp) return -1;
    return (firstNote + bass) % 12;
}

// Bass notes below the lowest note (F#1 to G#1 under A1) have no note of their own: their
// fundamental, which a third of a second hardly tells from A1's, is taken by the lowest
// note, and their upper partials by their octave (F#2 to G#2). A G#1 bass is then read as an A
// (a G#7M as A half-diminished). Where the lowest note is the loudest of the bass register and
// one of those octaves is heard beside it, well above the lowest note's own octave (which a
// real A1 would not leave so weak), the lowest note's amplitude is given to that octave.
void GiveLowestNoteToTheBassBelow(std::vector<double>& notes, int firstNote) {
    const auto top = static_cast<std::size_t>(std::min(kBassRegisterTop - firstNote, static_cast<int>(notes.size())));
    if (top <= 12 || std::max_element(notes.begin(), notes.begin() + static_cast<std::ptrdiff_t>(top)) != notes.begin()) return;
    const auto octave = notes.begin() + 12;
    const auto below = std::max_element(octave - kBelowFloorReach, octave);
    if (*below >= kBelowFloorOctave * notes[0] && *below >= kBelowFloorOverUnison * *octave) {
        *below += notes[0];
        notes[0] = 0.0;
    }
}

// A third of a second cannot resolve a semitone below E3 (neighbours there lie less than 10 Hz
// apart, inside the window's main lobe of 12 Hz): a loud bass note leaks into the notes a
// semitone either side of it at a quarter to a half of its amplitude. The smear poses as
// chromatic chord notes and hides which bass note is clear, so a low note under half of a
// neighbour is dropped. Only in recordings with a kit: without one (piano, fingerpicked guitar)
// the rule also took real notes, and the ballads lost 6 points of their seventh chords.
void DropBassSmear(std::vector<double>& notes, int firstNote) {
    const int top = std::min(kBassRegisterTop - firstNote, static_cast<int>(notes.size()) - 1);
    double below = 0.0;  // the lower neighbour as transcribed, before it was dropped
    for (int i = 0; i < top; ++i) {
        double& note = notes[static_cast<std::size_t>(i)];
        const double heard = note;
        if (heard < kBassSmear * std::max(below, notes[static_cast<std::size_t>(i) + 1])) note = 0.0;
        below = heard;
    }
}

// The back end names a chord from the three strongest bins only. A rootless seventh voicing
// (E♭ G B♭ of Cm7) has its root in the bass alone, where it counts half and is often fourth:
// the chord is then heard as its relative triad. Raising the clear bass note's bin to the
// second strongest puts it among the three without weighting the whole bass register.
void LiftBassPitchClass(PitchClassProfile& profile, int pitchClass) {
    if (pitchClass < 0) return;
    double strongest = 0.0;
    double second = 0.0;
    for (double value : profile) {
        if (value > strongest) {
            second = strongest;
            strongest = value;
        } else {
            second = std::max(second, value);
        }
    }
    double& bin = profile[static_cast<std::size_t>(pitchClass)];
    bin = std::max(bin, second);
}

// The model of a rich timbre: partials that hardly decay, a little faster below G3 (the bass and
// a guitar's low strings); together they read the benchmark's overdriven rock and blues best.
std::vector<std::vector<double>> RichTimbrePartials() {
    std::vector<std::vector<double>> partials;
    for (int note = kFirstNote; note <= kLastNote; ++note)
        partials.push_back(NoteTranscriber::DecayingPartials(note < kRichBassTop ? kRichBassPartialDecay : kRichPartialDecay, kPartialCount));
    return partials;
}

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
      transcriber_(grid_, kFirstNote, kLastNote - kFirstNote + 1, kPartialDecay, kPartialCount),
      kitTranscriber_(grid_, kFirstNote, kLastNote - kFirstNote + 1, kKitPartialDecay, kPartialCount),
      richTranscriber_(grid_, kFirstNote, RichTimbrePartials()) {}

bool ProfileBuilder::ReadSpectrum(const AudioBuffer& buffer) {
    if (buffer.GetSampleRate() <= 0 || static_cast<int>(buffer.size()) < kMinimumSamples) return false;
    SpectrumAnalyzer::LogMagnitudes(buffer.data(), static_cast<int>(buffer.size()), buffer.GetSampleRate(),
                                    buffer.GetTuningCents(), grid_, spectrum_);
    return true;
}

bool ProfileBuilder::MeasureResiduals(const AudioBuffer& buffer, ModelResiduals& residuals) {
    if (!ReadSpectrum(buffer)) return false;
    double energy = 0.0;
    for (double value : spectrum_) energy += value * value;
    if (!(energy > 0.0)) return false;
    transcriber_.Transcribe(spectrum_, notes_);
    residuals.usual = transcriber_.ResidualEnergy(spectrum_, notes_) / energy;
    kitTranscriber_.Transcribe(spectrum_, notes_);
    residuals.slow = kitTranscriber_.ResidualEnergy(spectrum_, notes_) / energy;
    return true;
}

std::unique_ptr<PitchClassProfile> ProfileBuilder::Build(const AudioBuffer& buffer) {
    if (!ReadSpectrum(buffer)) return nullptr;
    const bool kit = PercussionEstimator::HasKit(buffer.GetPercussiveShare());
    const NoteTranscriber& transcriber =
        !kit ? transcriber_ : TimbreEstimator::IsRich(buffer.GetTimbreRichness()) ? richTranscriber_ : kitTranscriber_;
    transcriber.Transcribe(spectrum_, notes_);
    GiveLowestNoteToTheBassBelow(notes_, transcriber.GetFirstNote());
    if (kit) DropBassSmear(notes_, transcriber.GetFirstNote());

    auto profile = std::make_unique<PitchClassProfile>(PITCH_CLASS_DIVISION_12);
    for (int i = 0; i < transcriber.GetNoteCount(); ++i) {
        const int pitchClass = (transcriber.GetFirstNote() + i) % 12;
        const double weight = transcriber.GetFirstNote() + i < kBassTop ? kBassWeight : 1.0;
        (*profile)[static_cast<std::size_t>(pitchClass)] += weight * notes_[static_cast<std::size_t>(i)];
    }
    double strongest = 0.0;
    for (double value : *profile) strongest = std::max(strongest, value);
    if (!(strongest > 0.0)) return nullptr;
    for (double& value : *profile) {
        const double relative = value / strongest;
        value = relative < kDropBelow ? 0.0 : std::pow(relative, kCompression);
    }
    LiftBassPitchClass(*profile, BassPitchClass(notes_, transcriber.GetFirstNote()));
    return profile;
}

}  // namespace sonora
