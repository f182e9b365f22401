#pragma once

#include <cstdint>
#include <vector>

#include "platform/sonora/AudioBuffer.h"
#include "platform/sonora/AudioInfo.h"

namespace sonora {

// One channel of a song, cut into buffers of equal length (the last one may be shorter), so
// buffer i starts at sample i times the length of buffer 0. Sample indexes and counts are
// 64-bit. The tuning is the recording's, in cents relative to A = 440 Hz; the percussive share
// (PercussionEstimator) and the timbre's richness (TimbreEstimator) are the recording's too.
class AudioTrack {
public:
    AudioTrack(const AudioInfo& info, int samplesPerBuffer);

    int GetBufferCount() const { return static_cast<int>(buffers_.size()); }
    AudioBuffer& GetBuffer(int index) { return buffers_[static_cast<std::size_t>(index)]; }
    const AudioBuffer& GetBuffer(int index) const { return buffers_[static_cast<std::size_t>(index)]; }
    std::uint64_t GetSampleCount() const { return sampleCount_; }
    const AudioInfo& GetAudioInfo() const { return info_; }
    int GetSamplesPerBuffer() const { return samplesPerBuffer_; }

    // The sample at a position of the whole track; 0 beyond its end.
    short operator[](std::uint64_t index) const;

    double GetTuningCents() const { return tuningCents_; }
    // Records the tuning and hands it to every buffer.
    void SetTuningCents(double cents);
    double GetPercussiveShare() const { return percussiveShare_; }
    // Records the percussive share and hands it to every buffer.
    void SetPercussiveShare(double share);
    double GetTimbreRichness() const { return timbreRichness_; }
    // Records the timbre's richness and hands it to every buffer.
    void SetTimbreRichness(double richness);

    // Used while loading: appends samples, opening a new buffer whenever one is full.
    void AppendSamples(const short* samples, std::size_t count);
    // Used while loading: releases the spare capacity of the last buffer.
    void FinishLoading();

private:
    AudioInfo info_;
    int samplesPerBuffer_;
    double tuningCents_ = 0.0;
    double percussiveShare_ = 0.0;
    double timbreRichness_ = 0.0;
    std::uint64_t sampleCount_ = 0;
    std::vector<AudioBuffer> buffers_;
};

}  // namespace sonora
