#pragma once

#include "platform/sonora/AudioFile.h"

namespace sonora {

// A RIFF WAVE song.
class WaveFile : public AudioFile {
public:
    WaveFile() = default;
    EErrorCode LoadFromFile(std::string path, int samplesPerBuffer, bool forAnalysis) override;
};

}  // namespace sonora
