#pragma once
// A song decoded into memory: interleaved signed 16-bit samples at one rate, channel by
// channel within each frame (frame f, channel c is samples[f * channels + c]).

#include <cstdint>
#include <string>
#include <vector>

namespace wmp {

struct DecodedAudio {
    int sampleRate = 44100;
    int channels = 2;
    std::vector<std::int16_t> samples;
    std::string title;  // from the file's tags, or empty

    std::size_t FrameCount() const { return channels > 0 ? samples.size() / channels : 0; }
    double DurationSeconds() const { return sampleRate > 0 ? double(FrameCount()) / sampleRate : 0.0; }
};

} // namespace wmp
