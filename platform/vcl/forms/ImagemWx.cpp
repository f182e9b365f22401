/*
 * Makes a wx image of the picture's width and height and copies its bytes into it, when there are
 * any.
 */
#include "platform/vcl/forms/ImagemWx.h"

#include <cstring>

namespace lyrabook {

wxImage paraWxImage(const ImagemRGB& imagem)
{
    wxImage resultado(imagem.getLargura(), imagem.getAltura(), false);
    if (resultado.IsOk() && !imagem.getBytes().empty())
        std::memcpy(resultado.GetData(), imagem.getBytes().data(), imagem.getBytes().size());
    return resultado;
}

}
