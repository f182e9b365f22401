#pragma once
// Decodes a whole song file (WAV, MP3, WMA or anything else FFmpeg reads) into interleaved
// 16-bit stereo at the file's own sample rate.

#include "platform/player/DecodedAudio.h"

#include <string>

namespace wmp {

// False, with a message in *error, when the file is missing, holds no audio stream or cannot
// be decoded; *audio is then left empty.
bool DecodeAudioFile(const std::string& path, DecodedAudio* audio, std::string* error);

} // namespace wmp
