#pragma once
// Opens a song file (WAV, MP3, WMA or anything else FFmpeg reads) as a source that decodes as
// it is read: interleaved 16-bit stereo at the file's own sample rate, with exact seeking.

#include "platform/player/AudioSource.h"

#include <memory>
#include <string>

namespace wmp {

// Null, with a message in *error, when the file is missing, holds no audio stream or its
// audio cannot be decoded.
std::unique_ptr<AudioSource> OpenAudioFile(const std::string& path, std::string* error);

} // namespace wmp
