// Printing through the print dialog's hook: to a PDF file read back with poppler's tools, a
// cancelled dialog, and printer errors reported once with nothing left behind.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chordsheet/print/ImpressoraPdf.h"
#include "chordsheet/print/tests/ImpressaoTeste.h"
#include "chordsheet/tests/ArquivoTeste.h"
#include "chordsheet/tests/SaidaPrograma.h"

namespace {

using namespace lyrabook;
using namespace lyrabook_teste;

// Drives the print engine's singleton through a recorded print dialog and checks what comes out.
// One test prints to a real PDF and reads it back with poppler's pdfinfo, pdftotext and pdffonts.
// Others cover a cancelled dialog, a printer whose dialog changes the paper as the job starts, and
// two printers that fail. The fixture installs the print language's texts and collects warnings
// for every test. It also gives each test a scratch folder.
class ImpressaoPdfTest : public ::testing::Test {
protected:
    TabelaTextos textos = linguaImpressao();
    // Declared after textos, so it is built from an already filled table; putting it first would
    // hand it an unconstructed one.
    FonteTextosInstalada instalada{textos};
    RegistroAvisos avisos;
    ArquivoTeste pasta{"", "vazio"};
};

TEST_F(ImpressaoPdfTest, AThreePageSheetPrintsToAPdfWithItsChordsAndEmbeddedFonts)
{
    std::string folha;
    // 45 chord-and-verse pairs make 90 lines, which the test expects to fill exactly three pages.
    for (int i = 0; i < 45; ++i)
        folha += "Am7      D7(9)\nverse " + std::to_string(i) + " of the song\n";
    const std::string caminho = pasta.caminho("sheet.pdf");
    ImpressoraPdf impressora(caminho);
    DialogoGravado dialogo(&impressora);
    impressao().verificarImpressora(dialogo, 0, 1, acordes({"Am7", "D7(9)"}, false), folha, violao(), false);
    // The engine asks the dialog exactly once per job.
    EXPECT_EQ(dialogo.vezes, 1);
    EXPECT_TRUE(avisos.getMensagens().empty());
    ASSERT_TRUE(std::filesystem::exists(caminho));
    // No ".part" file is left beside the finished PDF.
    EXPECT_FALSE(std::filesystem::exists(caminho + ".part"));
    EXPECT_EQ(impressao().getLarguraPagina(), ImpressoraPdf::LarguraA4) << "printing lays out on the printer's page";

    const std::string informacao = saidaDe({"pdfinfo", caminho}, pasta.caminho("info.txt"));
    EXPECT_NE(informacao.find("Title:           Lyrabook"), std::string::npos) << informacao;
    const std::size_t paginas = informacao.find("Pages:");
    ASSERT_NE(paginas, std::string::npos) << informacao;
    // The text after "Pages:" (six characters) starts with spaces, which std::stoi skips, so
    // "Pages:          3" reads as 3.
    EXPECT_EQ(std::stoi(informacao.substr(paginas + 6)), 3) << informacao;
    const std::string texto = saidaDe({"pdftotext", "-layout", caminho, "-"}, pasta.caminho("text.txt"));
    EXPECT_NE(texto.find("Lyrabook"), std::string::npos);
    // With -layout the six spaces between the two chords survive, so the chords stay over their
    // columns.
    EXPECT_NE(texto.find("Am7      D7(9)"), std::string::npos) << "a chord line keeps its columns";
    EXPECT_NE(texto.find("verse 44 of the song"), std::string::npos);
    const std::string fontes = saidaDe({"pdffonts", caminho}, pasta.caminho("fonts.txt"));
    std::istringstream linhas(fontes);
    std::string linha;
    int listadas = 0;
    for (int numero = 0; std::getline(linhas, linha); ++numero) {
        // pdffonts starts with a column heading and a dashed rule; each later non-empty line is
        // one font.
        if (numero < 2 || linha.empty())
            continue;  // the heading and its rule
        ++listadas;
        // The embedded column of each font must read "yes".
        EXPECT_NE(linha.find(" yes "), std::string::npos) << "not embedded: " << linha;
    }
    EXPECT_GE(listadas, 2) << fontes;
}

TEST_F(ImpressaoPdfTest, ACancelledDialogPrintsNothing)
{
    // A null printer from the dialog means it was cancelled: the dialog is still asked once, and
    // nothing is reported.
    DialogoGravado dialogo(nullptr);
    impressao().verificarImpressora(dialogo, 0, 0, ColecaoPtr<Acorde>(), "C\n", violao(), false);
    EXPECT_EQ(dialogo.vezes, 1);
    EXPECT_TRUE(avisos.getMensagens().empty());
}

// A printer like the toolkit's: its dialog shows as printing begins, so the paper chosen there
// (landscape here) is known only then.
struct ImpressoraComDialogo : Impressora {
    int getLarguraPagina() const override { return largura; }
    int getAlturaPagina() const override { return altura; }
    void imprimir(const std::string&, Diagramacao& diagramacao) override
    {
        // Swapping the sides turns the A4 portrait page into landscape, as if chosen in the
        // dialog, before laying out on it.
        std::swap(largura, altura);
        paginas = diagramacao.diagramar(largura, altura).getQuantidadePaginas();
    }
    int largura = ImpressoraPdf::LarguraA4, altura = ImpressoraPdf::AlturaA4;
    int paginas = 0;
};

// The paper or orientation chosen in the dialog applies to the job it was chosen for.
TEST_F(ImpressaoPdfTest, TheJobIsLaidOutOnThePaperChosenInThePrintersDialog)
{
    std::string folha;
    for (int i = 0; i < 100; ++i)
        folha += "verse " + std::to_string(i) + " of the song\n";
    // Lays the sheet out on A4 landscape first, so the preview's page count is the figure the
    // printed job must match.
    impressao().setPaginaImpressora(ImpressoraPdf::AlturaA4, ImpressoraPdf::LarguraA4);
    impressao().visualizar(5, 0, 1, 100, ColecaoPtr<Acorde>(), folha, violao(), false);
    const int paisagem = impressao().getQuantidadePaginas();

    ImpressoraComDialogo impressora;
    DialogoGravado dialogo(&impressora);
    impressao().verificarImpressora(dialogo, 5, 0, ColecaoPtr<Acorde>(), folha, violao(), false);
    // After the job, the engine holds the printer's post-dialog width, the A4 height.
    EXPECT_EQ(impressao().getLarguraPagina(), ImpressoraPdf::AlturaA4) << "laid out across the page";
    EXPECT_EQ(impressora.paginas, paisagem);
    EXPECT_TRUE(avisos.getMensagens().empty());
}

struct ImpressoraComDefeito : Impressora {
    // A4 portrait measures, so the failure comes only from imprimir throwing.
    int getLarguraPagina() const override { return 2480; }
    int getAlturaPagina() const override { return 3508; }
    void imprimir(const std::string&, Diagramacao&) override { throw std::runtime_error("jammed"); }
};

// A printer error shows its message once, and no document is left behind half-written.
TEST_F(ImpressaoPdfTest, APrinterErrorShowsItsMessageOnceAndLeavesNoFile)
{
    // The folders in this path don't exist, so writing the PDF fails.
    ImpressoraPdf semPasta(pasta.caminho("missing/folder/sheet.pdf"));
    ImpressoraComDefeito comDefeito;
    Impressora* impressoras[] = {&semPasta, &comDefeito};
    for (Impressora* impressora : impressoras) {
        // Each printer's pass counts its messages in a register of its own.
        RegistroAvisos mensagens;
        DialogoGravado dialogo(impressora);
        impressao().verificarImpressora(dialogo, 5, 0, ColecaoPtr<Acorde>(), "C\n", violao(), false);
        ASSERT_EQ(mensagens.getMensagens().size(), 1u);
        EXPECT_EQ(mensagens.getMensagens()[0].texto, "The chord sheet could not be printed.");
        EXPECT_EQ(mensagens.getMensagens()[0].titulo, "");
    }
    // The failed PDF job created none of the missing folders.
    EXPECT_FALSE(std::filesystem::exists(pasta.caminho("missing")));
    // The engine is ready for the next job.
    const std::string caminho = pasta.caminho("after.pdf");
    ImpressoraPdf impressora(caminho);
    DialogoGravado dialogo(&impressora);
    // After two failed jobs, a plain job still writes its file.
    impressao().verificarImpressora(dialogo, 5, 0, ColecaoPtr<Acorde>(), "C\n", violao(), false);
    EXPECT_TRUE(std::filesystem::exists(caminho));
}

}
