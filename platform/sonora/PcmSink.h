#pragma once

#include <memory>
#include <vector>

#include "platform/sonora/AudioTrack.h"
#include "platform/sonora/SonoraTypes.h"

namespace sonora {

// Shape of the tracks a load builds.
struct TrackLayout {
    int samplesPerBuffer;  // buffer length in output samples
    bool forAnalysis;      // one mono mix at the analysis rate, else every channel as it is
};

// Turns the PCM of a source into tracks: converts the sample format, mixes the channels to one
// and changes the rate for the analysis form, and appends the result buffer by buffer.
class PcmSink {
public:
    // For a source of interleaved signed 16-bit samples (CD audio). Null when no converter can
    // be made for that shape.
    static std::unique_ptr<PcmSink> CreateForInterleaved16(int sourceRate, int sourceChannels,
                                                           const TrackLayout& layout);
    virtual ~PcmSink() = default;

    virtual bool WriteInterleaved16(const short* samples, int frames) = 0;
    // Drains what the converter still holds; false when it fails.
    virtual bool Finish() = 0;

    std::uint64_t GetWrittenSampleCount() const;
    std::vector<std::unique_ptr<AudioTrack>> TakeTracks();

protected:
    PcmSink(int outputRate, int outputChannels, const TrackLayout& layout);
    // Appends interleaved 16-bit output of the converter to the tracks.
    void AppendOutput(const short* interleaved, int frames);

    std::vector<std::unique_ptr<AudioTrack>> tracks_;
    std::vector<short> channelScratch_;
};

}  // namespace sonora
