// The chord-line test and the root part of a chord text.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "chordsheet/core/Utilitarios.h"
#include "chordsheet/tests/LinguaTeste.h"

namespace {

using namespace lyrabook;

struct CasoLinha {
    const char* linha;
    bool acordes;
};

// What a line with a label is read as: tuning lines are neither chord lines nor lyrics (they
// print with the chords and their notes never move).
struct CasoRotulo {
    const char* linha;
    TipoLinha tipo;
};

const CasoLinha CasosComuns[] = {
    {"Am    G/B  C", true},
    {"Intro: Am  G (2x)", true},
    {"A casa \xC3\xA9 bela", false},
    {"E a casa", false},
    {"", true},
    {" \t[ ] \r\n", true},
    {"|  -  |", true},
    {"| 2 / 4 |", true},
    // Letters beyond ASCII are no letters: such a token is accepted like '|'.
    {"\xC3\xA9  \xC3\xA0", true},
    {"[Am]\t[G7]", true},
    {"am  g  d7", true},
    {"D\xC2\xBA  G7(9)  C7M/E", true},
    {"Refr\xC3\xA3o", true},
    {"Tone: D", true},
    {"Am  love", false},
    {"Am  CMaj7", false},
    {"Cora\xC3\xA7\xC3\xA3o partido", false},
    // Markers are sought within the first 16 characters of a token only.
    {"Xxxxxxxxxxxxxtom", true},
    {"Xxxxxxxxxxxxxxxxtom", false},
    // Characters, not bytes: 13 two-byte letters and "tom" are 16 characters.
    {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
     "\xC3\xA9\xC3\xA9tom",
     true},
    {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
     "\xC3\xA9\xC3\xA9\xC3\xA9tom",
     false},
    // A token longer than 16 characters is still parsed as a chord as a whole.
    {"C7M(9)(11)(13)(b13)/E  G", true},
    // Chord texts that read the same in both grammars.
    {"Csus  C4  C6  C9", true},
    // Sheets as musicians copy them: a section label before the chords, "N.C." and repeat
    // marks among them.
    {"Final: Am  G  C", true},
    {"Outro:  F   G   C  (x2)", true},
    {"Solo: Em7  A7(9)  x2", true},
    {"Ponte: N.C.  Dm  G7  X12", true},
    {"Ponte:", true},
    {"n.c.  Am  (x3)", true},
    {"G  D  Em  C  (bis)", true},
    {"Refr\xC3\xA3o: G  D  BIS", true},
    {"Am  (bisa)", false},
    // A word and a colon begin lyrics as often: what follows the colon decides.
    {"Final da hist\xC3\xB3ria: ningu\xC3\xA9m sabe", false},
    {"Final: ningu\xC3\xA9m sabe", false},
    {"Am  Final:  G", false},
    {"Am  x", false},
    {"Am  x2a", false},
    {"Am  (x2", false},
    {"Am  N.C", false},
    // Pasted from web pages: non-breaking spaces, and the signs of flat and sharp.
    {"Am\xC2\xA0\xC2\xA0G/B\xC2\xA0" "C", true},
    {"A\xC2\xA0" "casa", false},
    {"B\xE2\x99\xAD  E\xE2\x99\xAD" "m7(\xE2\x99\xAD" "5)  F\xE2\x99\xAF" "7  C/G\xE2\x99\xAF", true},
    {"Solo:\xC2\xA0" "B\xE2\x99\xAD\xC2\xA0\xC2\xA0(x2)", true},
    {"\xE2\x99\xAD" "B", false},
    // The augmented chord written with a plus sign alone.
    {"C+  Am  G+/B", true},
};

// A label of a few words, numbers, ordinals or a bracketed remark before the colon; a label
// that names the tuning makes the line no chord line, whose notes are no chords.
const CasoRotulo CasosRotulos[] = {
    {"Verso 1: Em  C  G  D", LinhaAcordes},
    {"1\xC2\xAA parte: Am  F  C  G", LinhaAcordes},
    {"Intro (viol\xC3\xA3o): E  B  A", LinhaAcordes},
    {"Parte 2: D  A  Bm  G", LinhaAcordes},
    {"Solo guitarra: Em7  A7(9)  Dmaj7", LinhaAcordes},
    {"Parte A: E  B  (x2)", LinhaAcordes},
    {"Ponte (2\xC2\xAA vez): N.C.", LinhaAcordes},
    {"Verse 2: G  D/F#  Em  C", LinhaAcordes},
    {"Chorus (x2): C  G  Am  F", LinhaAcordes},
    {"2nd verse:\tAm\xC2\xA0G", LinhaAcordes},
    {"Verso 1 :  Em", LinhaAcordes},
    {"Intro:Am  G", LinhaAcordes},
    {"Solo de guitarra (2\xC2\xAA vez): Em  D", LinhaAcordes},
    {"Tom: Em", LinhaAcordes},
    {"Key: Em", LinhaAcordes},
    // Up to 32 characters, counted as characters: this label is 31 characters, 35 bytes.
    {"Introdu\xC3\xA7\xC3\xA3o (viol\xC3\xA3o e percuss\xC3\xA3o): Am  G", LinhaAcordes},
    {"Introdu\xC3\xA7\xC3\xA3o (viol\xC3\xA3o e percuss\xC3\xA3o)x: Am  G", LinhaAcordes},
    {"Introdu\xC3\xA7\xC3\xA3o (viol\xC3\xA3o e percuss\xC3\xA3o)xy: Am  G", LinhaLetra},
    {"Um dois tr\xC3\xAAs quatro cinco seis: Am", LinhaLetra},
    // Several words before a colon need a chord after it, and may not begin with one.
    {"Ela disse assim: \xC3\xA9", LinhaLetra},
    {"E ele me disse:", LinhaLetra},
    {"Ela falou: tomara", LinhaLetra},
    {"Am  G  Final: C", LinhaLetra},
    // The strings' tuning.
    {"Afina\xC3\xA7\xC3\xA3o: D A D G B E", LinhaAfinacao},
    {"AFINA\xC3\x87\xC3\x83O:  D  A  D  G  B  E", LinhaAfinacao},
    {"Afinacao: Eb Ab Db Gb Bb Eb", LinhaAfinacao},
    {"Afina\xC3\xA7\xC3\xA3o meio tom abaixo: Eb  Ab  Db  Gb  Bb  Eb", LinhaAfinacao},
    {"Tuning: E A D G B E", LinhaAfinacao},
    {"Guitar tuning (drop D): D A D G B E", LinhaAfinacao},
    {"TUNING: D  G  D  G  B  D", LinhaAfinacao},
    {"Eb tuning: Eb  Ab  Db  Gb  Bb  Eb", LinhaAfinacao},
    // A section named in brackets before its chords, as chord sites write it.
    {"[Solo] Em  C  G  D  2x", LinhaAcordes},
    {"  [Final]  C  D  G", LinhaAcordes},
    {"[Primeira Parte] Am  F  C  G", LinhaAcordes},
    {"[Verse 1]\xC2\xA0" "A  E/G#", LinhaAcordes},
    {"[Bridge] N.C.", LinhaAcordes},
    {"[Afina\xC3\xA7\xC3\xA3o] D A D G B E", LinhaAfinacao},
    {"[Solo]", LinhaLetra},
    {"[Coro] A casa", LinhaLetra},
    {"[Am] canto", LinhaLetra},
    {"Eu [Solo] Em", LinhaLetra},
    {"[Solo Em  C", LinhaLetra},
    {"[Um dois tr\xC3\xAAs quatro cinco seis] Am", LinhaLetra},
};

TEST(LinhaAcordesTest, LabelledAndTuningLinesInEachLanguage)
{
    for (lyrabook::TabelaTextos textos : {lyrabook_teste::linguaBrasileira(), lyrabook_teste::linguaInglesa()}) {
        FonteTextosInstalada lingua(textos);
        for (const CasoRotulo& caso : CasosRotulos)
            EXPECT_EQ(lerLinha(caso.linha).tipo, caso.tipo)
                << "[" << caso.linha << "] " << textos.getTexto("EspecificacaoIdioma", "nomeIdioma");
    }
}

TEST(LinhaAcordesTest, ClassifiesLinesInEachLanguage)
{
    for (lyrabook::TabelaTextos textos :
         {lyrabook_teste::linguaBrasileira(), lyrabook_teste::linguaInglesa(), TabelaTextos()}) {
        FonteTextosInstalada lingua(textos);
        for (const CasoLinha& caso : CasosComuns)
            EXPECT_EQ(isLinhaAcordes(caso.linha), caso.acordes)
                << "[" << caso.linha << "] " << textos.getTexto("EspecificacaoIdioma", "nomeIdioma");
    }
}

TEST(LinhaAcordesTest, StopsAtTheFirstTokenThatIsNoChord)
{
    // "Hm" has no root: the line is lyrics whatever follows.
    EXPECT_FALSE(isLinhaAcordes("Am Hm"));
    EXPECT_FALSE(isLinhaAcordes("Hm Intro"));
    std::string linha = "  Am   ";
    EXPECT_TRUE(isLinhaAcordes(linha));
    EXPECT_EQ(linha, "  Am   ");
}

TEST(LinhaAcordesTest, RootOfAChordText)
{
    struct Caso {
        const char* acorde;
        const char* raiz;
    } casos[] = {
        {"F#m7", "F#"}, {"Bb", "Bb"}, {"Am", "A"}, {"b", "b"}, {"", ""}, {"C/E", "C"}, {"Db7", "Db"},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(getRaizTexto(caso.acorde), caso.raiz) << caso.acorde;
}

TEST(UtilitariosTest, IntegerAsDecimalText)
{
    EXPECT_EQ(intParaString(-12), "-12");
    EXPECT_EQ(intParaString(0), "0");
    EXPECT_EQ(intParaString(2147483647), "2147483647");
}

TEST(UtilitariosTest, FolderOfAModule)
{
    // The core library lives in the build's module folder; the tests run from their own.
    namespace fs = std::filesystem;
    std::string modulo = getCaminhoModulo("liblyrabook-core.so");
    ASSERT_FALSE(modulo.empty());
    EXPECT_EQ(modulo.back(), '/');
    EXPECT_TRUE(fs::equivalent(modulo, VELORIN_BIN_DIR));
    EXPECT_EQ(getCaminhoModulo("Lyrabook Core.dll"), modulo);
    std::string programa = getCaminhoModulo("not loaded.dll");
    ASSERT_FALSE(programa.empty());
    EXPECT_EQ(programa.back(), '/');
    EXPECT_TRUE(fs::exists(fs::path(programa) / "lyrabook-core-tests"));
}

}
