// Songs (WAV, MP3, WMA; the first byte chooses the reader, the rest is the file) loaded in
// the editor's playback form (every channel at the file's rate).

#include "fuzz/targets/AudioOracle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::LoadChosenSong(data, size, 6000, false);
    return 0;
}
