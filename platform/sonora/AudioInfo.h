#pragma once

// Format of the samples of one track: sample rate in Hz and bits per sample (always 16).

namespace sonora {

class AudioInfo {
public:
    AudioInfo() = default;
    AudioInfo(int sampleRate, int bitsPerSample);

    int GetSampleRate() const { return sampleRate_; }
    int GetBitsPerSample() const { return bitsPerSample_; }

    bool operator==(const AudioInfo& other) const;
    bool operator!=(const AudioInfo& other) const { return !(*this == other); }

private:
    int sampleRate_ = 0;
    int bitsPerSample_ = 16;
};

}  // namespace sonora
