// Songs (WAV, MP3, WMA; the first byte chooses the reader, the rest is the file) loaded in
// the plug-in's analysis form (one mixed track at the analysis rate).

#include "fuzz/targets/AudioOracle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::LoadChosenSong(data, size, -1, true);
    return 0;
}
