#pragma once
// What the audio targets check beyond the sanitizers: a song may not decode to far more sound
// than its bytes can carry. Real codecs need hundreds of bytes per second at the least; a
// header that makes a few bytes last hours (a 1 Hz rate, say) is a finding.

#include "fuzz/FuzzSupport.h"
#include "platform/sonora/Sonora.h"

#include <memory>

namespace fuzz {

inline void CheckSongLength(double seconds, std::size_t fileBytes)
{
    if (seconds > 60.0 + static_cast<double>(fileBytes) / 50.0)
        Fail("a file of " + std::to_string(fileBytes) + " bytes decodes to " + std::to_string(seconds) + " s");
}

inline void CheckDecodedLength(const sonora::AudioFile& file, std::size_t fileBytes)
{
    const sonora::AudioTrack* track = file.GetTrack(0);
    if (!track || track->GetAudioInfo().GetSampleRate() <= 0)
        return;
    CheckSongLength(static_cast<double>(track->GetSampleCount()) / track->GetAudioInfo().GetSampleRate(), fileBytes);
}

// The audio targets' input: the first byte chooses the reader (WAV, MP3, WMA), the rest is the
// file, loaded as AudioFile::LoadFromFile(path, samplesPerBuffer, forAnalysis) loads it.
inline void LoadChosenSong(const std::uint8_t* data, std::size_t size, int samplesPerBuffer, bool forAnalysis)
{
    const Chosen input = ChooseForm(data, size, 3);
    std::unique_ptr<sonora::AudioFile> file;
    const char* name = "song.wav";
    switch (input.form) {
    case 0: file = std::make_unique<sonora::WaveFile>(); break;
    case 1: file = std::make_unique<sonora::Mp3File>(); name = "song.mp3"; break;
    default: file = std::make_unique<sonora::WmaFile>(); name = "song.wma"; break;
    }
    if (file->LoadFromFile(WriteScratchFile(name, input.data, input.size), samplesPerBuffer, forAnalysis) == sonora::EC_SUCCESS)
        CheckDecodedLength(*file, input.size);
}

} // namespace fuzz
