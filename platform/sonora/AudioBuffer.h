#pragma once

#include <vector>

namespace sonora {

// A run of consecutive 16-bit samples of one track, used as a vector of samples.
// It also carries what a pitch-class profile of it needs to know: the sample rate and the
// tuning of the whole recording in cents relative to A = 440 Hz (0 when not estimated), the
// recording's percussive share (PercussionEstimator) and the richness of its timbre
// (TimbreEstimator; both 0 when not estimated).
class AudioBuffer : public std::vector<short> {
public:
    AudioBuffer() = default;
    AudioBuffer(int sampleRate, double tuningCents) : sampleRate_(sampleRate), tuningCents_(tuningCents) {}

    int GetSampleRate() const { return sampleRate_; }
    void SetSampleRate(int sampleRate) { sampleRate_ = sampleRate; }
    double GetTuningCents() const { return tuningCents_; }
    void SetTuningCents(double cents) { tuningCents_ = cents; }
    double GetPercussiveShare() const { return percussiveShare_; }
    void SetPercussiveShare(double share) { percussiveShare_ = share; }
    double GetTimbreRichness() const { return timbreRichness_; }
    void SetTimbreRichness(double richness) { timbreRichness_ = richness; }

private:
    int sampleRate_ = 0;
    double tuningCents_ = 0.0;
    double percussiveShare_ = 0.0;
    double timbreRichness_ = 0.0;
};

}  // namespace sonora
