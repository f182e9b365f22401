// A JPEG picture of a language's picture file, decoded as the forms show it.

#include "platform/vcl/ImagemRGB.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    lyrabook::decodificarJPEG(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
