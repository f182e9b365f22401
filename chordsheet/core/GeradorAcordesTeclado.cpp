#include "chordsheet/core/GeradorAcordesTeclado.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "chordsheet/core/DException.h"
#include "chordsheet/core/Especialista.h"
#include "chordsheet/core/Textos.h"

namespace lyrabook {

namespace {

struct Nota {
    const char* nome;
    int numero;
};

const Nota Notas[17] = {{"C", 0},  {"C#", 1}, {"Db", 1},  {"D", 2},   {"D#", 3},  {"Eb", 3},
                        {"E", 4},  {"F", 5},  {"F#", 6},  {"Gb", 6},  {"G", 7},   {"G#", 8},
                        {"Ab", 8}, {"A", 9},  {"A#", 10}, {"Bb", 10}, {"B", 11}};

const int IndicesSustenidos[12] = {0, 1, 3, 4, 6, 7, 8, 10, 11, 13, 14, 16};

// White key at or just below each key, counted from the C of key 0.
const int IndicesBrancas[PosicaoHarmonicaGerador::NumeroTeclas] = {
    0, 0, 1, 1, 2, 3, 3, 4, 4, 5, 5, 6, 7, 7, 8, 8, 9, 10, 10, 11, 11, 12, 12, 13, 14};

constexpr CodigoAcordeTeclado MascaraRaiz = 0x1Fu << 16;
constexpr CodigoAcordeTeclado MascaraBaixo = 0x1Fu;
constexpr int CustoInicial = 2000000000;

// One step of the suffix grammar: its tokens, tried in order, and the flags it switches
// (true on, false off), applied in order. A separator may stand before the bass.
struct Regra {
    std::vector<const char*> tokens;
    std::vector<std::pair<int, bool>> efeitos;
    bool separador;
    // The diminished sign: a plain 7 right after it is its own diminished seventh ("Bº7").
    bool diminuto = false;
};

const Regra Regras[] = {
    {{"b9", "9b", "-9", "9-"}, {{NonaMenor, true}}, false},
    {{"#9", "9#", "M9", "9M"}, {{TercaMenor, true}}, false},
    {{"9", "add9", "2"}, {{Nona, true}}, false},
    {{"sus9", "sus2"}, {{Nona, true}, {TercaMaior, false}}, false},
    {{"11#", "#11", "11+", "+11"}, {{QuintaDiminuta, true}}, false},
    {{"11", "add4"}, {{Quarta, true}}, false},
    // "4" is the suspended fourth as musicians write it (A4, E7/4): the fourth replaces the third.
    {{"sus4", "sus", "4"}, {{Quarta, true}, {TercaMaior, false}}, false},
    {{"+5", "5+", "5#", "#5", "aug5", "5aug", "aug"}, {{Quinta, false}, {QuintaAumentada, true}}, false},
    {{"b5", "5b", "-5", "5-"}, {{Quinta, false}, {QuintaDiminuta, true}}, false},
    {{"omitt5"}, {{Quinta, false}}, false},
    {{"5"}, {{TercaMaior, false}}, false},
    {{"13b", "b13", "13-", "-13"}, {{Quinta, false}, {QuintaAumentada, true}}, false},
    // A sharp thirteenth sounds the minor seventh ("C7#13" is read as "C7(#13)").
    {{"#13"}, {{SetimaMenor, true}}, false},
    {{"13", "6"}, {{Sexta, true}}, false},
    {{"7M", "M7", "7+", "+7", "7#", "#7", "7maj", "maj7"}, {{SetimaMaior, true}}, false},
    {{"7", "dom7"}, {{SetimaMenor, true}}, false},
    // The sign alone is the diminished seventh chord, as the chord-name expert reads it.
    {{"dim7", "dim", "o", "\xC2\xBA", "\xC2\xB0"},
     {{Sexta, true}, {TercaMaior, false}, {TercaMenor, true}, {Quinta, false}, {QuintaDiminuta, true}},
     false,
     true},
    {{"half-dim", "\xC3\xB8"},
     {{TercaMaior, false}, {TercaMenor, true}, {Quinta, false}, {QuintaDiminuta, true},
      {SetimaMenor, true}},
     false},
    {{"(", ")", ".", ",", "|", "/"}, {}, true},
};

bool comecaCom(const std::string& nome, std::size_t posicao, const char* token)
{
    return posicao < nome.size() &&
           nome.compare(posicao, std::string::traits_type::length(token), token) == 0;
}

// Moves past the token when the name continues with it.
bool consumir(const std::string& nome, std::size_t& posicao, const char* token)
{
    if (!comecaCom(nome, posicao, token))
        return false;
    posicao += std::string::traits_type::length(token);
    return true;
}

// The first row with a token at the position, and that token; null when none has one.
const Regra* procurarRegra(const std::string& nome, std::size_t posicao, const char*& token)
{
    for (const Regra& regra : Regras) {
        for (const char* candidato : regra.tokens) {
            if (comecaCom(nome, posicao, candidato)) {
                token = candidato;
                return &regra;
            }
        }
    }
    return nullptr;
}

// A plain 7 stands at the position: not the start of a major seventh's token.
bool setimaMenorEm(const std::string& nome, std::size_t posicao)
{
    const char* token = nullptr;
    return procurarRegra(getTextoParaRegras(nome, posicao), posicao, token) != nullptr &&
           std::strcmp(token, "7") == 0;
}

// After the letter of the root: a '#' or 'b' always belongs to it.
void consumirAcidente(const std::string& nome, std::size_t& posicao)
{
    if (posicao < nome.size() && (nome[posicao] == '#' || nome[posicao] == 'b'))
        ++posicao;
}

int getIndiceNomeNota(const std::string& texto)
{
    for (int i = 0; i < 17; ++i) {
        if (texto == Notas[i].nome)
            return i;
    }
    return -1;
}

// Bytes of the UTF-8 character that starts at posicao, so that a root never ends inside one.
std::size_t tamanhoCaractere(const std::string& nome, std::size_t posicao)
{
    unsigned char primeiro = static_cast<unsigned char>(nome[posicao]);
    std::size_t tamanho = primeiro >= 0xF0 ? 4 : primeiro >= 0xE0 ? 3 : primeiro >= 0xC0 ? 2 : 1;
    return std::min(tamanho, nome.size() - posicao);
}

int modulo12(int n) { return ((n % 12) + 12) % 12; }

// The first key at or above the bass key whose pitch class is numero.
int getTeclaAcima(int teclaBaixo, int numero) { return teclaBaixo + modulo12(numero - teclaBaixo); }

}

GeradorAcordesTeclado* GeradorAcordesTeclado::getInstancia()
{
    static GeradorAcordesTeclado* instancia = new GeradorAcordesTeclado();
    return instancia;
}

CodigoAcordeTeclado GeradorAcordesTeclado::getTipoAcorde(const char* nome) const
{
    return getTipoAcorde(std::string(nome == nullptr ? "" : nome));
}

CodigoAcordeTeclado GeradorAcordesTeclado::getTipoAcorde(const std::string& nome) const
{
    std::size_t posicao = nome.empty() ? 0 : tamanhoCaractere(nome, 0);
    consumirAcidente(nome, posicao);
    CodigoAcordeTeclado tipo = setRaiz(0, getIndiceRaiz(nome.substr(0, posicao)));
    tipo = setIntervalo(tipo, Quinta, true);
    tipo = setIntervalo(tipo, TercaMaior, true);

    // "maj" opens a major seventh, read below; only a minor sign is taken here.
    if (posicao < nome.size() && !comecaCom(nome, posicao, "major") &&
        !comecaCom(nome, posicao, "maj")) {
        if (consumir(nome, posicao, "min") || consumir(nome, posicao, "m")) {
            tipo = setIntervalo(tipo, TercaMenor, true);
            tipo = setIntervalo(tipo, TercaMaior, false);
        }
    }

    // International names read a bare 9 as the dominant ninth chord (C9, Cm9, G9/B), with the
    // minor seventh, Brazilian ones as the added ninth: as the chord-name expert reads the
    // sheet, so that its keyboard and fretted diagrams agree.
    const bool nonaDominante = !Textos::isPortuguesBrasil();
    bool inicioSufixo = true;  // nothing read since the root and the quality
    bool diminuto = false;     // the diminished sign read, which brings its own seventh
    std::string anterior;      // the last suffix read; separators keep it
    while (posicao < nome.size()) {
        const char* token = nullptr;
        const Regra* aplicada = procurarRegra(getTextoParaRegras(nome, posicao), posicao, token);
        if (aplicada == nullptr && isMaisDeAumentado(nome, posicao)) {
            tipo = setIntervalo(tipo, Quinta, false);
            tipo = setIntervalo(tipo, QuintaAumentada, true);
            ++posicao;
            inicioSufixo = false;
            anterior = "+";
            continue;
        }
        if (aplicada == nullptr)
            throw FormatoInvalidoException(nome);
        // A 9 after a seventh, after the sixth ("C6/9") or in parentheses ("C(9)") is only
        // that chord's ninth.
        if (nonaDominante && std::strcmp(token, "9") == 0 && !diminuto && anterior != "6" &&
            !temIntervalo(tipo, SetimaMenor) && !temIntervalo(tipo, SetimaMaior) &&
            !(posicao > 0 && nome[posicao - 1] == '('))
            tipo = setIntervalo(tipo, SetimaMenor, true);
        posicao += std::strlen(token);
        for (const auto& efeito : aplicada->efeitos)
            tipo = setIntervalo(tipo, efeito.first, efeito.second);
        // A bare 11 or 13 right after the root or the quality is an eleventh or thirteenth
        // chord, which holds the minor seventh (G13, Cm11); "C(13)" and "C7(13)" add only it.
        if (inicioSufixo && (std::strcmp(token, "11") == 0 || std::strcmp(token, "13") == 0))
            tipo = setIntervalo(tipo, SetimaMenor, true);
        inicioSufixo = false;
        diminuto = diminuto || aplicada->diminuto;
        if (aplicada->diminuto && setimaMenorEm(nome, posicao))
            ++posicao;
        if (aplicada->separador) {
            int baixo = getIndiceNomeNota(nome.substr(posicao));
            if (baixo >= 0)
                return setBaixo(tipo, baixo);
        } else {
            anterior = token;
        }
    }
    return tipo;
}

std::unique_ptr<AcordeTeclado> GeradorAcordesTeclado::gerarAcordeTeclado(const char* nome) const
{
    return gerarAcordeTeclado(std::string(nome == nullptr ? "" : nome));
}

std::unique_ptr<AcordeTeclado> GeradorAcordesTeclado::gerarAcordeTeclado(const std::string& nome) const
{
    CodigoAcordeTeclado tipo = getTipoAcorde(nome);
    ColecaoPosicaoHarmonicaGerador inversoes = gerarInversoes(tipo);
    return std::make_unique<AcordeTeclado>(nome, converterPosicoes(inversoes));
}

ColecaoPosicaoHarmonicaGerador GeradorAcordesTeclado::gerarInversoes(CodigoAcordeTeclado tipo) const
{
    ColecaoPosicaoHarmonicaGerador posicoes;
    if (temBaixo(tipo)) {
        posicoes.adicionar(gerarPosicao(tipo));
    } else {
        std::vector<int> baixos{getNumeroRaiz(tipo)};
        // A suspended chord (Csus4, A4) gets no voicing over the third it leaves out.
        if (temIntervalo(tipo, TercaMenor) || temIntervalo(tipo, TercaMaior))
            baixos.push_back(getNumeroTerca(tipo));
        baixos.push_back(getNumeroQuinta(tipo));
        if (temIntervalo(tipo, SetimaMenor) || temIntervalo(tipo, SetimaMaior))
            baixos.push_back(getNumeroSetima(tipo));
        for (int baixo : baixos)
            posicoes.adicionar(gerarPosicao(setBaixo(tipo, getIndiceSustenido(baixo))));
    }
    escolherDedilhados(posicoes);
    ColecaoPosicaoHarmonicaGerador dedilhadas = filtrarDedilhadas(posicoes);
    dedilhadas.ordenar();
    return dedilhadas;
}

PosicaoHarmonicaGerador GeradorAcordesTeclado::gerarPosicao(CodigoAcordeTeclado tipo) const
{
    PosicaoHarmonicaGerador posicao;
    const int teclaBaixo = getNumeroBaixo(tipo);
    const int raiz = getNumeroRaiz(tipo);
    int notas = 0;
    auto pressionar = [&](int numero) {
        int tecla = getTeclaAcima(teclaBaixo, numero);
        if (posicao.teclas[tecla] == 0)
            ++notas;
        posicao.teclas[tecla] = 1;
    };
    auto soltar = [&](int numero) {
        posicao.teclas[getTeclaAcima(teclaBaixo, numero)] = 0;
        --notas;
    };

    pressionar(teclaBaixo);
    pressionar(raiz);
    for (int flag = NonaMenor; flag <= SetimaMaior; ++flag) {
        if (temIntervalo(tipo, flag))
            pressionar(raiz + flag + 1);
    }
    // A fourth beside the major third: the third gives way (even when it is the bass).
    if (temIntervalo(tipo, TercaMaior) && temIntervalo(tipo, Quarta))
        soltar(raiz + 4);
    // Five fingers: the fifth is the first note to go.
    if (notas >= 6 && temIntervalo(tipo, Quinta))
        soltar(raiz + 7);
    if (notas >= 6)
        throw FormatoInvalidoException("");
    return posicao;
}

void GeradorAcordesTeclado::escolherDedilhados(ColecaoPosicaoHarmonicaGerador& posicoes) const
{
    IteradorPosicaoHarmonicaGerador iterador(posicoes);
    while (iterador.temProximo())
        escolherDedilhado(iterador.proximo());
}

void GeradorAcordesTeclado::escolherDedilhado(PosicaoHarmonicaGerador& posicao) const
{
    std::vector<PosicaoHarmonicaGerador> candidatos = gerarDedilhados(posicao);
    const PosicaoHarmonicaGerador* melhor = getMelhorDedilhado(candidatos);
    if (melhor != nullptr)
        copiarDedos(*melhor, posicao);
}

int GeradorAcordesTeclado::getCustoDedilhado(const PosicaoHarmonicaGerador& posicao) const
{
    int custo = 0;
    int anterior = -1;
    for (int tecla = 0; tecla < PosicaoHarmonicaGerador::NumeroTeclas; ++tecla) {
        if (posicao.teclas[tecla] == 0)
            continue;
        if (anterior >= 0) {
            int dedoA = posicao.dedos[anterior];
            int dedoB = posicao.dedos[tecla];
            int peso = dedoB == 0 ? 8 : 10;
            custo += std::abs(getDistanciaBrancas(anterior, tecla) - (dedoA - dedoB)) * peso;
        }
        anterior = tecla;
    }
    return custo;
}

ColecaoPosicaoHarmonicaTeclado GeradorAcordesTeclado::converterPosicoes(
    ColecaoPosicaoHarmonicaGerador& posicoes) const
{
    ColecaoPosicaoHarmonicaTeclado resultado;
    IteradorPosicaoHarmonicaGerador iterador(posicoes);
    while (iterador.temProximo()) {
        const PosicaoHarmonicaGerador& posicao = iterador.proximo();
        std::vector<int> teclas(PosicaoHarmonicaTeclado::NumeroDedos, -1);
        for (int tecla = PosicaoHarmonicaGerador::NumeroTeclas - 1; tecla >= 0; --tecla) {
            int dedo = posicao.dedos[tecla];
            if (posicao.teclas[tecla] != 0 && dedo >= 0 && dedo < PosicaoHarmonicaTeclado::NumeroDedos)
                teclas[dedo] = tecla;
        }
        resultado.adicionar(PosicaoHarmonicaTeclado(teclas));
    }
    return resultado;
}

int GeradorAcordesTeclado::getIndiceRaiz(const std::string& texto) const
{
    int indice = getIndiceNomeNota(texto);
    if (indice < 0)
        throw RaizNaoEncontradaException(texto);
    return indice;
}

CodigoAcordeTeclado GeradorAcordesTeclado::setRaiz(CodigoAcordeTeclado tipo, int indice) const
{
    return (tipo & ~MascaraRaiz) | ((static_cast<CodigoAcordeTeclado>(indice) << 16) & MascaraRaiz);
}

CodigoAcordeTeclado GeradorAcordesTeclado::setBaixo(CodigoAcordeTeclado tipo, int indice) const
{
    return (tipo & ~MascaraBaixo) | (static_cast<CodigoAcordeTeclado>(indice + 1) & MascaraBaixo);
}

CodigoAcordeTeclado GeradorAcordesTeclado::setIntervalo(CodigoAcordeTeclado tipo, int flag,
                                                        bool ligado) const
{
    CodigoAcordeTeclado bit = 1u << (15 - flag);
    return ligado ? (tipo | bit) : (tipo & ~bit);
}

bool GeradorAcordesTeclado::temIntervalo(CodigoAcordeTeclado tipo, int flag) const
{
    return (tipo & (1u << (15 - flag))) != 0;
}

bool GeradorAcordesTeclado::temBaixo(CodigoAcordeTeclado tipo) const { return (tipo & MascaraBaixo) != 0; }

int GeradorAcordesTeclado::getNumeroRaiz(CodigoAcordeTeclado tipo) const
{
    unsigned indice = (tipo & MascaraRaiz) >> 16;
    return indice < 17 ? Notas[indice].numero : 0;
}

int GeradorAcordesTeclado::getNumeroBaixo(CodigoAcordeTeclado tipo) const
{
    unsigned indice = (tipo & MascaraBaixo) - 1;
    return indice < 17 ? Notas[indice].numero : 0;
}

int GeradorAcordesTeclado::getNumeroTerca(CodigoAcordeTeclado tipo) const
{
    return modulo12(getNumeroRaiz(tipo) + (temIntervalo(tipo, TercaMenor) ? 3 : 4));
}

int GeradorAcordesTeclado::getNumeroQuinta(CodigoAcordeTeclado tipo) const
{
    int acima = temIntervalo(tipo, QuintaDiminuta) ? 6 : temIntervalo(tipo, Quinta) ? 7 : 8;
    return modulo12(getNumeroRaiz(tipo) + acima);
}

int GeradorAcordesTeclado::getNumeroSetima(CodigoAcordeTeclado tipo) const
{
    return modulo12(getNumeroRaiz(tipo) + (temIntervalo(tipo, SetimaMenor) ? 10 : 11));
}

int GeradorAcordesTeclado::getIndiceSustenido(int numero) const { return IndicesSustenidos[modulo12(numero)]; }

std::vector<PosicaoHarmonicaGerador> GeradorAcordesTeclado::gerarDedilhados(
    const PosicaoHarmonicaGerador& posicao) const
{
    std::vector<int> pressionadas;
    for (int tecla = 0; tecla < PosicaoHarmonicaGerador::NumeroTeclas; ++tecla) {
        if (posicao.teclas[tecla] != 0)
            pressionadas.push_back(tecla);
    }
    std::vector<PosicaoHarmonicaGerador> candidatos;
    PosicaoHarmonicaGerador atual = posicao;
    atual.dedos.fill(PosicaoHarmonicaGerador::SemDedo);
    atribuirDedos(pressionadas, 0, PosicaoHarmonicaTeclado::NumeroDedos - 1, atual, candidatos);
    return candidatos;
}

// Fingers fall strictly as the keys rise; an assignment counts only when every key got one.
void GeradorAcordesTeclado::atribuirDedos(const std::vector<int>& pressionadas, std::size_t proxima,
                                          int dedoMaximo, PosicaoHarmonicaGerador& atual,
                                          std::vector<PosicaoHarmonicaGerador>& candidatos) const
{
    if (proxima == pressionadas.size()) {
        candidatos.push_back(atual);
        return;
    }
    for (int dedo = dedoMaximo; dedo >= 0; --dedo) {
        atual.dedos[pressionadas[proxima]] = static_cast<signed char>(dedo);
        atribuirDedos(pressionadas, proxima + 1, dedo - 1, atual, candidatos);
    }
    atual.dedos[pressionadas[proxima]] = PosicaoHarmonicaGerador::SemDedo;
}

const PosicaoHarmonicaGerador* GeradorAcordesTeclado::getMelhorDedilhado(
    const std::vector<PosicaoHarmonicaGerador>& candidatos) const
{
    const PosicaoHarmonicaGerador* melhor = nullptr;
    int menorCusto = CustoInicial;
    for (const PosicaoHarmonicaGerador& candidato : candidatos) {
        int custo = getCustoDedilhado(candidato);
        if (custo < menorCusto) {
            menorCusto = custo;
            melhor = &candidato;
        }
    }
    return melhor;
}

int GeradorAcordesTeclado::getDistanciaBrancas(int teclaA, int teclaB) const
{
    return std::abs(IndicesBrancas[teclaB] - IndicesBrancas[teclaA]);
}

void GeradorAcordesTeclado::copiarDedos(const PosicaoHarmonicaGerador& origem,
                                        PosicaoHarmonicaGerador& destino) const
{
    destino.dedos = origem.dedos;
}

ColecaoPosicaoHarmonicaGerador GeradorAcordesTeclado::filtrarDedilhadas(
    ColecaoPosicaoHarmonicaGerador& posicoes) const
{
    ColecaoPosicaoHarmonicaGerador dedilhadas;
    IteradorPosicaoHarmonicaGerador iterador(posicoes);
    while (iterador.temProximo()) {
        const PosicaoHarmonicaGerador& posicao = iterador.proximo();
        if (isDedilhada(posicao))
            dedilhadas.adicionar(posicao);
    }
    return dedilhadas;
}

bool GeradorAcordesTeclado::isDedilhada(const PosicaoHarmonicaGerador& posicao) const
{
    for (int tecla = 0; tecla < PosicaoHarmonicaGerador::NumeroTeclas; ++tecla) {
        if (posicao.teclas[tecla] != 0 && posicao.dedos[tecla] == PosicaoHarmonicaGerador::SemDedo)
            return false;
    }
    return true;
}

}
