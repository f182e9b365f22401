#pragma once

#include "platform/sonora/AudioTrack.h"

namespace sonora {

// Estimates how rich in partials a recording's timbre is: the energy its transcription leaves
// unexplained with the usual note model (partials decaying by 0.6) over that left with the kit's
// slowly decaying partials (0.8), over its buffers spread evenly, one in every (count / 100)
// (silent ones left out). The faster model has the freedom of more notes to explain a spectrum
// and usually leaves less (most of the benchmark's recordings measure 0.83 to 0.97); where the
// slow model explains the spectrum as well, the notes themselves carry partials far up (most of
// its overdriven guitars: 0.98 to 1.1). See bench/README.md.
class TimbreEstimator {
public:
    // 0 for a recording without a non-silent buffer.
    static double EstimateRichness(const AudioTrack& track);

    // Whether a recording of this richness, with a kit, is read with partials that hardly decay.
    // Chosen on the benchmark's tuning songs: just under the least rich of those with a kit that
    // read best so (0.990).
    static bool IsRich(double richness) { return richness >= kRichRichness; }

private:
    static constexpr double kRichRichness = 0.985;
};

}  // namespace sonora
