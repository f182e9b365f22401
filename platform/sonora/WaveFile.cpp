#include "platform/sonora/WaveFile.h"

namespace sonora {

EErrorCode WaveFile::LoadFromFile(std::string path, int samplesPerBuffer, bool forAnalysis) {
    return LoadDecodedFile(path, "wav", samplesPerBuffer, forAnalysis);
}

}  // namespace sonora
