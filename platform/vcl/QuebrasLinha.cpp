/*
 * Rewrites every line end of a text (CR LF, lone CR or LF) as one chosen end in a single pass, so
 * mixed ends come out uniform.
 */
#include "platform/vcl/QuebrasLinha.h"

namespace lyrabook {

namespace {

// Every line end of the text as the given one.
std::string trocarQuebras(const std::string& texto, const char* quebra)
{
    std::string resultado;
    resultado.reserve(texto.size() + texto.size() / 16);
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] == '\r') {
            // A CR followed by LF is one line end: skipping the LF keeps "a\r\nb" from getting two
            // breaks.
            if (i + 1 < texto.size() && texto[i + 1] == '\n')
                ++i;
            resultado += quebra;
        } else if (texto[i] == '\n') {
            resultado += quebra;
        } else {
            resultado += texto[i];
        }
    }
    return resultado;
}

}

std::string paraQuebrasLf(const std::string& texto) { return trocarQuebras(texto, "\n"); }

std::string paraQuebrasCrLf(const std::string& texto) { return trocarQuebras(texto, "\r\n"); }

}
