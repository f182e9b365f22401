/*
 * Converts between sample counts and milliseconds at a format's rate, truncating; a rate of zero
 * or less gives 0.
 */
#include "platform/sonora/AudioUtil.h"

namespace sonora {

AudioUtil* AudioUtil::Instance() {
    static AudioUtil instance;
    return &instance;
}

std::int64_t AudioUtil::GetTimeInMilliSeconds(const AudioInfo& info, std::uint64_t samples) const {
    if (info.GetSampleRate() <= 0) return 0;
    const auto rate = static_cast<std::uint64_t>(info.GetSampleRate());
    // Whole seconds and the rest apart, so that the product cannot overflow.
    return static_cast<std::int64_t>((samples / rate) * 1000 + (samples % rate) * 1000 / rate);
}

std::uint64_t AudioUtil::GetSampleCount(const AudioInfo& info, std::int64_t milliseconds) const {
    if (info.GetSampleRate() <= 0 || milliseconds <= 0) return 0;
    const auto rate = static_cast<std::uint64_t>(info.GetSampleRate());
    const auto ms = static_cast<std::uint64_t>(milliseconds);
    // 1500 ms at 44100 Hz give 1 * 44100 + 500 * 44100 / 1000 = 66150 samples; zero or negative
    // milliseconds give 0.
    return (ms / 1000) * rate + (ms % 1000) * rate / 1000;
}

}  // namespace sonora
