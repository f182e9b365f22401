// CD images: the input is a cue sheet beside a small image of one second of CD audio
// ("disc.bin"); its first and second tracks are read in the analysis form.

#include "fuzz/FuzzSupport.h"
#include "fuzz/targets/AudioOracle.h"
#include "platform/sonora/Sonora.h"

#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // 75 sectors of a quiet square wave, as 16-bit stereo samples.
    std::vector<std::uint8_t> image(75 * 2352);
    for (std::size_t i = 0; i + 1 < image.size(); i += 2)
        image[i + 1] = (i / 200) % 2 ? 0x10 : 0xF0;
    fuzz::WriteScratchFile("disc.bin", image.data(), image.size());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string cue = fuzz::WriteScratchFile("disc.cue", data, size);
    for (int track = 1; track <= 2; ++track) {
        sonora::CdFile file;
        if (file.LoadFromFile("wmpcd://" + cue + "/" + std::to_string(track), -1, true) == sonora::EC_SUCCESS)
            fuzz::CheckDecodedLength(file, 75 * 2352);
    }
    return 0;
}
