/*
 * Converts byte strings to UTF-8 and measures UTF-8 text by characters. paraUtf8 checks the bytes
 * with isUtf8Valido and otherwise reads each byte as Windows-1252; utf16ParaUtf8 decodes 16-bit
 * units and joins surrogate pairs; both conversions encode through acrescentarUtf8. The character
 * helpers take a byte plus the continuation bytes after it without checking the lead byte, so on
 * valid UTF-8 they never split a sequence.
 */
#include "platform/vcl/Codificacao.h"

namespace lyrabook {

namespace {

// Code points of the bytes 0x80-0x9F in Windows-1252 (the undefined ones keep their value).
const char32_t Windows1252Alto[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

const char32_t CaractereSubstituto = 0xFFFD;

// Picks 1 to 4 bytes by range; e.g. U+00E9 gives 0xC0|0x03 = 0xC3 and 0x80|0x29 = 0xA9. Surrogates
// are not checked here; the UTF-16 caller replaces lone ones before calling.
void acrescentarUtf8(std::string& texto, char32_t c)
{
    if (c < 0x80) {
        texto += static_cast<char>(c);
    } else if (c < 0x800) {
        texto += static_cast<char>(0xC0 | (c >> 6));
        texto += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        texto += static_cast<char>(0xE0 | (c >> 12));
        texto += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        texto += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        texto += static_cast<char>(0xF0 | (c >> 18));
        texto += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        texto += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        texto += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool isSurrogateAlto(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }

bool isSurrogateBaixo(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

bool isContinuacao(unsigned char c) { return (c & 0xC0) == 0x80; }

}

bool isUtf8Valido(const std::string& bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        unsigned char c = static_cast<unsigned char>(bytes[i]);
        std::size_t continuacoes;
        char32_t minimo;
        char32_t valor;
        // The lead byte fixes how many continuation bytes follow and the smallest value that
        // length may encode; a stray continuation byte or 0xF8 and above falls to the final else.
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            continuacoes = 1, minimo = 0x80, valor = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            continuacoes = 2, minimo = 0x800, valor = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            continuacoes = 3, minimo = 0x10000, valor = c & 0x07;
        } else {
            return false;
        }
        // The lead needs continuacoes bytes after it: 0xC3 as the last byte leaves size - i = 1,
        // not more than 1, so the text is cut short and invalid.
        if (bytes.size() - i <= continuacoes)
            return false;
        for (std::size_t k = 1; k <= continuacoes; ++k) {
            unsigned char seguinte = static_cast<unsigned char>(bytes[i + k]);
            if (!isContinuacao(seguinte))
                return false;
            valor = (valor << 6) | (seguinte & 0x3F);
        }
        // Rejects overlong forms (0xC0 0x80 decodes to 0, below 0x80), values past U+10FFFF and
        // encoded surrogates.
        if (valor < minimo || valor > 0x10FFFF || (valor >= 0xD800 && valor <= 0xDFFF))
            return false;
        i += continuacoes + 1;
    }
    return true;
}

std::string windows1252ParaUtf8(const std::string& bytes)
{
    std::string texto;
    // Only a guess: bytes from 0x80 up grow to two or three bytes.
    texto.reserve(bytes.size() + bytes.size() / 4);
    for (char byte : bytes) {
        unsigned char c = static_cast<unsigned char>(byte);
        // Only 0x80-0x9F differ from Latin-1; every other byte is its own code point.
        acrescentarUtf8(texto, c >= 0x80 && c < 0xA0 ? Windows1252Alto[c - 0x80] : char32_t(c));
    }
    return texto;
}

std::string utf16ParaUtf8(const std::string& bytes, bool bigEndian)
{
    // An odd last byte is left out of the units and reported once after the loop.
    const std::size_t unidades = bytes.size() / 2;
    auto unidade = [&](std::size_t i) {
        const auto primeiro = static_cast<unsigned char>(bytes[2 * i]);
        const auto segundo = static_cast<unsigned char>(bytes[2 * i + 1]);
        // Little-endian takes the second byte as high: bytes 0x41 0x00 give U+0041.
        return static_cast<char32_t>(bigEndian ? (primeiro << 8) | segundo : (segundo << 8) | primeiro);
    };
    std::string texto;
    texto.reserve(bytes.size() + bytes.size() / 2);
    for (std::size_t i = 0; i < unidades; ++i) {
        const char32_t c = unidade(i);
        // A pair such as 0xD83D 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600 and consumes
        // both units.
        if (isSurrogateAlto(c) && i + 1 < unidades && isSurrogateBaixo(unidade(i + 1))) {
            acrescentarUtf8(texto, 0x10000 + ((c - 0xD800) << 10) + (unidade(i + 1) - 0xDC00));
            ++i;
        } else {
            // A high surrogate not followed by a low one, or a low one on its own, becomes U+FFFD.
            acrescentarUtf8(texto, isSurrogateAlto(c) || isSurrogateBaixo(c) ? CaractereSubstituto : c);
        }
    }
    if (bytes.size() % 2 != 0)
        acrescentarUtf8(texto, CaractereSubstituto);
    return texto;
}

std::string paraUtf8(const std::string& bytes)
{
    // Valid UTF-8 always wins, so ASCII and UTF-8 files come back unchanged even when they would
    // also be legal Windows-1252.
    return isUtf8Valido(bytes) ? bytes : windows1252ParaUtf8(bytes);
}

std::size_t comprimentoCaractere(const std::string& texto, std::size_t posicao)
{
    std::size_t fim = posicao + 1;
    while (fim < texto.size() && isContinuacao(static_cast<unsigned char>(texto[fim])))
        ++fim;
    // With posicao equal to the size the result is 0.
    return (fim > texto.size() ? texto.size() : fim) - posicao;
}

std::size_t contarCaracteres(const std::string& texto)
{
    std::size_t quantidade = 0;
    // For i below the size each step is at least one byte, so the loop ends.
    for (std::size_t i = 0; i < texto.size(); i += comprimentoCaractere(texto, i))
        ++quantidade;
    return quantidade;
}

std::string primeirosCaracteres(const std::string& texto, std::size_t quantidade)
{
    std::size_t fim = 0;
    // E.g. "aç" plus more with quantidade 2: 'a' is 1 byte, 'ç' is 2, so fim is 3. Zero gives an
    // empty text; a count past the end gives the whole text.
    for (std::size_t vistos = 0; fim < texto.size() && vistos < quantidade; ++vistos)
        fim += comprimentoCaractere(texto, fim);
    return texto.substr(0, fim);
}

}
