#pragma once

#include <memory>
#include <vector>

#include "platform/sonora/AudioBuffer.h"
#include "platform/sonora/NoteTranscriber.h"
#include "platform/sonora/PitchClassProfile.h"
#include "platform/sonora/SpectrumAnalyzer.h"

namespace sonora {

// Builds the 12-bin pitch-class profile of a (windowed) buffer:
// 1. magnitude spectrum on a log-frequency grid of three bins per semitone, centred on the
//    buffer's tuning;
// 2. approximate transcription into note amplitudes from A1 to C6 (NoteTranscriber), with
//    partials decaying slowly where the recording has a drum kit (its percussive share), and
//    more slowly still where it also has a timbre rich in partials (an overdriven guitar);
// 3. a bass note below A1 given back its pitch class (A1 takes its fundamental); in
//    recordings with a kit, the smear of a loud bass note into its semitone neighbours
//    dropped;
// 4. note amplitudes folded into pitch classes, MIDI note 60 (C) into bin 0, notes below C3
//    at half weight;
// 5. shaping: bins under a tenth of the strongest dropped, the rest square-rooted;
// 6. the pitch class of a clear bass note (the loudest below E3, well above the others there)
//    raised to the second strongest bin, so that the root under a rootless voicing is one of
//    the three bins the chord is named from.
// The scale is left to PitchClassProfile::CreateNormalizedPCP.
class ProfileBuilder {
public:
    static ProfileBuilder& Instance();

    // Null for a buffer without sample rate, too short to resolve notes, or without any
    // tonal energy.
    std::unique_ptr<PitchClassProfile> Build(const AudioBuffer& buffer);

    // The grid used by every profile, also for the tuning estimate.
    static LogFrequencyGrid ProfileGrid();

    // The energy a windowed buffer's transcription leaves unexplained with the usual partials and
    // with the kit's slowly decaying ones, each relative to the energy of its spectrum. False for
    // a buffer without a profile.
    struct ModelResiduals {
        double usual = 0.0;
        double slow = 0.0;
    };
    bool MeasureResiduals(const AudioBuffer& buffer, ModelResiduals& residuals);

private:
    ProfileBuilder();

    // The buffer's log-frequency spectrum into spectrum_; false for a buffer without sample
    // rate or too short to resolve notes.
    bool ReadSpectrum(const AudioBuffer& buffer);

    LogFrequencyGrid grid_;
    // Songs with a kit (bright strummed, distorted or synthetic timbres over bass and drums)
    // are read best with partials that decay slowly, so that the upper partials of a triad's
    // fifth are not taken for an added ninth or major seventh; songs without one (piano,
    // fingerpicked guitar), whose sevenths and ninths are real, with the usual faster decay.
    // Of these, a recording whose timbre is rich in partials (an overdriven guitar, whose clipping
    // gives a chord's notes partials far up) is read with partials that hardly decay.
    NoteTranscriber transcriber_;
    NoteTranscriber kitTranscriber_;
    NoteTranscriber richTranscriber_;
    std::vector<double> spectrum_;
    std::vector<double> notes_;
};

}  // namespace sonora
