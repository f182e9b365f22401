// The chord-name expert: parsing in both grammars, naming in both conventions, transposing.

#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "chordsheet/core/DException.h"
#include "chordsheet/core/Especialista.h"
#include "chordsheet/tests/LinguaTeste.h"

namespace {

using namespace lyrabook;
using lyrabook_teste::linguaBrasileira;
using lyrabook_teste::linguaInglesa;

// Ambas marks a case expected in both grammars; the other cases run only under their own grammar.
enum Gramatica { Brasileira, Internacional, Ambas };

// The bytes of the diminished sign as the writers put it into names; the expected names below are
// built with it.
const char* const Diminuto = "\xC2\xBA";

// A code from its root index, the bit numbers set and the bass index (-1: none).
CodigoAcorde codigo(unsigned raiz, std::initializer_list<unsigned> bits, int baixo = -1)
{
    // The root index goes in bits 27 and up, each listed bit is set, and the low bits hold the
    // bass index plus one, so 0 there means no bass. Example: codigo(0, {23, 20}, 6) for C/E is (1
    // << 23) | (1 << 20) | 7.
    CodigoAcorde valor = raiz << 27;
    for (unsigned bit : bits)
        valor |= 1u << bit;
    return valor | static_cast<CodigoAcorde>(baixo + 1);
}

// These helpers go through the one Especialista instance; what they read and write depends on the
// language installed at the moment of the call.
CodigoAcorde ler(const std::string& nome) { return Especialista::getInstancia()->getCodigoAcorde(nome); }

std::string nomear(CodigoAcorde valor) { return Especialista::getInstancia()->getNomeAcorde(valor); }

std::string transpor(const std::string& acorde, int semitons, DirecaoTransposicao direcao)
{
    return Especialista::getInstancia()->transporAcorde(acorde, semitons, direcao);
}

struct Caso {
    Gramatica gramatica;
    const char* nome;
    CodigoAcorde esperado;
};

// Each grammar is chosen by installing its language for the loop body. A thrown DException becomes
// a failure that names the case, so the remaining cases still run.
template <std::size_t N>
void lerComoTabelado(const Caso (&casos)[N])
{
    for (Gramatica gramatica : {Brasileira, Internacional}) {
        TabelaTextos textos = gramatica == Brasileira ? linguaBrasileira() : linguaInglesa();
        FonteTextosInstalada lingua(textos);
        for (const Caso& caso : casos) {
            if (caso.gramatica == Ambas || caso.gramatica == gramatica) {
                try {
                    EXPECT_EQ(ler(caso.nome), caso.esperado) << caso.nome << " in grammar " << gramatica;
                } catch (const DException&) {
                    ADD_FAILURE() << caso.nome << " not read in grammar " << gramatica;
                }
            }
        }
    }
}

TEST(EspecialistaTest, ParsesNamesInEachGrammar)
{
    // As these cases show, root indexes keep spellings apart: C 0, C# 1, Db 2, E 6, F# 8, G 10, G#
    // 11, Ab 12, A 13, Bb 15, B 16, and the bass uses the same indexes. In them, bits 23 and 24 go
    // with the major and minor third, 20 with the fifth, 17 and 16 with the minor and major
    // seventh, and 14 with the ninth. A lowercase bass reads like an uppercase one, and a slash
    // with nothing after it adds no bass.
    const Caso casos[] = {
        {Ambas, "C", codigo(0, {23, 20})},
        {Ambas, "Am7", codigo(13, {24, 20, 17})},
        {Ambas, "C/E", codigo(0, {23, 20}, 6)},
        {Ambas, "C/e", codigo(0, {23, 20}, 6)},
        {Ambas, "C/", codigo(0, {23, 20})},
        {Ambas, "Cdim", codigo(0, {24, 21, 18})},
        {Ambas, "C\xC2\xBA", codigo(0, {24, 21, 18})},
        {Ambas, "C\xC2\xB0", codigo(0, {24, 21, 18})},
        {Ambas, "Co", codigo(0, {24, 21, 18})},
        {Ambas, "C\xC3\xB8", codigo(0, {24, 21, 17})},
        {Ambas, "Chalf-dim", codigo(0, {24, 21, 17})},
        {Ambas, "c#m7", codigo(1, {24, 20, 17})},
        {Ambas, "C#m7", codigo(1, {24, 20, 17})},
        {Ambas, "db7", codigo(2, {23, 20, 17})},
        {Ambas, "Cm7", codigo(0, {24, 20, 17})},
        {Ambas, "Cmin7", codigo(0, {24, 20, 17})},
        {Ambas, "CM7", codigo(0, {23, 20, 16})},
        {Ambas, "Cmaj7", codigo(0, {23, 20, 16})},
        {Ambas, "Cm(maj7)", codigo(0, {24, 20, 16})},
        {Ambas, "C7(9)", codigo(0, {23, 20, 17, 14})},
        // The international "9" is the dominant ninth: it brings the minor seventh along, but
        // not to a chord that has a seventh already.
        {Ambas, "C7M(9)/G", codigo(0, {23, 20, 16, 14}, 10)},
        {Ambas, "C#7(9)/G#", codigo(1, {23, 20, 17, 14}, 11)},
        {Ambas, "Db/b", codigo(2, {23, 20}, 16)},
        {Ambas, "Bb/Ab", codigo(15, {23, 20}, 12)},
        {Ambas, "Cadd4", codigo(0, {23, 22, 20})},
        {Ambas, "Csus2", codigo(0, {20, 14})},
        {Ambas, "C5", codigo(0, {20})},
        {Ambas, "C(b5)", codigo(0, {23, 21})},
        {Ambas, "Caug", codigo(0, {23, 19})},
        {Ambas, "C7(#9)", codigo(0, {23, 20, 17, 13})},
        {Ambas, "C7(b9)", codigo(0, {23, 20, 17, 15})},
        {Ambas, "C7(11#)", codigo(0, {23, 20, 17, 10})},
        {Ambas, "Cm7(11)", codigo(0, {24, 20, 17, 11})},
        {Ambas, "C7(13)", codigo(0, {23, 20, 17, 7})},
        {Ambas, "C2", codigo(0, {23, 20, 14})},
        {Brasileira, "C9", codigo(0, {23, 20, 14})},
        {Internacional, "C9", codigo(0, {23, 20, 17, 14})},
        {Ambas, "Csus", codigo(0, {22, 20})},
        {Ambas, "Bbsus4", codigo(15, {22, 20})},
        {Brasileira, "C6", codigo(0, {23, 20, 18})},
        {Internacional, "C6", codigo(0, {23, 20, 7})},
        {Brasileira, "C7(13b)", codigo(0, {23, 20, 17, 8})},
        {Internacional, "C7(13b)", codigo(0, {23, 17, 8})},
    };
    // The cases that differ by grammar: C9 gains the minor seventh only internationally. C6 sets
    // bit 18 in Brazilian and bit 7, the thirteenth's, internationally. The international C7(13b)
    // drops the fifth.
    lerComoTabelado(casos);
}

// Readings as musicians write the names, in both grammars.
TEST(EspecialistaTest, ReadsNamesAsMusiciansWriteThem)
{
    // C7#13 and C7(#13) come out as plain C7, since the sharpened thirteenth sets no bit. The
    // diminished sign with 7(b5/6) reads back in Brazilian as the diminished seventh chord, the
    // form that convention writes it in. In C/9 the 9 is no bass: internationally it reads as the
    // dominant ninth.
    const Caso casos[] = {
        // A bare 13 or 11 right after the root or the quality holds the minor seventh;
        // elsewhere they add only themselves.
        {Ambas, "G13", codigo(10, {23, 20, 17, 7})},
        {Ambas, "C11", codigo(0, {23, 20, 17, 11})},
        {Ambas, "Cm11", codigo(0, {24, 20, 17, 11})},
        {Ambas, "Cm13", codigo(0, {24, 20, 17, 7})},
        {Ambas, "F#13", codigo(8, {23, 20, 17, 7})},
        {Ambas, "C13sus4", codigo(0, {22, 20, 17, 7})},
        {Ambas, "C13(b9)", codigo(0, {23, 20, 17, 15, 7})},
        {Ambas, "C11/E", codigo(0, {23, 20, 17, 11}, 6)},
        {Ambas, "C(11)", codigo(0, {23, 20, 11})},
        {Ambas, "C(13)", codigo(0, {23, 20, 7})},
        {Ambas, "C7(13)", codigo(0, {23, 20, 17, 7})},
        {Brasileira, "C13b", codigo(0, {23, 20, 8})},
        {Internacional, "C13b", codigo(0, {23, 8})},
        {Ambas, "C11+", codigo(0, {23, 20, 10})},
        // "7#" before a sharpened fifth, ninth, eleventh or thirteenth is the minor seventh;
        // alone it stays the major seventh, as "7+" does.
        {Ambas, "E7#9", codigo(6, {23, 20, 17, 13})},
        {Ambas, "C7#5", codigo(0, {23, 19, 17})},
        {Ambas, "C7#11", codigo(0, {23, 20, 17, 10})},
        {Ambas, "C7#13", codigo(0, {23, 20, 17})},
        {Ambas, "C7(#13)", codigo(0, {23, 20, 17})},
        {Ambas, "C7#", codigo(0, {23, 20, 16})},
        {Ambas, "C7+", codigo(0, {23, 20, 16})},
        // A plus sign that ends the name, or stands before the bass, is the augmented fifth.
        {Ambas, "C+", codigo(0, {23, 19})},
        {Ambas, "G+/B", codigo(10, {23, 19}, 16)},
        // A sign between two degrees belongs to the second one; "7+" before any degree but
        // the fifth stays the major seventh.
        {Internacional, "C9#11", codigo(0, {23, 20, 17, 14, 10})},
        {Brasileira, "C9#11", codigo(0, {23, 20, 14, 10})},
        {Internacional, "C9b5", codigo(0, {23, 21, 17, 14})},
        {Brasileira, "C9b5", codigo(0, {23, 21, 14})},
        {Internacional, "C7(9b13)", codigo(0, {23, 17, 14, 8})},
        {Brasileira, "C7(9b13)", codigo(0, {23, 20, 17, 14, 8})},
        {Ambas, "C13b9", codigo(0, {23, 20, 17, 15, 7})},
        {Ambas, "C7+5", codigo(0, {23, 19, 17})},
        {Ambas, "C7+9", codigo(0, {23, 20, 16, 14})},
        // The sixth-ninth chord has no seventh; each grammar keeps its own sixth.
        {Brasileira, "C6/9", codigo(0, {23, 20, 18, 14})},
        {Brasileira, "C69", codigo(0, {23, 20, 18, 14})},
        {Brasileira, "C6(9)", codigo(0, {23, 20, 18, 14})},
        {Internacional, "C6/9", codigo(0, {23, 20, 14, 7})},
        {Internacional, "C69", codigo(0, {23, 20, 14, 7})},
        {Internacional, "C6(9)", codigo(0, {23, 20, 14, 7})},
        {Internacional, "Am6/9", codigo(13, {24, 20, 14, 7})},
        // The diminished sign with a 7 is the diminished seventh chord.
        {Ambas, "B\xC2\xBA" "7", codigo(16, {24, 21, 18})},
        {Ambas, "B\xC2\xB0" "7", codigo(16, {24, 21, 18})},
        {Ambas, "Bo7", codigo(16, {24, 21, 18})},
        {Ambas, "Cdim7", codigo(0, {24, 21, 18})},
        {Ambas, "C\xC2\xBA/7", codigo(0, {24, 21, 18, 17})},
        {Ambas, "C\xC2\xBA" "7M", codigo(0, {24, 21, 18, 16})},
        {Brasileira, "C\xC2\xBA" "7(b5/6)", codigo(0, {24, 21, 18})},
        // "4", "sus" and "sus4" suspend the fourth in place of the third; "add4" keeps it.
        {Ambas, "A4", codigo(13, {22, 20})},
        {Ambas, "E7/4", codigo(6, {22, 20, 17})},
        {Ambas, "C4/7", codigo(0, {22, 20, 17})},
        {Ambas, "C4(7)", codigo(0, {22, 20, 17})},
        {Ambas, "C7sus4", codigo(0, {22, 20, 17})},
        {Ambas, "Cm4", codigo(0, {24, 22, 20})},
        {Ambas, "Cadd4/7", codigo(0, {23, 22, 20, 17})},
        // A ninth after a major seventh is that chord's ninth.
        {Ambas, "Cmaj7(9)", codigo(0, {23, 20, 16, 14})},
        {Ambas, "C7M9", codigo(0, {23, 20, 16, 14})},
        {Ambas, "Cm7(9)", codigo(0, {24, 20, 17, 14})},
        // A 9 in parentheses after no seventh is the added ninth in both grammars.
        {Ambas, "C(9)", codigo(0, {23, 20, 14})},
        {Ambas, "Am(9)", codigo(13, {24, 20, 14})},
        {Ambas, "C(9/13)/E", codigo(0, {23, 20, 14, 7}, 6)},
        {Internacional, "C/9", codigo(0, {23, 20, 17, 14})},
    };
    lerComoTabelado(casos);
}

// No language object is alive here, so the international reading applies: C9 carries bit 17, the
// minor seventh, as in the international case above.
TEST(EspecialistaTest, WithoutLanguageTheInternationalGrammarServes)
{
    EXPECT_EQ(ler("C9"), codigo(0, {23, 20, 17, 14}));
    EXPECT_EQ(Especialista::getInstancia()->getCodigoAcorde("Am"), codigo(13, {24, 20}));
}

TEST(EspecialistaTest, RejectedNames)
{
    // semRaiz picks the exception a case must raise. For a suffix the grammar refuses, the message
    // is the whole name.
    struct Caso {
        const char* nome;
        bool semRaiz; // else a suffix the grammar does not accept
        const char* mensagem;
    } casos[] = {
        {"Hm", true, "N\xC3\xA3o foi encontrada raiz para o acorde: raiz: H"},
        {"E#", true, "N\xC3\xA3o foi encontrada raiz para o acorde: raiz: E#"},
        {"Cb", true, "N\xC3\xA3o foi encontrada raiz para o acorde: raiz: Cb"},
        {"", true, "N\xC3\xA3o foi encontrada raiz para o acorde: raiz: "},
        {"\xC3\x89le", true, "N\xC3\xA3o foi encontrada raiz para o acorde: raiz: \xC3\x89"},
        {"Cmaj", false, "Cmaj"},
        {"Cmajor", false, "Cmajor"},
        {"CMaj7", false, "CMaj7"},
        {"C/B7", false, "C/B7"},
        {"DB", false, "DB"},
        {"Cx", false, "Cx"},
        {"C+x", false, "C+x"},
        {"casa", false, "casa"},
    };
    // raizAcorde is set to the same text in both tables, so the no-root message is the same in
    // both languages: a fixed beginning, that text, then the part taken as the root. E# and Cb are
    // not in the note table. For the name that starts with a two-byte character, the message shows
    // only that character. In DB the capital B is not read as a flat.
    for (TabelaTextos textos : {linguaBrasileira(), linguaInglesa()}) {
        textos.definir("exception", "raizAcorde", "raiz: ");
        FonteTextosInstalada lingua(textos);
        // Each name must throw, and of the kind its semRaiz says; a name that reads is reported as
        // a failure.
        for (const Caso& caso : casos) {
            try {
                ler(caso.nome);
                ADD_FAILURE() << caso.nome << " was read";
            } catch (const RaizNaoEncontradaException& erro) {
                EXPECT_TRUE(caso.semRaiz) << caso.nome;
                EXPECT_EQ(erro.getMensagem(), caso.mensagem);
            } catch (const DataFormatException& erro) {
                EXPECT_FALSE(caso.semRaiz) << caso.nome;
                EXPECT_EQ(erro.getMensagem(), caso.mensagem);
            }
        }
    }
    // A null C string is treated as a name with no root.
    EXPECT_THROW(Especialista::getInstancia()->getCodigoAcorde(static_cast<const char*>(nullptr)),
                 RaizNaoEncontradaException);
}

TEST(EspecialistaTest, WritesNamesInEachConvention)
{
    // The conventions part on several chords: C4 against Csus4 and C(9) against Cadd9. Brazilian
    // spells the diminished chord with (b5/6), while international writes both sevenths as C77M
    // where Brazilian writes C7.
    struct Caso {
        CodigoAcorde valor;
        std::string brasileiro;
        std::string internacional;
    } casos[] = {
        {codigo(0, {23, 20}), "C", "C"},
        {codigo(10, {23, 20, 17, 14}), "G7(9)", "G7(9)"},
        {codigo(0, {22, 20}), "C4", "Csus4"},
        {codigo(0, {22, 20, 17}), "C4/7", "C4/7"},
        // "4" suspends the fourth, so a fourth beside the third is written "add4".
        {codigo(0, {23, 22, 20}), "Cadd4", "Cadd4"},
        {codigo(0, {23, 22, 20, 17}), "Cadd4/7", "Cadd4/7"},
        {codigo(0, {24, 22, 20}), "Cm4", "Cmsus4"},
        {codigo(0, {23, 20, 14}), "C(9)", "Cadd9"},
        {codigo(0, {20, 14}), "C(9)", "Csus2"},
        // A minor third is the third of a ninth chord too.
        {codigo(0, {24, 20, 17, 14}), "Cm7(9)", "Cm7(9)"},
        {codigo(0, {24, 20, 14}), "Cm(9)", "Cmadd9"},
        {codigo(0, {24, 21, 17}), "Cm7(b5)", "Cm7(b5)"},
        // The international sign says the fifth and the sixth, whose "6" would read as a
        // thirteenth there; a 7 right after the sign would read as the diminished seventh.
        {codigo(0, {24, 21, 18}), std::string("C") + Diminuto + "(b5/6)", std::string("C") + Diminuto},
        {codigo(0, {24, 21, 18, 17}), std::string("C") + Diminuto + "/7(b5/6)",
         std::string("C") + Diminuto + "/7"},
        {codigo(0, {23, 20, 16, 14}), "C7M(9)", "Cadd9/7M"},
        {codigo(0, {23, 20, 17, 16}), "C7", "C77M"},
        {codigo(0, {23, 21, 19}), "C(b5)", "C(b5/#5)"},
        {codigo(0, {23, 20, 17, 13, 7}), "C7(#9/13)", "C7(#9/13)"},
        {codigo(0, {23, 20, 17, 15, 11, 10}), "C7(b9/11/#11)", "C7(b9/11/#11)"},
        {codigo(0, {23, 17, 8}), "C7(b13)", "C7(b13)"},
        {codigo(0, {23, 20, 17, 8}), "C7(b13)", "C7"},
        {codigo(0, {23, 20, 18}), "C(6)", "C(6)"},
        {codigo(13, {24, 20, 17}, 10), "Am7/G", "Am7/G"},
        {codigo(8, {23, 20}, 1), "F#/C#", "F#/C#"},
    };
    // The Brazilian language lives only in the inner block, so it is gone before the English one
    // is installed for the second check.
    for (const Caso& caso : casos) {
        {
            TabelaTextos textos = linguaBrasileira();
            FonteTextosInstalada lingua(textos);
            EXPECT_EQ(nomear(caso.valor), caso.brasileiro);
        }
        TabelaTextos textos = linguaInglesa();
        FonteTextosInstalada lingua(textos);
        EXPECT_EQ(nomear(caso.valor), caso.internacional);
    }
}

// Every code the grammars can give for these chords is written with a name that reads back
// to it, in both conventions.
TEST(EspecialistaTest, WrittenCodesReadBack)
{
    // The codes cover suspended fourths with and without the third, diminished chords, elevenths
    // and thirteenths, and an E chord with bass index 11, G#.
    const CodigoAcorde codigos[] = {
        codigo(0, {22, 20}),         codigo(0, {22, 20, 17}),     codigo(0, {23, 22, 20}),
        codigo(0, {23, 22, 20, 17}), codigo(0, {24, 22, 20}),     codigo(0, {24, 22, 20, 17}),
        codigo(0, {24, 21, 18}),     codigo(0, {24, 21, 18, 17}), codigo(0, {24, 20, 17, 14}),
        codigo(0, {24, 20, 14}),     codigo(0, {23, 20, 17, 7}),  codigo(0, {23, 20, 17, 11}),
        codigo(0, {22, 20, 17, 7}),  codigo(0, {23, 19, 17}),     codigo(0, {23, 20, 16, 14}),
        codigo(0, {23, 20, 17, 13}), codigo(0, {23, 20, 14, 7}),  codigo(6, {23, 20, 17}, 11),
    };
    // The name written for each code under a language must read back to that code under the same
    // language.
    for (TabelaTextos textos : {linguaBrasileira(), linguaInglesa()}) {
        FonteTextosInstalada lingua(textos);
        for (CodigoAcorde valor : codigos) {
            const std::string nome = nomear(valor);
            // A name the reader refuses counts as a failure, and the loop goes on.
            try {
                EXPECT_EQ(ler(nome), valor) << nome;
            } catch (const DException&) {
                ADD_FAILURE() << nome << " not read";
            }
        }
    }
}

// Starting from names, the first reading fixes a code; writing it and reading it again must land
// on that same code, whatever spelling the writer chooses.
TEST(EspecialistaTest, WrittenNamesReadBackToTheSameCode)
{
    const char* const nomes[] = {"C", "Am7", "G7(9)", "Cm7(b5)", "D/F#", "E7(#9)", "F7M", "Bbm",
                                 "C#m7/G#", "Ab7(13)", "C4/7", "Cadd9"};
    for (TabelaTextos textos : {linguaBrasileira(), linguaInglesa()}) {
        FonteTextosInstalada lingua(textos);
        for (const char* nome : nomes) {
            CodigoAcorde valor = ler(nome);
            EXPECT_EQ(ler(nomear(valor)), valor) << nome << " written as " << nomear(valor);
        }
    }
}

// Upward steps are spelled with sharps and downward steps with flats, whatever the input's
// spelling: E down 1 is Eb, and Gb up 1 is G. A negative count, or a direction other than the two
// named ones, gives the name back unchanged. Even 0 steps rewrites a lowercase root in capitals.
// The bass moves by the same steps and is capitalised too, and a backslash serves as the bass
// separator and is kept.
TEST(EspecialistaTest, Transposes)
{
    struct Caso {
        const char* acorde;
        int semitons;
        DirecaoTransposicao direcao;
        const char* esperado;
    } casos[] = {
        {"E", 1, TransporAbaixo, "Eb"},
        {"B", 1, TransporAcima, "C"},
        {"C", 1, TransporAbaixo, "B"},
        {"Bbm7/F", 1, TransporAcima, "Bm7/F#"},
        {"db7", 0, TransporAcima, "Db7"},
        {"C\\E", 1, TransporAcima, "C#\\F"},
        {"Gb", 1, TransporAcima, "G"},
        {"F#", 1, TransporAbaixo, "F"},
        {"C#", 1, TransporAbaixo, "C"},
        {"Bb/Ab", 2, TransporAbaixo, "Ab/Gb"},
        {"Am7(9)", 12, TransporAcima, "Am7(9)"},
        {"Am", 3, TransporAcima, "Cm"},
        {"Am", -2, TransporAcima, "Am"},
        {"Am", 2, 7, "Am"},
        {"c/e", 2, TransporAcima, "D/F#"},
        {"C/bb", 1, TransporAcima, "C#/B"},
        {"Em7(9)", 1, TransporAcima, "Fm7(9)"},
        // The bass ends the token: a group written with "/" inside keeps its extensions.
        {"C7(9/13)/E", 1, TransporAcima, "C#7(9/13)/F"},
        {"C7M(9)(E", 1, TransporAcima, "C#7M(9)(F"},
    };
    // Twelve steps come back to the start, as Am7(9) does. Unreadable names throw the same
    // exceptions as reading does: H is no root, and casa has a suffix no grammar takes.
    for (const Caso& caso : casos)
        EXPECT_EQ(transpor(caso.acorde, caso.semitons, caso.direcao), caso.esperado)
            << caso.acorde << " by " << caso.semitons;
    EXPECT_THROW(transpor("Hm", 1, TransporAcima), RaizNaoEncontradaException);
    EXPECT_THROW(transpor("casa", 1, TransporAcima), DataFormatException);
}

TEST(EspecialistaTest, TransposesWalkingTheNoteTable)
{
    Especialista* especialista = Especialista::getInstancia();
    const char* const acima[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B", "C"};
    const char* const abaixo[] = {"C", "B", "Bb", "A", "Ab", "G", "Gb", "F", "E", "Eb", "D", "Db", "C"};
    // From C, i steps up follow the sharp spellings and i steps down the flat ones; 12 steps in
    // either direction end on C again. Example: 3 steps down pass B and Bb to reach A.
    for (int i = 0; i <= 12; ++i) {
        EXPECT_EQ(especialista->transporAcorde("C", i, TransporAcima), acima[i]);
        EXPECT_EQ(especialista->transporAcorde("C", i, TransporAbaixo), abaixo[i]);
    }
}

// Sheets pasted from web pages write flat and sharp with their own signs.
TEST(EspecialistaTest, FlatAndSharpSignsReadAsLetters)
{
    // The UTF-8 flat and sharp signs, three bytes each.
    const std::string bemol = "\xE2\x99\xAD", sustenido = "\xE2\x99\xAF";
    const struct {
        std::string comSinais;
        const char* comLetras;
    } nomes[] = {
        {"B" + bemol, "Bb"},
        {"E" + bemol + "m7(" + bemol + "5)", "Ebm7(b5)"},
        {"F" + sustenido + "7(" + sustenido + "9)", "F#7(#9)"},
        {"C/G" + sustenido, "C/G#"},
        {"d" + bemol + "7M/a" + bemol, "db7M/ab"},
    };
    const struct {
        std::string acorde;
        DirecaoTransposicao direcao;
        const char* esperado;
    } transposicoes[] = {
        {"B" + bemol + "7", TransporAcima, "B7"},
        {"E" + bemol + "m7(" + bemol + "5)", TransporAbaixo, "Dm7(b5)"},
        {"C/G" + sustenido, TransporAcima, "C#/A"},
        {"F" + sustenido + "m/C" + sustenido, TransporAbaixo, "Fm/C"},
    };
    // In both languages, each name written with signs must give the same code as its spelling with
    // letters, and transposing must spell the result with letters.
    for (TabelaTextos textos : {linguaBrasileira(), linguaInglesa()}) {
        FonteTextosInstalada lingua(textos);
        for (const auto& nome : nomes)
            EXPECT_EQ(ler(nome.comSinais), ler(nome.comLetras)) << nome.comLetras;
        for (const auto& caso : transposicoes)
            EXPECT_EQ(transpor(caso.acorde, 1, caso.direcao), caso.esperado) << caso.esperado;
        // No name begins with a sign: read as a letter it would be the root B.
        EXPECT_THROW(ler(bemol), RaizNaoEncontradaException);
        EXPECT_THROW(ler(bemol + "m"), RaizNaoEncontradaException);
        // C followed by the flat sign would be Cb, which is not in the note table, as the rejected
        // names show.
        EXPECT_THROW(ler("C" + bemol), RaizNaoEncontradaException);
    }
}

TEST(EspecialistaTest, QuestionsAboutACode)
{
    Especialista* especialista = Especialista::getInstancia();
    // Eb is root index 5 and the bass Bb is index 15; getNumeroRaiz gives the root in semitones
    // from C, which is 3.
    CodigoAcorde valor = ler("Ebm7/Bb");
    EXPECT_EQ(especialista->getRaiz(valor), 5);
    EXPECT_EQ(especialista->getBaixo(valor), 15);
    EXPECT_EQ(especialista->getNumeroRaiz(valor), 3);
    EXPECT_EQ(especialista->getBaixo(ler("Eb")), -1);
    // temIntervalo does not number intervals as getNomeIntervalo labels them. This minor seventh
    // chord answers false to 3, labelled 3m there, and true to 2 and 9.
    EXPECT_TRUE(especialista->temIntervalo(valor, 2));
    EXPECT_TRUE(especialista->temIntervalo(valor, 9));
    EXPECT_FALSE(especialista->temIntervalo(valor, 3));

    // Folded numbers are stored on their twins and never answer true themselves.
    const int dobrados[][2] = {{0, 11}, {1, 12}, {14, 3}, {17, 6}, {20, 9}, {21, 10}};
    // setIntervalo on a folded number sets its twin instead: setting 0 makes 11 answer true.
    // Clearing the same folded number takes the code back to 0.
    for (const auto& par : dobrados) {
        CodigoAcorde comIntervalo = especialista->setIntervalo(0, par[0], true);
        EXPECT_TRUE(especialista->temIntervalo(comIntervalo, par[1])) << par[0];
        EXPECT_FALSE(especialista->temIntervalo(comIntervalo, par[0])) << par[0];
        EXPECT_EQ(especialista->setIntervalo(comIntervalo, par[0], false), 0u);
    }
    // -1 and 22 answer false even with every bit set, so they lie outside the numbers temIntervalo
    // accepts.
    EXPECT_FALSE(especialista->temIntervalo(0xFFFFFFFFu, -1));
    EXPECT_FALSE(especialista->temIntervalo(0xFFFFFFFFu, 22));
}

TEST(EspecialistaTest, NoteAndIntervalLabels)
{
    const char* const notas[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    const char* const intervalos[] = {"T", "b9", "9", "3m", "3M", "4", "b5", "5", "#5", "6", "7", "7M"};
    // Both label tables repeat every 12: notes match at n and n + 24, intervals at n and n + 12,
    // and notes are spelled with sharps.
    for (int n = 0; n < 12; ++n) {
        EXPECT_EQ(getNomeNota(n), notas[n]);
        EXPECT_EQ(getNomeNota(n + 24), notas[n]);
        EXPECT_EQ(getNomeIntervalo(n), intervalos[n]);
        EXPECT_EQ(getNomeIntervalo(n + 12), intervalos[n]);
    }
}

}
