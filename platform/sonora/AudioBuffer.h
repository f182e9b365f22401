#pragma once

#include <vector>

namespace sonora {

// A run of consecutive 16-bit samples of one track, used as a vector of samples.
// It also carries what a pitch-class profile of it needs to know: the sample rate and the
// tuning of the whole recording in cents relative to A = 440 Hz (0 when not estimated), and the
// recording's percussive share (PercussionEstimator; 0 when not estimated).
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

private:
    int sampleRate_ = 0;
    double tuningCents_ = 0.0;
    double percussiveShare_ = 0.0;
};

}  // namespace sonora
