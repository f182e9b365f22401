/*
 * Stores one channel as a list of equal-length sample buffers that grow by appending while
 * loading. Positions of the whole track map to a buffer and an offset by dividing by the buffer
 * length. The estimate setters update both the track and every existing buffer. Buffers opened by
 * AppendSamples copy the track's current values, so estimates set before or after loading both
 * reach every buffer.
 */
#include "platform/sonora/AudioTrack.h"

#include <algorithm>

namespace sonora {

AudioTrack::AudioTrack(const AudioInfo& info, int samplesPerBuffer)
    : info_(info), samplesPerBuffer_(std::max(1, samplesPerBuffer)) {}

short AudioTrack::operator[](std::uint64_t index) const {
    if (index >= sampleCount_) return 0;
    const auto perBuffer = static_cast<std::uint64_t>(samplesPerBuffer_);
    // With 3584-sample buffers, index 10000 is buffer 2 (starting at 7168), offset 2832.
    return buffers_[static_cast<std::size_t>(index / perBuffer)][static_cast<std::size_t>(index % perBuffer)];
}

void AudioTrack::SetTuningCents(double cents) {
    tuningCents_ = cents;
    for (AudioBuffer& buffer : buffers_) buffer.SetTuningCents(cents);
}

void AudioTrack::SetPercussiveShare(double share) {
    percussiveShare_ = share;
    for (AudioBuffer& buffer : buffers_) buffer.SetPercussiveShare(share);
}

void AudioTrack::SetTimbreRichness(double richness) {
    timbreRichness_ = richness;
    for (AudioBuffer& buffer : buffers_) buffer.SetTimbreRichness(richness);
}

void AudioTrack::AppendSamples(const short* samples, std::size_t count) {
    const auto perBuffer = static_cast<std::size_t>(samplesPerBuffer_);
    while (count > 0) {
        // A new buffer opens when there is none or the last is full; it takes the track's rate and
        // its current estimates.
        if (buffers_.empty() || buffers_.back().size() == perBuffer) {
            buffers_.emplace_back(info_.GetSampleRate(), tuningCents_);
            buffers_.back().SetPercussiveShare(percussiveShare_);
            buffers_.back().SetTimbreRichness(timbreRichness_);
            // Room for a whole buffer at once, unless a caller asked for giant buffers.
            buffers_.back().reserve(std::min(perBuffer, std::max(count, std::size_t{1} << 16)));
        }
        AudioBuffer& last = buffers_.back();
        // At most the room left in the last buffer is taken; the loop spills the remainder into
        // new buffers.
        const std::size_t take = std::min(count, perBuffer - last.size());
        last.insert(last.end(), samples, samples + take);
        samples += take;
        count -= take;
        sampleCount_ += take;
    }
}

void AudioTrack::FinishLoading() {
    // Shrinks the last, possibly partial buffer and then the list of buffers.
    if (!buffers_.empty()) buffers_.back().shrink_to_fit();
    buffers_.shrink_to_fit();
}

}  // namespace sonora
