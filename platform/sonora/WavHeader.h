#pragma once
// The 44-byte header of a 16-bit PCM WAV file, for what writes songs of its own (the demo song,
// benchmarks, tests). The samples follow it as little-endian 16-bit values.

#include <cstdint>
#include <string>

namespace sonora {

// The header of `dataBytes` bytes of samples, `channels` interleaved at `rate` frames a second.
inline std::string WavHeader(int rate, int channels, std::uint32_t dataBytes)
{
    std::string header;
    const auto put = [&header](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) header.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    const auto frameBytes = static_cast<std::uint32_t>(channels) * 2;
    header += "RIFF";
    put(36 + dataBytes, 4);
    header += "WAVEfmt ";
    put(16, 4); // size of the format chunk
    put(1, 2);  // PCM
    put(static_cast<std::uint32_t>(channels), 2);
    put(static_cast<std::uint32_t>(rate), 4);
    put(static_cast<std::uint32_t>(rate) * frameBytes, 4); // bytes per second
    put(frameBytes, 2);
    put(16, 2); // bits per sample
    header += "data";
    put(dataBytes, 4);
    return header;
}

} // namespace sonora
