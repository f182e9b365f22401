/*
 * Encodes guitar chord records as bytes and writes a whole base of them atomically.
 * paraWindows1252 converts each name, codificarRegistro checks the ranges and packs the frets and
 * fingers, and gravarBaseAcordes encodes every record before it opens any file. A record that
 * cannot be encoded therefore leaves the disk untouched.
 */
#include "data/lyrabook/EscritorBaseAcordes.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/vcl/Codificacao.h"

namespace lyrabook {

namespace {

constexpr std::size_t TamanhoMaximoNome = 30;
// The finger value stored for a string that is not played. It fits in the 3-bit finger field.
constexpr int DedoCordaSolta = 6;

// Windows-1252 of a UTF-8 text; false for a character that the code page lacks.
bool paraWindows1252(const std::string& texto, std::string& bytes)
{
    // Built once by converting each of the 256 bytes to UTF-8 and mapping the result back. When
    // two bytes give the same text, emplace keeps the lower byte.
    static const std::map<std::string, char> tabela = [] {
        std::map<std::string, char> t;
        for (int b = 0; b < 256; ++b) {
            std::string byte(1, static_cast<char>(b));
            t.emplace(windows1252ParaUtf8(byte), byte[0]);
        }
        return t;
    }();
    if (!isUtf8Valido(texto))
        return false;
    std::string resultado;
    for (std::size_t i = 0; i < texto.size();) {
        std::size_t n = comprimentoCaractere(texto, i);
        auto encontrado = tabela.find(texto.substr(i, n));
        if (encontrado == tabela.end())
            return false;
        resultado += encontrado->second;
        i += n;
    }
    // Assigned only after every character has converted, so bytes stays unchanged on failure.
    bytes = resultado;
    return true;
}

}

bool codificarRegistro(const RegistroBaseAcordes& registro, std::string& bytes)
{
    std::string nome;
    if (!paraWindows1252(registro.nome, nome) || nome.size() > TamanhoMaximoNome)
        return false;
    unsigned char casas[3] = {0, 0, 0};
    unsigned char dedos[3] = {0, 0, 0};
    for (int corda = 0; corda < 6; ++corda) {
        int casa = registro.casas[corda];
        int dedo = registro.dedos[corda];
        // Frets must lie from -1 to 15, which fits in 4 bits. Fingers are checked only on strings
        // that are played.
        if (casa < -1 || casa > 15 || (casa >= 0 && (dedo < 0 || dedo > 4)))
            return false;
        if (casa < 0) {
            casa = 0;
            dedo = DedoCordaSolta;
        }
        // Two strings share a byte: the even string takes the low bits, and the odd one is shifted
        // by 4 for frets and by 3 for fingers. Frets 3 and 2 on strings 0 and 1 give 0x23, and
        // finger 1 with an unplayed string gives 1 | 6 << 3 = 0x31.
        int deslocamento = corda % 2;
        casas[corda / 2] |= static_cast<unsigned char>(casa << (4 * deslocamento));
        dedos[corda / 2] |= static_cast<unsigned char>(dedo << (3 * deslocamento));
    }
    // Each record is two zero bytes, the name length, the name, a zero byte, then 3 fret bytes and
    // 3 finger bytes: the name length plus 10 bytes in all.
    std::string registroBytes(2, '\0');
    registroBytes += static_cast<char>(nome.size());
    registroBytes += nome;
    registroBytes += '\0';
    registroBytes.append(reinterpret_cast<const char*>(casas), 3);
    registroBytes.append(reinterpret_cast<const char*>(dedos), 3);
    bytes = registroBytes;
    return true;
}

bool gravarBaseAcordes(const std::string& caminho, const std::vector<RegistroBaseAcordes>& registros)
{
    std::string conteudo;
    for (const RegistroBaseAcordes& registro : registros) {
        std::string bytes;
        if (!codificarRegistro(registro, bytes))
            return false;
        conteudo += bytes;
    }
    // No file is opened until every record has encoded.
    std::string temporario = caminho + ".tmp";
    {
        std::ofstream saida(temporario, std::ios::binary | std::ios::trunc);
        if (!saida.write(conteudo.data(), static_cast<std::streamsize>(conteudo.size())) ||
            !saida.flush()) {
            saida.close();
            std::remove(temporario.c_str());
            return false;
        }
    }
    std::error_code erro;
    std::filesystem::rename(temporario, caminho, erro);
    if (erro) {
        std::remove(temporario.c_str());
        return false;
    }
    return true;
}

}
