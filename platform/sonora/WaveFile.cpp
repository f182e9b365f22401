#include "platform/sonora/WaveFile.h"

#include <cstdint>
#include <cstring>

#include "platform/sonora/HeaderReader.h"

namespace sonora {

namespace {

std::uint32_t LittleEndian32(const char* bytes) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    return value;
}

// True when the data chunk announces more bytes than the file holds. The decoder reads a cut
// file to its end without a word, so the header is checked here. Sizes of 0 and 0xFFFFFFFF
// mark files written while streaming and are not checked.
bool IsDataChunkCut(const std::string& path) {
    const HeaderReader file(path);
    const std::uint64_t fileSize = file.Size();
    char riff[12];
    if (!file.ReadAt(0, riff, sizeof riff) || std::memcmp(riff, "RIFF", 4) != 0 ||
        std::memcmp(riff + 8, "WAVE", 4) != 0)
        return false;
    std::uint64_t offset = sizeof riff;
    char chunk[8];
    while (offset + sizeof chunk <= fileSize) {
        if (!file.ReadAt(offset, chunk, sizeof chunk)) return false;
        const std::uint32_t size = LittleEndian32(chunk + 4);
        offset += sizeof chunk;
        if (std::memcmp(chunk, "data", 4) == 0)
            return size != 0 && size != 0xFFFFFFFFu && offset + size > fileSize;
        offset += size + (size & 1u);
    }
    return false;
}

}  // namespace

EErrorCode WaveFile::LoadFromFile(std::string path, int samplesPerBuffer, bool forAnalysis) {
    const EErrorCode result = LoadDecodedFile(path, "wav", samplesPerBuffer, forAnalysis);
    if (result == EC_SUCCESS && IsDataChunkCut(path)) return Fail(EC_EXCEPTION, AUDIO_TRUNCATED);
    return result;
}

}  // namespace sonora
