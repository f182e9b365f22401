// Writes the shipped guitar chord base: common chords on every spelling of the twelve roots
// (transposing gives D# as well as Eb), each with a shape rooted on the sixth string, one rooted
// on the fifth and, for some, the usual open shape. A chord's first shape is the one a guitarist
// plays first: its open shape, else the movable one lower on the neck (so E and A come open).
// Names follow the grammar of the file's language; every name is read back with the
// program's own chord-name expert and every shape checked to sound only notes of that chord,
// with the bass lowest, before anything is written.
//
// Usage: lyrabook-base-acordes-generator <output file> brasileira|internacional

#include <algorithm>
#include <array>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "chordsheet/core/DException.h"
#include "chordsheet/core/Especialista.h"
#include "chordsheet/core/Fingering.h"
#include "chordsheet/core/Textos.h"
#include "data/lyrabook/EscritorBaseAcordes.h"

using namespace lyrabook;

namespace {

constexpr int X = -99;  // string not played, in the shape tables
const std::array<int, 6> Afinacao = {40, 45, 50, 55, 59, 64};

struct Tipo {
    const char* sufixoBrasileiro;
    const char* sufixoInternacional;
    // Frets relative to the root's fret, string 0 (lowest) first.
    std::array<int, 6> formaSexta;   // root on string 0
    std::array<int, 6> formaQuinta;  // root on string 1
};

const Tipo Tipos[] = {
    {"", "", {0, 2, 2, 1, 0, 0}, {X, 0, 2, 2, 2, 0}},
    {"m", "m", {0, 2, 2, 0, 0, 0}, {X, 0, 2, 2, 1, 0}},
    {"7", "7", {0, 2, 0, 1, 0, 0}, {X, 0, 2, 0, 2, 0}},
    {"m7", "m7", {0, 2, 0, 0, 0, 0}, {X, 0, 2, 0, 1, 0}},
    {"7M", "maj7", {0, X, 1, 1, 0, X}, {X, 0, 2, 1, 2, 0}},
    {"m7(b5)", "m7(b5)", {0, X, 0, 0, -1, X}, {X, 0, 1, 0, 1, X}},
    {"\xC2\xBA", "dim", {0, X, -1, 0, -1, X}, {X, 0, 1, -1, 1, X}},
    {"4", "sus4", {0, 2, 2, 2, 0, 0}, {X, 0, 2, 2, 3, 0}},
    {"6", "6", {0, X, -1, 1, 0, X}, {X, 0, -1, -1, -2, X}},
    {"7(9)", "7(9)", {0, X, 0, 1, 0, 2}, {X, 0, -1, 0, 0, X}},
};

struct Raiz {
    const char* nome;
    int classe;  // pitch class, C = 0
};

const Raiz Raizes[] = {{"C", 0},  {"C#", 1}, {"Db", 1},  {"D", 2},  {"D#", 3}, {"Eb", 3},
                       {"E", 4},  {"F", 5},  {"F#", 6},  {"Gb", 6}, {"G", 7},  {"G#", 8},
                       {"Ab", 8}, {"A", 9},  {"A#", 10}, {"Bb", 10}, {"B", 11}};

struct FormaAberta {
    const char* raiz;
    int tipo;  // index into Tipos
    std::array<int, 6> casas;
};

// Open shapes the movable ones do not give (E and A shapes at the nut come from those).
const FormaAberta FormasAbertas[] = {
    {"C", 0, {X, 3, 2, 0, 1, 0}}, {"C", 2, {X, 3, 2, 3, 1, 0}}, {"C", 4, {X, 3, 2, 0, 0, 0}},
    {"D", 0, {X, X, 0, 2, 3, 2}}, {"D", 1, {X, X, 0, 2, 3, 1}}, {"D", 2, {X, X, 0, 2, 1, 2}},
    {"D", 3, {X, X, 0, 2, 1, 1}}, {"D", 4, {X, X, 0, 2, 2, 2}}, {"D", 7, {X, X, 0, 2, 3, 3}},
    {"F", 4, {X, X, 3, 2, 1, 0}}, {"G", 0, {3, 2, 0, 0, 0, 3}}, {"G", 2, {3, 2, 0, 0, 0, 1}},
    {"B", 2, {X, 2, 1, 2, 0, 2}},
};

// Pitch classes of a chord code and the pitch class of its bass.
std::set<int> notasDoCodigo(CodigoAcorde codigo, int& baixo)
{
    const Especialista& especialista = *Especialista::getInstancia();
    int raiz = especialista.getNumeroRaiz(codigo);
    std::set<int> notas{raiz};
    for (int numero = 0; numero <= 21; ++numero) {
        if (especialista.temIntervalo(codigo, numero))
            notas.insert((raiz + (numero < 11 ? numero + 1 : numero + 2)) % 12);
    }
    int indiceBaixo = especialista.getBaixo(codigo);
    baixo = indiceBaixo < 0 ? raiz : especialista.getNumeroNota(indiceBaixo) % 12;
    return notas;
}

bool soaAcorde(const std::array<int, 6>& casas, CodigoAcorde codigo)
{
    int baixo = 0;
    std::set<int> notas = notasDoCodigo(codigo, baixo);
    bool primeira = true;
    for (int corda = 0; corda < 6; ++corda) {
        if (casas[corda] < 0)
            continue;
        int nota = (Afinacao[corda] + casas[corda]) % 12;
        if (notas.count(nota) == 0 || (primeira && nota != baixo))
            return false;
        primeira = false;
    }
    return !primeira;
}

// A shape moved to the root's fret, an octave up when it would reach below the nut; frets
// stay within 14, what a position id holds.
bool posicionar(const std::array<int, 6>& forma, int casaRaiz, std::array<int, 6>& casas)
{
    int menor = 99;
    for (int relativa : forma) {
        if (relativa != X)
            menor = std::min(menor, relativa);
    }
    if (casaRaiz + menor < 0)
        casaRaiz += 12;
    for (int corda = 0; corda < 6; ++corda)
        casas[corda] = forma[corda] == X ? -1 : forma[corda] + casaRaiz;
    return *std::max_element(casas.begin(), casas.end()) <= 14;
}

// The lowest fret a placed shape plays (0 for an open string).
int casaMaisBaixa(const std::array<int, 6>& casas)
{
    int menor = 99;
    for (int casa : casas) {
        if (casa >= 0)
            menor = std::min(menor, casa);
    }
    return menor;
}

bool adicionar(const std::string& nome, std::array<int, 6> casas,
               std::vector<RegistroBaseAcordes>& registros)
{
    std::replace(casas.begin(), casas.end(), X, -1);
    CodigoAcorde codigo = 0;
    try {
        codigo = Especialista::getInstancia()->getCodigoAcorde(nome);
    } catch (const DException&) {
        std::cerr << "chord name not read: " << nome << '\n';
        return false;
    }
    if (!soaAcorde(casas, codigo)) {
        std::cerr << "shape does not sound " << nome << '\n';
        return false;
    }
    Fingering dedilhado(std::vector<int>(casas.begin(), casas.end()));
    if (dedilhado.getDedilhados().empty()) {
        std::cerr << "shape of " << nome << " cannot be fingered\n";
        return false;
    }
    RegistroBaseAcordes registro{nome, casas, {}};
    const std::vector<int>& dedos = dedilhado.getDedilhados().front();
    std::copy_n(dedos.begin(), 6, registro.dedos.begin());
    std::string bytes;
    if (!codificarRegistro(registro, bytes)) {
        std::cerr << "record of " << nome << " cannot be written\n";
        return false;
    }
    registros.push_back(registro);
    return true;
}

}

