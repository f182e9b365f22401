/*
 * Reads the guitar chord base file record by record into the base. lerRegistro decodes one record
 * into a Registro that is reused, and reports a record, a clean end or damage. carregarBase turns
 * each record into a string-instrument position added under its name. It stops at the first
 * non-record and sorts the base last.
 */
#include "chordsheet/core/BaseAcordesViolao.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/vcl/Avisos.h"
#include "platform/vcl/Codificacao.h"
#include "chordsheet/core/DException.h"
#include "chordsheet/core/PosicaoHarmonicaInstrumentoCordas.h"
#include "chordsheet/core/Textos.h"

namespace lyrabook {

namespace {

enum class Leitura { Registro, FimArquivo, Danificado };

// Reads exactly quantidade bytes; false when the file ends or fails first.
bool lerBytes(std::istream& entrada, char* destino, std::size_t quantidade)
{
    entrada.read(destino, static_cast<std::streamsize>(quantidade));
    return static_cast<std::size_t>(entrada.gcount()) == quantidade;
}

struct Registro {
    std::string nome;
    std::vector<int> casas = std::vector<int>(BaseAcordesViolao::NumeroCordas);
    std::vector<int> dedos = std::vector<int>(BaseAcordesViolao::NumeroCordas);
};

Leitura lerRegistro(std::istream& entrada, Registro& registro)
{
    char inicio[2];
    entrada.read(inicio, sizeof inicio);
    // No bytes at all where a record would start is the normal end; a single byte means a record
    // cut short.
    if (entrada.gcount() == 0)
        return Leitura::FimArquivo;
    if (entrada.gcount() != sizeof inicio)
        return Leitura::Danificado;

    char tamanho;
    if (!lerBytes(entrada, &tamanho, 1))
        return Leitura::Danificado;
    // Read as unsigned, so the length byte gives 0 to 255, never a negative count.
    std::size_t n = static_cast<unsigned char>(tamanho);
    // A longer name puts every later byte out of step: nothing after it can be trusted.
    if (n > static_cast<std::size_t>(BaseAcordesViolao::TamanhoMaximoNome))
        return Leitura::Danificado;
    char nome[BaseAcordesViolao::TamanhoMaximoNome];
    unsigned char resto[7];
    if (!lerBytes(entrada, nome, n) || !lerBytes(entrada, reinterpret_cast<char*>(resto), sizeof resto))
        return Leitura::Danificado;

    registro.nome = paraUtf8(std::string(nome, n));
    // resto[0] is the unused byte. Example: fret byte 0x32 gives string 0 fret 2 and string 1 fret
    // 3; finger byte 0x0A gives string 0 finger 2 and string 1 finger 1.
    const unsigned char* casas = resto + 1;
    const unsigned char* dedos = resto + 4;
    for (int k = 0; k < 3; ++k) {
        registro.casas[2 * k] = casas[k] & 0x0F;
        registro.casas[2 * k + 1] = casas[k] >> 4;
        registro.dedos[2 * k] = dedos[k] & 0x07;
        registro.dedos[2 * k + 1] = (dedos[k] >> 3) & 0x07;
    }
    return Leitura::Registro;
}

void mostrarErroAbertura()
{
    Avisos::mostrarMensagem(Textos::getTexto("baseAcordes", "erroAbrirBaseAcordes"),
                            Textos::getTexto("geral", "tituloAplicacao"));
}

}

void BaseAcordesViolao::carregarBase(const std::string& caminho)
{
    // Emptied first so that a second load does not add to the chords of the first.
    limpar();
    std::error_code erro;
    if (!std::filesystem::exists(caminho, erro))
        throw FileNotFoundException(
            Textos::getTexto("exception", "baseAcordesNaoEncontrada") + " '" + caminho + "'",
            caminho, "BaseAcordes", "carregarBase(string)");

    std::ifstream entrada(caminho, std::ios::binary);
    // A directory passes the existence test above, so it also gets the cannot-open message.
    if (!entrada.is_open() || std::filesystem::is_directory(caminho, erro)) {
        mostrarErroAbertura();
        return;
    }

    Registro registro;
    Leitura leitura;
    // Each read overwrites the name and all six frets and fingers, so nothing carries over from
    // the record before.
    while ((leitura = lerRegistro(entrada, registro)) == Leitura::Registro)
        adicionarPosicaoLida(registro.nome, PosicaoHarmonicaInstrumentoCordas(
                                                registro.nome, registro.casas, registro.dedos));
    if (leitura == Leitura::Danificado)
        mostrarErroAbertura();
    // Runs after damage too, so the records kept before it come out sorted.
    ordenar();
}

}
