#include <vector>

#include "platform/vcl/Codificacao.h"
#include "chordsheet/core/Especialista.h"
#include "chordsheet/core/Utilitarios.h"

namespace lyrabook {

namespace {

const char* const PalavrasMarcadoras[] = {"tom", "tone", "intro", "ref", "repeat", "repet",
                                          "2x",  "3x",   "4x",    "5x",  "6x"};

// How many characters of a token are searched for marker words.
const std::size_t CaracteresMarcador = 16;

// A label names a section, with a number, an ordinal or a short remark ("Verso 1", "1ª parte",
// "Intro (violão)", "Solo de guitarra (2ª vez)"); more before a colon is a sentence.
const std::size_t PalavrasRotulo = 5;    // "Solo de guitarra (2ª vez)" is five words
const std::size_t CaracteresRotulo = 32; // the longest of such labels with room for a remark

// Labels of the lines that give the strings' tuning, whose notes are no chords (dobrarPalavra).
const char* const PalavrasAfinacao[] = {"afinacao", "tuning"};

const char* const EspacoInseparavel = "\xC2\xA0";

// Bytes of the separator that starts at posicao, or 0.
std::size_t comprimentoSeparador(const std::string& linha, std::size_t posicao)
{
    const char c = linha[posicao];
    if (c == ' ' || c == '[' || c == ']' || c == '\n' || c == '\r' || c == '\t')
        return 1;
    return linha.compare(posicao, 2, EspacoInseparavel) == 0 ? 2 : 0;
}

bool isLetra(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

char minuscula(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string minusculas(std::string texto)
{
    for (char& c : texto)
        c = minuscula(c);
    return texto;
}

bool temMarcador(const std::string& token)
{
    const std::string inicio = minusculas(primeirosCaracteres(token, CaracteresMarcador));
    for (const char* marcador : PalavrasMarcadoras) {
        if (inicio.find(marcador) != std::string::npos)
            return true;
    }
    return false;
}

// "x2", "(x2)": play it that many times; "bis", "(bis)": play it twice, as Brazilian sheets
// write it.
bool isRepeticao(const std::string& token)
{
    const bool parenteses = token.size() >= 2 && token.front() == '(' && token.back() == ')';
    const std::string marca = parenteses ? token.substr(1, token.size() - 2) : token;
    if (minusculas(marca) == "bis")
        return true;
    if (marca.size() < 2 || (marca[0] != 'x' && marca[0] != 'X'))
        return false;
    return marca.find_first_not_of("0123456789", 1) == std::string::npos;
}

// "N.C." and the repeat marks: markers that only a chord line holds.
bool isMarcaMusical(const std::string& token) { return minusculas(token) == "n.c." || isRepeticao(token); }

bool temLetra(const std::string& token)
{
    for (char c : token) {
        if (isLetra(c))
            return true;
    }
    return false;
}

bool isNomeAcorde(const std::string& token)
{
    try {
        Especialista::getInstancia()->getCodigoAcorde(token);
        return true;
    } catch (...) {
        return false;
    }
}

// What the tokens from inicio on hold: aceito when each is a chord name, a marker or holds no
// letter; musical when one of them is a chord name, "N.C." or a repeat mark (a marker word
// may be part of any word, so it alone proves nothing). Markers stand among the chords but
// are none: they are neither transposed nor drawn.
struct Conteudo {
    bool aceito;
    bool musical;
};

Conteudo lerConteudo(const std::string& linha, std::size_t inicio)
{
    Conteudo conteudo{true, false};
    for (const Trecho& trecho : localizarTokens(linha, inicio)) {
        const std::string token = linha.substr(trecho.inicio, trecho.tamanho);
        if (temMarcador(token))
            continue;
        if (isMarcaMusical(token)) {
            conteudo.musical = true;
            continue;
        }
        if (!temLetra(token))
            continue;
        if (!isNomeAcorde(token))
            return {false, false};
        conteudo.musical = true;
    }
    return conteudo;
}

// The words of the text before a line's first colon, when it is short enough to be a label.
bool lerRotulo(const std::string& texto, std::vector<std::string>& palavras)
{
    const std::vector<Trecho> tokens = localizarTokens(texto);
    if (tokens.size() > PalavrasRotulo)
        return false;
    if (!tokens.empty()) {
        const std::size_t inicio = tokens.front().inicio;
        const std::size_t fim = tokens.back().inicio + tokens.back().tamanho;
        if (contarCaracteres(texto.substr(inicio, fim - inicio)) > CaracteresRotulo)
            return false;
    }
    for (const Trecho& token : tokens)
        palavras.push_back(texto.substr(token.inicio, token.tamanho));
    return true;
}

// The word as tuning labels are compared: ASCII in lower case, "ç" and "à á â ã" (either
// case) as c and a, without brackets and stops ("Afinação", "AFINACAO", "(tuning)" alike).
std::string dobrarPalavra(const std::string& palavra)
{
    std::string dobrada;
    for (std::size_t i = 0; i < palavra.size(); ++i) {
        const char c = palavra[i];
        if (c == '(' || c == ')' || c == ',' || c == '.')
            continue;
        if (c == '\xC3' && i + 1 < palavra.size()) {
            const unsigned char segundo = static_cast<unsigned char>(palavra[i + 1]) | 0x20; // its lower case
            if (segundo == 0xA7 || (segundo >= 0xA0 && segundo <= 0xA3)) {
                dobrada += segundo == 0xA7 ? 'c' : 'a';
                ++i;
                continue;
            }
        }
        dobrada += minuscula(c);
    }
    return dobrada;
}

bool isAfinacao(const std::vector<std::string>& rotulo)
{
    for (const std::string& palavra : rotulo) {
        const std::string dobrada = dobrarPalavra(palavra);
        for (const char* afinacao : PalavrasAfinacao) {
            if (dobrada == afinacao)
                return true;
        }
    }
    return false;
}

// Chord sites name a section in brackets before its chords ("[Solo] Em  C  G  D"): the name is
// a label as "Solo:" is, but the line is a chord line only with a chord after it, and a name
// that is itself a chord begins lyrics ("[Am] canto").
LeituraLinha lerRotuloColchetes(const std::string& linha)
{
    const LeituraLinha letra{LinhaLetra, 0};
    const std::size_t abre = linha.find('[');
    if (abre == std::string::npos || !localizarTokens(linha.substr(0, abre)).empty())
        return letra;
    const std::size_t fecha = linha.find_first_of("[]", abre + 1);
    if (fecha == std::string::npos || linha[fecha] != ']')
        return letra;
    std::vector<std::string> rotulo;
    if (!lerRotulo(linha.substr(abre + 1, fecha - abre - 1), rotulo) || rotulo.empty())
        return letra;
    const Conteudo resto = lerConteudo(linha, fecha + 1);
    if (!resto.aceito || !resto.musical || isNomeAcorde(rotulo.front()))
        return letra;
    return {isAfinacao(rotulo) ? LinhaAfinacao : LinhaAcordes, fecha + 1};
}

}

std::vector<Trecho> localizarTokens(const std::string& linha, std::size_t inicio)
{
    std::vector<Trecho> tokens;
    std::size_t i = inicio;
    while (i < linha.size()) {
        if (const std::size_t separador = comprimentoSeparador(linha, i)) {
            i += separador;
            continue;
        }
        const std::size_t comeco = i;
        while (i < linha.size() && comprimentoSeparador(linha, i) == 0)
            ++i;
        tokens.push_back({comeco, i - comeco});
    }
    return tokens;
}

LeituraLinha lerLinha(const std::string& linha)
{
    const std::size_t doisPontos = linha.find(':');
    if (doisPontos != std::string::npos) {
        std::vector<std::string> rotulo;
        if (lerRotulo(linha.substr(0, doisPontos), rotulo)) {
            const Conteudo resto = lerConteudo(linha, doisPontos + 1);
            if (resto.aceito && isAfinacao(rotulo)) // "Eb tuning:" too
                return {LinhaAfinacao, doisPontos + 1};
            // One word before a colon is a label, as it always was. Several begin a lyric line
            // as often ("Final da história: ..."): they need a chord after them, and may not
            // begin with a chord name; such a line is read whole ("Am  Final:  G": lyrics).
            const bool variasPalavras = rotulo.size() > 1;
            if (resto.aceito && (!variasPalavras || (resto.musical && !isNomeAcorde(rotulo.front()))))
                return {LinhaAcordes, doisPontos + 1};
        }
    }
    if (lerConteudo(linha, 0).aceito)
        return {LinhaAcordes, 0};
    return lerRotuloColchetes(linha);
}

bool isLinhaAcordes(const std::string& linha) { return lerLinha(linha).tipo == LinhaAcordes; }

std::string getRaizTexto(const std::string& acorde)
{
    if (acorde.empty())
        return std::string();
    return acorde.substr(0, acorde.size() >= 2 && (acorde[1] == '#' || acorde[1] == 'b') ? 2 : 1);
}

}
