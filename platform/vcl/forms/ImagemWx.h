#pragma once
// A decoded picture of the class library as a wx image.

#include <wx/image.h>

#include "platform/vcl/ImagemRGB.h"

namespace lyrabook {

wxImage paraWxImage(const ImagemRGB& imagem);

}
