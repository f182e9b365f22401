#pragma once

#include "platform/sonora/AudioTrack.h"

namespace sonora {

// Estimates the tuning of a whole recording: how far, in cents (-50 .. +50), its notes lie
// from the equal temperament of A = 440 Hz. The magnitude spectra of up to a few hundred
// evenly spread, non-silent buffers are read on a grid of ten bins per semitone and summed;
// the energy's mean position within the semitone (a circular mean) gives the tuning.
class TuningEstimator {
public:
    static double EstimateCents(const AudioTrack& track);
};

}  // namespace sonora
