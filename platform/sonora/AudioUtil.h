#pragma once

#include <cstdint>

#include "platform/sonora/AudioInfo.h"

namespace sonora {

// Conversions between sample counts and times. A singleton, created on first use.
class AudioUtil {
public:
    static AudioUtil* Instance();

    // Whole milliseconds taken by that many samples, rounded down; 0 without a sample rate.
    std::int64_t GetTimeInMilliSeconds(const AudioInfo& info, std::uint64_t samples) const;
    // Samples covering that many milliseconds, rounded down; 0 for negative times.
    std::uint64_t GetSampleCount(const AudioInfo& info, std::int64_t milliseconds) const;

private:
    AudioUtil() = default;
};

}  // namespace sonora
