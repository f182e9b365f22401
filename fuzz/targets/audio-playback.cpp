// Songs (WAV, MP3, WMA; the first byte chooses the reader, the rest is the file) loaded in
// the editor's playback form (every channel at the file's rate).

#include "fuzz/FuzzSupport.h"
#include "fuzz/targets/AudioOracle.h"
#include "platform/sonora/Sonora.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::Chosen input = fuzz::ChooseForm(data, size, 3);
    std::unique_ptr<sonora::AudioFile> file;
    const char* name = "song.wav";
    switch (input.form) {
    case 0: file = std::make_unique<sonora::WaveFile>(); break;
    case 1: file = std::make_unique<sonora::Mp3File>(); name = "song.mp3"; break;
    default: file = std::make_unique<sonora::WmaFile>(); name = "song.wma"; break;
    }
    if (file->LoadFromFile(fuzz::WriteScratchFile(name, input.data, input.size), 6000, false) == sonora::EC_SUCCESS)
        fuzz::CheckDecodedLength(*file, input.size);
    return 0;
}
