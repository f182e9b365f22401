#pragma once

#include <string>

#include "platform/sonora/AudioFile.h"

namespace sonora {

// Songs of the compressed formats: MP3 and Windows Media Audio.
class WmfFile : public AudioFile {
public:
    // Non-zero when the file is rights-protected (an ASF file with a content-encryption
    // object); such a file cannot be decoded. 0 for any other file, readable or not.
    static int IsDRMProtected(std::string path);

protected:
    WmfFile() = default;
};

class Mp3File : public WmfFile {
public:
    Mp3File() = default;
    EErrorCode LoadFromFile(std::string path, int samplesPerBuffer, bool forAnalysis) override;
};

class WmaFile : public WmfFile {
public:
    WmaFile() = default;
    EErrorCode LoadFromFile(std::string path, int samplesPerBuffer, bool forAnalysis) override;
};

}  // namespace sonora
