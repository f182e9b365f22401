// The chord-line rule that chooses the names of the print file: the chord-sheet program's own
// rule, in either of the program's languages.

#include <string>

#include <gtest/gtest.h>

#include "chordsheet/core/Especialista.h"
#include "chordsheet/core/Textos.h"
#include "chordsheet/core/Utilitarios.h"
#include "platform/persistence/ChordSheetChordLineRule.h"

namespace {

using persistence::ChordSheetChordLineRule;

// The program reads chord names in the grammar of its language; print files must read in both.
lyrabook::TabelaTextos Language(const std::string& name)
{
    lyrabook::TabelaTextos texts;
    texts.definir("EspecificacaoIdioma", "nomeIdioma", name);
    return texts;
}

const char* const LanguageNames[] = {"English", "Portugu\xC3\xAAs (Brasil)"};

TEST(ChordSheetChordLineRuleTest, ChordNames)
{
    struct Case {
        const char* token;
        bool chord;
    } cases[] = {
        {"C", true},         {"Am7", true},        {"c#m7", true},      {"C/E", true},
        {"C/e", true},       {"C7(9)", true},      {"C7M", true},       {"Cmaj7", true},
        {"Bbsus4", true},    {"Cm7(b5)", true},    {"C\xC2\xBA", true}, {"C\xC2\xB0", true},
        {"C\xC3\xB8", true}, {"Cdim7", true},      {"C4/7", true},      {"Cadd9", true},
        {"C(#5)", true},     {"C7(b9/13)", true},  {"Csus2", true},     {"F#m7(11)", true},
        {"C7M(9)", true},    {"Cm7M", true},       {"Csus4/7M", true},  {"C/", true},
        {"Cmaj", false},     {"Cmajor", false},    {"CMaj7", false},    {"Hm", false},
        {"E#", false},       {"Cb", false},        {"", false},         {"C/B7", false},
        {"None", false},     {"casa", false},      {"Cx", false},
    };
    for (const char* language : LanguageNames) {
        lyrabook::TabelaTextos texts = Language(language);
        lyrabook::FonteTextosInstalada installed(texts);
        for (const Case& c : cases) {
            EXPECT_EQ(ChordSheetChordLineRule::IsChordName(c.token), c.chord) << c.token << " " << language;
            EXPECT_EQ(lyrabook::isLinhaAcordes(c.token), c.chord || c.token[0] == '\0') << c.token;
        }
    }
}

TEST(ChordSheetChordLineRuleTest, ChordLines)
{
    struct Case {
        const char* line;
        bool chordLine;
    } cases[] = {
        {"Am    G/B  C", true},
        {"Intro: Am  G (2x)", true},
        {"A casa \xC3\xA9 bela", false},
        {"", true},
        {" \t[ ] \r\n", true},
        {"|  -  |", true},
        {"[Am] [G]", true},
        {"Refr\xC3\xA3o", true},
        {"Am  CMaj7", false},
        // The marker test reads 16 characters; the chord parser reads the whole token.
        {"Xxxxxxxxxxxxxxxxtom", false},
        {"Xxxxxxxxxxxxxtom", true},
        // Labels of several words; a tuning line is none.
        {"Verso 1: Em  C  G  D", true},
        {"Intro (viol\xC3\xA3o): E  B  A", true},
        {"Final da hist\xC3\xB3ria: ningu\xC3\xA9m sabe", false},
        {"Afina\xC3\xA7\xC3\xA3o: D A D G B E", false},
        {"Tuning: E A D G B E", false},
    };
    for (const char* language : LanguageNames) {
        lyrabook::TabelaTextos texts = Language(language);
        lyrabook::FonteTextosInstalada installed(texts);
        for (const Case& c : cases) {
            EXPECT_EQ(ChordSheetChordLineRule::IsChordLine(c.line), c.chordLine) << c.line;
            EXPECT_EQ(lyrabook::isLinhaAcordes(c.line), c.chordLine) << c.line;
        }
    }
}

}
