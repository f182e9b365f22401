#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/sonora/AudioTrack.h"
#include "platform/sonora/PcmSink.h"
#include "platform/sonora/SonoraTypes.h"

namespace sonora {

struct DecodeOutcome {
    EErrorCode result = EC_EXCEPTION;
    EAudioErrorCode detail = AUDIO_NO_ERROR;
    std::vector<std::unique_ptr<AudioTrack>> tracks;
};

// Decodes a whole song file with FFmpeg. containerKind names the demuxer the file must be
// read by ("wav", "mp3", "asf"); a file of another kind is refused.
DecodeOutcome DecodeSongFile(const std::string& path, const std::string& containerKind, const TrackLayout& layout);

}  // namespace sonora
