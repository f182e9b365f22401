// Dialog filters in the class library's form become wx wildcards that ignore letter case.

#include <gtest/gtest.h>

#include "platform/vcl/forms/DialogoArquivo.h"

namespace {

TEST(DialogoArquivoTest, PatternsIgnoreLetterCase)
{
    const struct {
        const char* filtro;
        const char* curinga;
    } casos[] = {
        {"Text files (*.txt)|*.TXT|", "Text files (*.txt)|*.[tT][xX][tT]"},
        {"Text (*.txt)|*.TXT|All (*.*)|*.*|", "Text (*.txt)|*.[tT][xX][tT]|All (*.*)|*.*"},
        {"Sheets|*.txt;*.Tab", "Sheets|*.[tT][xX][tT];*.[tT][aA][bB]"},
        {"Song \xC3\xA9|~V*.tmp|", "Song \xC3\xA9|~[vV]*.[tT][mM][pP]"},
        {"", ""},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(lyrabook::curingaSemCaixa(caso.filtro), caso.curinga) << caso.filtro;
}

}
