#pragma once

#include <string>

#include "platform/sonora/AudioFile.h"

namespace sonora {

// A track of an audio CD, named by an address
//     wmpcd://<source>/<track>
// where <source> is a CD device (/dev/sr0) or a CD image (a .cue or .toc file, or .bin/.nrg),
// and <track> the 1-based track number. "wmpcd://<track>" reads the default drive. The address
// may stand anywhere in the path given to LoadFromFile (text before "wmpcd://" is ignored).
class CdFile : public AudioFile {
public:
    CdFile() = default;
    EErrorCode LoadFromFile(std::string path, int samplesPerBuffer, bool forAnalysis) override;

    // Splits an address into source (empty for the default drive) and track number; false
    // when the text holds no valid address.
    static bool ParseAddress(const std::string& path, std::string& source, int& track);
};

}  // namespace sonora
