// Chord names read into keyboard chord types, the note-name lookup and the label tables.

#include <initializer_list>
#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "chordsheet/core/DException.h"
#include "chordsheet/core/Especialista.h"
#include "chordsheet/core/GeradorAcordesTeclado.h"
#include "chordsheet/core/Teclado.h"
#include "chordsheet/core/Textos.h"
#include "chordsheet/tests/LinguaTeste.h"

namespace {

using namespace lyrabook;

// A type from its root index, the interval flags set and the bass index (-1: none).
CodigoAcordeTeclado tipo(unsigned raiz, std::initializer_list<int> flags, int baixo = -1)
{
    CodigoAcordeTeclado valor = raiz << 16;
    for (int flag : flags)
        valor |= 1u << (15 - flag);
    return valor | static_cast<CodigoAcordeTeclado>(baixo + 1);
}

CodigoAcordeTeclado ler(const std::string& nome)
{
    return GeradorAcordesTeclado::getInstancia()->getTipoAcorde(nome);
}

// Brazilian names, where a bare 9 is the added ninth (its international reading is below).
TEST(TipoAcordeTecladoTest, ReadsNamesIntoTypes)
{
    TabelaTextos brasileira = lyrabook_teste::linguaBrasileira();
    FonteTextosInstalada instalada(brasileira);
    struct Caso {
        const char* nome;
        CodigoAcordeTeclado esperado;
    } casos[] = {
        {"C", 4608},
        {"C7", 4672},
        {"C/E", 4615},
        {"Am", 13 * 65536 + 8192 + 512},
        {"Cm7", tipo(0, {TercaMenor, Quinta, SetimaMenor})},
        {"Cmin7", tipo(0, {TercaMenor, Quinta, SetimaMenor})},
        {"C7M", 4640},
        {"Cmaj7", 4640},
        {"CM7", 4640},
        {"Cm(maj7)", tipo(0, {TercaMenor, Quinta, SetimaMaior})},
        // The diminished sign alone is the diminished seventh chord; a 7 after it is that
        // seventh, a 7M or a 7 after a separator adds its own.
        {"Cdim", tipo(0, {TercaMenor, QuintaDiminuta, Sexta})},
        {"Co", tipo(0, {TercaMenor, QuintaDiminuta, Sexta})},
        {"C\xC2\xBA", tipo(0, {TercaMenor, QuintaDiminuta, Sexta})},
        {"C\xC2\xB0", tipo(0, {TercaMenor, QuintaDiminuta, Sexta})},
        {"Cdim7", tipo(0, {TercaMenor, QuintaDiminuta, Sexta})},
        {"C\xC2\xBA" "7", tipo(0, {TercaMenor, QuintaDiminuta, Sexta})},
        {"C\xC2\xBA" "7M", tipo(0, {TercaMenor, QuintaDiminuta, Sexta, SetimaMaior})},
        {"C\xC2\xBA/7", tipo(0, {TercaMenor, QuintaDiminuta, Sexta, SetimaMenor})},
        {"C\xC3\xB8", tipo(0, {TercaMenor, QuintaDiminuta, SetimaMenor})},
        {"Chalf-dim", tipo(0, {TercaMenor, QuintaDiminuta, SetimaMenor})},
        {"Caug", tipo(0, {TercaMaior, QuintaAumentada})},
        {"C+5", tipo(0, {TercaMaior, QuintaAumentada})},
        // A plus sign that ends the name, or stands before the bass, is the augmented fifth.
        {"C+", tipo(0, {TercaMaior, QuintaAumentada})},
        {"G+/B", tipo(10, {TercaMaior, QuintaAumentada}, 16)},
        {"Csus4", tipo(0, {Quarta, Quinta})},
        {"Csus", tipo(0, {Quarta, Quinta})},
        {"Csus2", tipo(0, {Nona, Quinta})},
        // A plain fourth is suspended: it replaces the third. "add4" and "11" keep the third
        // (the voicing drops it later).
        {"C4", tipo(0, {Quarta, Quinta})},
        {"Cadd4", tipo(0, {TercaMaior, Quarta, Quinta})},
        {"C6", tipo(0, {TercaMaior, Quinta, Sexta})},
        {"C9", tipo(0, {Nona, TercaMaior, Quinta})},
        {"Cadd9", tipo(0, {Nona, TercaMaior, Quinta})},
        {"C7(9)", tipo(0, {Nona, TercaMaior, Quinta, SetimaMenor})},
        {"C7(b9)", tipo(0, {NonaMenor, TercaMaior, Quinta, SetimaMenor})},
        // "7#" before a sharpened 5, 9, 11 or 13 is the minor seventh, then the sharp degree;
        // alone it is the major seventh.
        {"C7#9", tipo(0, {TercaMenor, TercaMaior, Quinta, SetimaMenor})},
        {"C7#5", tipo(0, {TercaMaior, QuintaAumentada, SetimaMenor})},
        {"C7#", 4640},
        // A sign between two degrees belongs to the second one.
        {"C7+5", tipo(0, {TercaMaior, QuintaAumentada, SetimaMenor})},
        {"C9#11", tipo(0, {Nona, TercaMaior, QuintaDiminuta, Quinta})},
        {"C13b9", tipo(0, {NonaMenor, TercaMaior, Quinta, Sexta, SetimaMenor})},
        // "#9" stands for the minor third, beside the major one.
        {"C(#9)", 12800},
        {"C11#", tipo(0, {TercaMaior, QuintaDiminuta, Quinta})},
        {"C7(11#)", tipo(0, {TercaMaior, QuintaDiminuta, Quinta, SetimaMenor})},
        {"C(#11)", tipo(0, {TercaMaior, QuintaDiminuta, Quinta})},
        {"C(b5)", tipo(0, {TercaMaior, QuintaDiminuta})},
        {"C-5", tipo(0, {TercaMaior, QuintaDiminuta})},
        {"C5", tipo(0, {Quinta})},
        // The '#' belongs to the root: a C# power chord.
        {"C#5", tipo(1, {Quinta})},
        {"C(b13)", tipo(0, {TercaMaior, QuintaAumentada})},
        {"C7(9)(11)(13)", tipo(0, {Nona, TercaMaior, Quarta, Quinta, Sexta, SetimaMenor})},
        {"Db7/Ab", tipo(2, {TercaMaior, Quinta, SetimaMenor}, 12)},
        {"Bb/D", tipo(15, {TercaMaior, Quinta}, 3)},
        {"F#m/C#", tipo(8, {TercaMenor, Quinta}, 1)},
        {"C/", 4608},
        // A separator before text that is not a note name is only skipped.
        {"C/9", tipo(0, {Nona, TercaMaior, Quinta})},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(ler(caso.nome), caso.esperado) << caso.nome;
}

// A bare 9 reads as the chord-name expert reads it in the sheet's language, so that a chord's
// keyboard and fretted diagrams agree: the added ninth in Brazilian names, the dominant ninth
// (with the minor seventh) in international ones. The ninth of a chord that has a seventh, a
// sixth or a 9 in parentheses, and every other name, read alike in both.
TEST(TipoAcordeTecladoTest, ReadsABareNineInTheLanguageOfTheSheet)
{
    const struct {
        const char* nome;
        CodigoAcordeTeclado brasileiro;
        CodigoAcordeTeclado internacional;
    } casos[] = {
        {"C9", tipo(0, {Nona, TercaMaior, Quinta}), tipo(0, {Nona, TercaMaior, Quinta, SetimaMenor})},
        {"Cm9", tipo(0, {Nona, TercaMenor, Quinta}), tipo(0, {Nona, TercaMenor, Quinta, SetimaMenor})},
        {"G9/B", tipo(10, {Nona, TercaMaior, Quinta}, 16), tipo(10, {Nona, TercaMaior, Quinta, SetimaMenor}, 16)},
        {"C9sus4", tipo(0, {Nona, Quarta, Quinta}), tipo(0, {Nona, Quarta, Quinta, SetimaMenor})},
        {"C9(13)", tipo(0, {Nona, TercaMaior, Quinta, Sexta}),
         tipo(0, {Nona, TercaMaior, Quinta, Sexta, SetimaMenor})},
        {"Cadd9", tipo(0, {Nona, TercaMaior, Quinta}), tipo(0, {Nona, TercaMaior, Quinta})},
        {"C(9)", tipo(0, {Nona, TercaMaior, Quinta}), tipo(0, {Nona, TercaMaior, Quinta})},
        {"C6/9", tipo(0, {Nona, TercaMaior, Quinta, Sexta}), tipo(0, {Nona, TercaMaior, Quinta, Sexta})},
        {"C69", tipo(0, {Nona, TercaMaior, Quinta, Sexta}), tipo(0, {Nona, TercaMaior, Quinta, Sexta})},
        {"C7M9", tipo(0, {Nona, TercaMaior, Quinta, SetimaMaior}), tipo(0, {Nona, TercaMaior, Quinta, SetimaMaior})},
        {"C\xC2\xBA" "9", tipo(0, {Nona, TercaMenor, QuintaDiminuta, Sexta}),
         tipo(0, {Nona, TercaMenor, QuintaDiminuta, Sexta})},
        {"Cmaj7", 4640, 4640},
        {"C7#9", tipo(0, {TercaMenor, TercaMaior, Quinta, SetimaMenor}),
         tipo(0, {TercaMenor, TercaMaior, Quinta, SetimaMenor})},
    };
    TabelaTextos brasileira = lyrabook_teste::linguaBrasileira();
    TabelaTextos inglesa = lyrabook_teste::linguaInglesa();
    for (const auto& caso : casos) {
        {
            FonteTextosInstalada instalada(brasileira);
            EXPECT_EQ(ler(caso.nome), caso.brasileiro) << caso.nome << " (Brazilian)";
        }
        FonteTextosInstalada instalada(inglesa);
        EXPECT_EQ(ler(caso.nome), caso.internacional) << caso.nome << " (international)";
    }
}

// The pitch classes a name stands for, and the bass's (-1: none).
using Notas = std::pair<std::set<int>, int>;

Notas notasDoTeclado(const std::string& nome)
{
    const GeradorAcordesTeclado& gerador = *GeradorAcordesTeclado::getInstancia();
    CodigoAcordeTeclado valor = gerador.getTipoAcorde(nome);
    const int raiz = gerador.getNumeroRaiz(valor);
    Notas notas{{raiz}, gerador.temBaixo(valor) ? gerador.getNumeroBaixo(valor) : -1};
    for (int flag = NonaMenor; flag <= SetimaMaior; ++flag) {
        if (gerador.temIntervalo(valor, flag))
            notas.first.insert((raiz + flag + 1) % 12);
    }
    return notas;
}

Notas notasDoEspecialista(const std::string& nome)
{
    const Especialista& especialista = *Especialista::getInstancia();
    CodigoAcorde codigo = especialista.getCodigoAcorde(nome);
    const int raiz = especialista.getNumeroRaiz(codigo);
    const int baixo = especialista.getBaixo(codigo);
    Notas notas{{raiz}, baixo < 0 ? -1 : especialista.getNumeroNota(baixo)};
    for (int numero = 0; numero <= 21; ++numero) {
        if (especialista.temIntervalo(codigo, numero))
            notas.first.insert((raiz + (numero < 11 ? numero + 1 : numero + 2)) % 12);
    }
    return notas;
}

// The keyboard reads a sheet's chord to the notes the chord-name expert reads, so that its
// diagram shows the chord the guitar diagram shows: in both of the expert's languages, or in
// the one named where they differ.
TEST(TipoAcordeTecladoTest, ReadsTheNotesTheChordNameExpertReads)
{
    enum Lingua { Brasileira, Internacional, Ambas };
    const struct {
        const char* nome;
        Lingua lingua;
    } casos[] = {
        // A bare 13 or 11 right after the root or the quality holds the minor seventh.
        {"G13", Ambas}, {"F#13", Ambas}, {"C11", Ambas}, {"Cm11", Ambas}, {"Cm13", Ambas},
        {"C13sus4", Ambas}, {"C13(b9)", Ambas}, {"C11/E", Ambas},
        {"C(11)", Ambas}, {"C(13)", Ambas}, {"C7(13)", Ambas}, {"C6", Ambas}, {"C11#", Ambas},
        // "7#" before a sharpened degree is the minor seventh.
        {"E7#9", Ambas}, {"C7#5", Ambas}, {"C7#11", Ambas}, {"C7#13", Ambas}, {"C7(#13)", Ambas},
        {"C7#", Ambas}, {"C7+", Ambas}, {"C(#9)", Ambas},
        // A sign between two degrees belongs to the second one.
        {"C9#11", Ambas}, {"C9b5", Ambas}, {"C13b9", Ambas}, {"C7+5", Ambas}, {"C7+9", Ambas},
        {"C7(9b13)", Internacional},
        // The sixth-ninth chord.
        {"C6/9", Ambas}, {"C69", Ambas}, {"C6(9)", Ambas}, {"Am6/9", Ambas},
        // The diminished seventh chord.
        {"B\xC2\xBA" "7", Ambas}, {"B\xC2\xB0" "7", Ambas}, {"Bo7", Ambas}, {"Bdim7", Ambas},
        {"Cdim", Ambas}, {"C\xC2\xBA", Ambas}, {"Co", Ambas}, {"C\xC2\xBA/7", Ambas},
        {"C\xC2\xBA" "7M", Ambas}, {"C\xC3\xB8", Ambas},
        // The suspended fourth replaces the third; "add4" keeps it.
        {"A4", Ambas}, {"G4", Ambas}, {"Asus4", Ambas}, {"Csus", Ambas}, {"Csus4", Ambas},
        {"C7sus4", Ambas}, {"E7/4", Ambas}, {"C4/7", Ambas}, {"C4(7)", Ambas}, {"G7(4)", Ambas},
        {"Cm4", Ambas}, {"C4/E", Ambas}, {"Cadd4", Ambas},
        // A ninth after a seventh is that chord's ninth.
        {"C7M(9)", Ambas}, {"Cmaj7(9)", Ambas}, {"C7M9", Ambas}, {"Cm7(9)", Ambas}, {"C7(9)", Ambas},
        // A 9 in parentheses after no seventh is the added ninth.
        {"C(9)", Ambas}, {"Am(9)", Ambas},
        // A bare 9 is the added ninth in Brazilian names, the dominant ninth in international
        // ones; a diminished chord's 9 is its ninth. The minor thirteenth takes the fifth's
        // place as in international names.
        {"C9", Ambas}, {"Cm9", Ambas}, {"G9/B", Ambas}, {"C9sus4", Ambas}, {"C9(13)", Ambas},
        {"D9(11)", Ambas}, {"C\xC2\xBA" "9", Ambas},
        {"C(b13)", Internacional}, {"C7(b13)", Internacional},
    };
    for (Lingua lingua : {Brasileira, Internacional}) {
        TabelaTextos textos =
            lingua == Brasileira ? lyrabook_teste::linguaBrasileira() : lyrabook_teste::linguaInglesa();
        FonteTextosInstalada instalada(textos);
        for (const auto& caso : casos) {
            if (caso.lingua != Ambas && caso.lingua != lingua)
                continue;
            const std::string onde = lingua == Brasileira ? " (Brazilian)" : " (international)";
            try {
                EXPECT_EQ(notasDoTeclado(caso.nome), notasDoEspecialista(caso.nome)) << caso.nome << onde;
            } catch (const FormatoInvalidoException&) {
                ADD_FAILURE() << caso.nome << " not read by the keyboard" << onde;
            }
        }
    }
}

TEST(TipoAcordeTecladoTest, RejectsUnknownRoots)
{
    struct Caso {
        const char* nome;
        const char* raiz;
    } casos[] = {
        {"", ""}, {"H", "H"}, {"c", "c"}, {"Cb5", "Cb"}, {"E#", "E#"}, {"#C", "#"},
        // A root never ends inside a character.
        {"\xC2\xBA", "\xC2\xBA"},
    };
    for (const Caso& caso : casos) {
        try {
            ler(caso.nome);
            ADD_FAILURE() << caso.nome << " was accepted";
        } catch (const RaizNaoEncontradaException& e) {
            EXPECT_EQ(e.getMensagem(), std::string("N\xC3\xA3o foi encontrada raiz para o acorde: ") + caso.raiz)
                << caso.nome;
        }
    }
    EXPECT_THROW(GeradorAcordesTeclado::getInstancia()->getTipoAcorde(static_cast<const char*>(nullptr)),
                 RaizNaoEncontradaException);
}

TEST(TipoAcordeTecladoTest, RejectsUnknownSuffixesWithTheWholeName)
{
    for (const char* nome : {"Cmaj", "Cmajor", "Cmajor7", "C/e", "C/X", "Cx", "Am7b", "CM", "C7(9)x", "C+x",
                             "Csus4 "}) {
        try {
            ler(nome);
            ADD_FAILURE() << nome << " was accepted";
        } catch (const FormatoInvalidoException& e) {
            EXPECT_EQ(e.getMensagem(), nome);
        }
    }
}

TEST(TecladoTest, FindsNoteIndexes)
{
    struct Caso {
        const char* nome;
        int indice;
        bool sustenidoAntes;
        bool sustenidoDepois;
    } casos[] = {
        {"Db", 1, true, false},  {"C#", 1, false, true},  {"E", 4, false, true},
        {"Bb", 10, true, false}, {"B", 11, false, true},  {"Gb", 6, true, false},
        {"H", 0, true, true},    {"H", 0, false, false},  {"db", 0, false, false},
        {"Cb", 0, true, true},   {"", 0, false, false},   {"C#m", 0, false, false},
    };
    for (const Caso& caso : casos) {
        bool sustenido = caso.sustenidoAntes;
        EXPECT_EQ(getIndiceNota(caso.nome, sustenido), caso.indice) << caso.nome;
        EXPECT_EQ(sustenido, caso.sustenidoDepois) << caso.nome;
    }
}

TEST(TecladoTest, LabelsNotesAndIntervals)
{
    const char* sustenidos[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    const char* bemois[] = {"C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B"};
    const char* intervalos[] = {"T", "b9", "9", "3m", "3M", "4", "b5", "5", "b13", "13", "7", "7M"};
    for (int n = 0; n < 24; ++n) {
        EXPECT_EQ(getNomeNotaTeclado(n, true), sustenidos[n % 12]) << n;
        EXPECT_EQ(getNomeNotaTeclado(n, false), bemois[n % 12]) << n;
        EXPECT_EQ(getNomeIntervaloTeclado(n), intervalos[n % 12]) << n;
    }
}

}
