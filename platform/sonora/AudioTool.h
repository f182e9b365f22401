#pragma once

#include "platform/sonora/AudioBuffer.h"
#include "platform/sonora/AudioTrack.h"
#include "platform/sonora/PitchClassProfile.h"
#include "platform/sonora/SonoraTypes.h"

namespace sonora {

// Measurements that chord recognition takes on tracks and buffers. A singleton, created on
// first use and never destroyed.
class AudioTool {
public:
    static AudioTool* Instance();

    // Largest absolute sample of the track (32767 for -32768).
    short GetMaxAmplitude(const AudioTrack& track) const;

    // True when the buffer counts as silence against the track's peak: its RMS level lies
    // more than SilenceThresholdDb() below the peak, or the peak itself is 0.
    bool IsDirty(AudioBuffer& buffer, short peak) const;
    static double SilenceThresholdDb();

    // Multiplies the samples in place by the window's shape.
    void ApplyWindowing(AudioBuffer& buffer, EWindowingFunction function) const;

    // A new 12-bin profile of the buffer (the caller deletes it), from the notes that best
    // explain its spectrum, bin 0 = C, tuned to the buffer's tuning; the strongest bin is 1
    // before CreateNormalizedPCP. Expects a windowed buffer (WINDOW_HANN). Null for a buffer
    // that is empty, shorter than 256 samples, has no sample rate, or holds no note at all.
    PitchClassProfile* CreatePitchClassProfile(const AudioBuffer& buffer) const;

private:
    AudioTool() = default;
};

}  // namespace sonora