int main(int argc, char** argv)
{
    if (argc != 3 || (std::string(argv[2]) != "brasileira" && std::string(argv[2]) != "internacional")) {
        std::cerr << "usage: " << argv[0] << " <output file> brasileira|internacional\n";
        return 2;
    }
    bool brasileira = std::string(argv[2]) == "brasileira";
    TabelaTextos textos;
    textos.definir("EspecificacaoIdioma", "nomeIdioma",
                   brasileira ? "Portugu\xC3\xAAs (Brasil)" : "English");
    FonteTextosInstalada instalada(textos);

    std::vector<RegistroBaseAcordes> registros;
    bool correto = true;
    for (const FormaAberta& aberta : FormasAbertas) {
        const Tipo& tipo = Tipos[aberta.tipo];
        correto &= adicionar(std::string(aberta.raiz) +
                                 (brasileira ? tipo.sufixoBrasileiro : tipo.sufixoInternacional),
                             aberta.casas, registros);
    }
    for (const Raiz& raiz : Raizes) {
        for (const Tipo& tipo : Tipos) {
            std::string nome =
                std::string(raiz.nome) + (brasileira ? tipo.sufixoBrasileiro : tipo.sufixoInternacional);
            // String 0 is E (pitch class 4), string 1 is A (9). The shape lower on the neck
            // goes first.
            std::array<int, 6> sexta{}, quinta{};
            bool temSexta = posicionar(tipo.formaSexta, (raiz.classe - 4 + 12) % 12, sexta);
            bool temQuinta = posicionar(tipo.formaQuinta, (raiz.classe - 9 + 12) % 12, quinta);
            bool quintaAntes = temQuinta && (!temSexta || casaMaisBaixa(quinta) < casaMaisBaixa(sexta));
            if (quintaAntes)
                correto &= adicionar(nome, quinta, registros);
            if (temSexta)
                correto &= adicionar(nome, sexta, registros);
            if (temQuinta && !quintaAntes)
                correto &= adicionar(nome, quinta, registros);
        }
    }
    if (!correto || !gravarBaseAcordes(argv[1], registros)) {
        std::cerr << "guitar chord base not written: " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
