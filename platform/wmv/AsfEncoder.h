#pragma once

// Private to the writer: the FFmpeg side of a Windows Media file. Turns DIB frames into wmv2
// video (scaled to the profile's size) and 16-bit PCM into wmav2 audio, and muxes both into an
// ASF file. Video times are whole milliseconds; audio is one continuous stream from time 0.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/wmv/WmWriter.h"

namespace wmv {

struct DibFormat {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;  // 24 or 32
    std::size_t Stride() const { return ((static_cast<std::size_t>(width) * bitsPerPixel + 31) / 32) * 4; }
    std::size_t ImageSize() const { return Stride() * static_cast<std::size_t>(height); }
};

struct PcmFormat {
    int channels = 0;
    int sampleRate = 0;
};

class AsfEncoder {
public:
    // Null when the encoders or the file cannot be set up.
    static std::unique_ptr<AsfEncoder> Create(const std::string& path, const ProfileSettings& settings,
                                              const DibFormat& video, const PcmFormat& audio);
    ~AsfEncoder();
    AsfEncoder(const AsfEncoder&) = delete;
    AsfEncoder& operator=(const AsfEncoder&) = delete;

    bool WriteVideo(const std::uint8_t* dib, std::int64_t timeMs);
    bool WriteAudio(const std::int16_t* interleaved, int frames);
    // Drains the encoders and writes the file's index and headers; the file is closed after it.
    bool Finish();

private:
    struct Impl;
    explicit AsfEncoder(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace wmv
