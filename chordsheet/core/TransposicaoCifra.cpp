/*
 * Splits a sheet into lines at CR LF, LF or CR with paraCadaLinha. Each line is cut into chord
 * pieces by localizarTrechos: tokens of a chord line, nothing on a tuning line, short bracket
 * groups elsewhere. Each piece is then passed to the chord specialist. Transposition, collection
 * and print preparation walk the same lines, so they see the same pieces.
 */
#include "chordsheet/core/TransposicaoCifra.h"

#include "chordsheet/core/DException.h"
#include "chordsheet/core/Especialista.h"
#include "chordsheet/core/Utilitarios.h"
#include "platform/vcl/Codificacao.h"

namespace lyrabook {

namespace {

// Longest bracket group taken as a chord.
const std::size_t CaracteresGrupo = 16;

// The pieces of a line, as its kind asks.
std::vector<Trecho> localizarTrechos(const std::string& linha)
{
    const LeituraLinha leitura = lerLinha(linha);
    if (leitura.tipo == LinhaAcordes)
        return localizarTokens(linha, leitura.inicioAcordes);
    std::vector<Trecho> trechos;
    if (leitura.tipo == LinhaAfinacao)
        return trechos;
    bool aberto = false;
    std::size_t inicio = 0;
    for (std::size_t i = 0; i < linha.size(); ++i) {
        // A new '[' restarts the group, so "[a[b]" yields only "b"; a ']' without an open group is
        // ignored.
        if (linha[i] == '[') {
            aberto = true;
            inicio = i + 1;
        } else if (linha[i] == ']' && aberto) {
            aberto = false;
            // A group of exactly 16 characters is still taken. The length is counted in
            // characters, so accented letters count once.
            if (contarCaracteres(linha.substr(inicio, i - inicio)) <= CaracteresGrupo)
                trechos.push_back({inicio, i - inicio});
        }
    }
    return trechos;
}

std::string transporTrecho(const std::string& trecho, DirecaoTransposicao direcao)
{
    try {
        // Any DException from the specialist, such as for a word that is no chord, leaves the
        // piece unchanged.
        return Especialista::getInstancia()->transporAcorde(trecho, 1, direcao);
    } catch (const DException&) {
        return trecho; // no chord: it stays, and nobody is told
    }
}

// Calls fazer(start, end) for every line of the text, without its line end.
template <typename Funcao> void paraCadaLinha(const std::string& texto, Funcao fazer)
{
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        std::size_t fim = texto.find_first_of("\r\n", inicio);
        if (fim == std::string::npos)
            fim = texto.size();
        fazer(inicio, fim);
        // CR LF is one line end. Example: "a\r\nb" calls fazer(0, 1), then skips to 3 and calls
        // fazer(3, 4); "a\n" calls fazer once, since inicio then reaches the size.
        if (fim < texto.size() && texto[fim] == '\r' && fim + 1 < texto.size() && texto[fim + 1] == '\n')
            ++fim;
        inicio = fim + 1;
    }
}

}

std::vector<std::string> linhasDaCifra(const std::string& texto)
{
    std::vector<std::string> linhas;
    paraCadaLinha(texto, [&](std::size_t inicio, std::size_t fim) {
        linhas.push_back(texto.substr(inicio, fim - inicio));
    });
    return linhas;
}

std::string transporLinha(const std::string& linha, DirecaoTransposicao direcao)
{
    std::string resultado;
    std::size_t copiado = 0;
    for (const Trecho& trecho : localizarTrechos(linha)) {
        // The text between pieces is copied as is. This relies on the pieces coming in ascending
        // order without overlap, which the bracket path guarantees.
        resultado.append(linha, copiado, trecho.inicio - copiado);
        resultado += transporTrecho(linha.substr(trecho.inicio, trecho.tamanho), direcao);
        copiado = trecho.inicio + trecho.tamanho;
    }
    resultado.append(linha, copiado, std::string::npos);
    return resultado;
}

std::string transporCifra(const std::string& texto, DirecaoTransposicao direcao)
{
    std::string resultado;
    std::size_t copiado = 0;
    paraCadaLinha(texto, [&](std::size_t inicio, std::size_t fim) {
        // Copying from copiado keeps each original line end, whether CR LF, LF or CR.
        resultado.append(texto, copiado, inicio - copiado); // the line end before this line
        resultado += transporLinha(texto.substr(inicio, fim - inicio), direcao);
        copiado = fim;
    });
    // Copies the line end after the last line, if the text has one.
    resultado.append(texto, copiado, std::string::npos);
    return resultado;
}

// Both walk the text line by line in place: a sheet of many short lines would otherwise be
// copied into as many strings first.
std::vector<std::string> colecionarTrechosAcordes(const std::string& texto)
{
    std::vector<std::string> pecas;
    paraCadaLinha(texto, [&](std::size_t inicio, std::size_t fim) {
        const std::string linha = texto.substr(inicio, fim - inicio);
        for (const Trecho& trecho : localizarTrechos(linha))
            pecas.push_back(linha.substr(trecho.inicio, trecho.tamanho));
    });
    return pecas;
}

std::string textoParaImpressao(const std::string& texto)
{
    std::string resultado;
    // The result is at most one byte longer than the text: a line end at the very end gives one
    // LF, and a missing final line end adds one.
    resultado.reserve(texto.size() + 1);
    paraCadaLinha(texto, [&](std::size_t inicio, std::size_t fim) {
        resultado.append(texto, inicio, fim - inicio);
        // CR LF becomes a single LF, and empty text gives empty output.
        resultado += '\n';
    });
    return resultado;
}

}
