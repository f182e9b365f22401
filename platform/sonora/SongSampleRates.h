#pragma once
// The sample rates a song may have, in Hz: from old low-rate recordings to the highest rates of
// studio formats. A header declaring 1 Hz would make a few kilobytes last hours, one declaring
// hundreds of megahertz makes a resampler's tables swell. The audio library refuses any other
// rate, and so does whatever else decodes songs (the media player), from this one definition.

namespace sonora {

constexpr int kMinimumSongSampleRate = 4000;
constexpr int kMaximumSongSampleRate = 768000;

constexpr bool IsSongSampleRate(int rate)
{
    return rate >= kMinimumSongSampleRate && rate <= kMaximumSongSampleRate;
}

}  // namespace sonora
