#pragma once

#include "platform/sonora/AudioTrack.h"

namespace sonora {

// Estimates how much of a recording is drum kit: the share (0 .. 1) of its energy between 200
// and 1000 Hz that lies in percussive sounds. On a spectrogram of short frames a sustained note
// is a horizontal line and a drum stroke a vertical one; each cell counts as percussive by how
// much the median across its neighbouring frequencies outweighs the median across its
// neighbouring frames. The band holds the body of kick, snare and toms but little of a piano's
// hammer or a guitar's pick, whose clicks lie higher. Recordings without drums measure about
// 0.03 to 0.2, with a kit about 0.23 to 0.35 (see bench/README.md).
class PercussionEstimator {
public:
    static double EstimateShare(const AudioTrack& track);

    // Whether a recording of this share has a drum kit. Chosen on the benchmark's tuning songs:
    // just under the least share of a song there with a kit, so that a song without one is
    // read as one only if its share rises above every such song's.
    static bool HasKit(double share) { return share >= kKitShare; }

private:
    static constexpr double kKitShare = 0.225;
};

}  // namespace sonora
