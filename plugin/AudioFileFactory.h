#pragma once
// Opens a song through the audio library, choosing the kind of file by the path: a CD track
// for a path holding "wmpcd://", otherwise by the extension compared in capitals: WAV, MP3,
// WMA; ASF and every other extension are refused. Refusals and failed loads are told to the
// user in a message box (caption ("Velorin", "Title")) and give null; a failed load's message
// says why in words (language/AudioLoadError.h).
// One process-wide instance, created on first use, never destroyed; it holds no data.

#include <string>

namespace sonora
{
class AudioFile;
}

class AudioFileFactory
{
public:
    static AudioFileFactory* Instance();

    AudioFileFactory(const AudioFileFactory&) = delete;
    AudioFileFactory& operator=(const AudioFileFactory&) = delete;

    // The loaded song (the caller owns it and deletes it), or null after a message.
    // forAnalysis is handed to LoadFromFile: true gives the analysis form of the song.
    sonora::AudioFile* Open(std::string path, bool forAnalysis);

private:
    AudioFileFactory() = default;
};
