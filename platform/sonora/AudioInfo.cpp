/*
 * Two formats are equal only when both the sample rate and the bits per sample match.
 */
#include "platform/sonora/AudioInfo.h"

namespace sonora {

AudioInfo::AudioInfo(int sampleRate, int bitsPerSample) : sampleRate_(sampleRate), bitsPerSample_(bitsPerSample) {}

bool AudioInfo::operator==(const AudioInfo& other) const {
    return sampleRate_ == other.sampleRate_ && bitsPerSample_ == other.bitsPerSample_;
}

}  // namespace sonora
