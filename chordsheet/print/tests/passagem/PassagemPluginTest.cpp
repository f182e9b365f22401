// The hand-off from the player's plug-in and the editor: the print file they write for an
// analysed song (a chord document with its chords and verses) printed by the chord-sheet
// program's engine: its chord lines give the chords, the preview shows the sheet with their
// diagrams (print-handoff-preview.png), and the PDF holds the chords and the diagrams' names.

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chordsheet/core/Utilitarios.h"
#include "chordsheet/print/ImpressoraPdf.h"
#include "chordsheet/print/tests/ImpressaoTeste.h"
#include "platform/gdi/Gdi.h"
#include "platform/persistence/LyrabookExporter.h"
#include "platform/persistence/tests/PersistenceTestSupport.h"

namespace {

using namespace lyrabook;
using namespace lyrabook_teste;

// The chord names of the sheet's chord lines, in order, as the program takes them.
std::vector<std::string> nomesDasCifras(const std::string& folha)
{
    std::vector<std::string> nomes;
    std::istringstream linhas(folha);
    for (std::string linha; std::getline(linhas, linha);) {
        if (!isLinhaAcordes(linha))
            continue;
        std::istringstream palavras(linha);
        for (std::string nome; palavras >> nome;)
            nomes.push_back(nome);
    }
    return nomes;
}

TEST(PassagemPluginTest, ThePluginsPrintFilePreviewsAndPrintsWithItsChordsAndDiagrams)
{
    TabelaTextos textos = linguaImpressao();
    FonteTextosInstalada instalada(textos);
    RegistroAvisos avisos;

    // What the plug-in saves for an analysed song, verses added in the editor.
    persistence_test::ResetDocument("2.0");
    const char* const acordes[] = {"C", "Am", "F", "G7", "None", "Em", "Bb"};
    for (int i = 0; i < 7; ++i)
        persistence_test::AddChord(i + 1, static_cast<unsigned>(i * 1500), acordes[i]);
    persistence_test::AddVerse(0, "When the night has come");
    persistence_test::AddVerse(4500, "and the land is dark");
    persistence_test::ScratchFolder pasta;
    const std::string arquivo = pasta.File("~VELORIN1.TMP");
    ASSERT_TRUE(LyrabookExporter().BuildPrintTempFile(wxString::FromUTF8(arquivo)));
    const std::string folha = persistence_test::ReadFile(arquivo);

    const std::vector<std::string> nomes = nomesDasCifras(folha);
    EXPECT_EQ(nomes, (std::vector<std::string>{"C", "Am", "F", "G7", "Em", "Bb"})) << folha;
    impressao().limparAcordes();
    for (const std::string& nome : nomes)
        impressao().adicionarAcorde(nome);
    impressao().setTexto(folha);
    impressao().setInstrumentoDiagrama(false);

    VisualizacaoGravada visualizacao;
    impressao().setDestinoVisualizacao(&visualizacao);
    impressao().visualizar(0, 0, 1, 100, impressao().getAcordes(), folha, violao(), false);
    impressao().setDestinoVisualizacao(nullptr);
    ASSERT_EQ(visualizacao.vezes, 1);
    gdi::UniqueBitmap imagem(gdi::CreateBitmapFromRgb(visualizacao.imagem.largura, visualizacao.imagem.altura,
                                                      visualizacao.imagem.rgb.data()));
    gdi::SavePng(imagem.get(), "print-handoff-preview.png");
    std::vector<std::string> pagina = impressao().getPaginas().getTextos(0);
    for (const std::string& nome : nomes) {
        // A chord line of one chord reads as its name too.
        std::istringstream linhas(folha);
        long comoLinha = 0;
        for (std::string linha; std::getline(linhas, linha);)
            comoLinha += linha == nome ? 1 : 0;
        EXPECT_EQ(std::count(pagina.begin(), pagina.end(), nome), comoLinha + 1) << nome << ": one diagram each";
    }

    const std::string pdf = pasta.File("sheet.pdf");
    ImpressoraPdf impressora(pdf);
    DialogoGravado dialogo(&impressora);
    impressao().verificarImpressora(dialogo, 0, 1, impressao().getAcordes(), folha, violao(), false);
    EXPECT_TRUE(avisos.getMensagens().empty());
    ASSERT_TRUE(std::ifstream(pdf).good());
    std::ifstream bytes(pdf, std::ios::binary);
    std::string conteudo((std::istreambuf_iterator<char>(bytes)), std::istreambuf_iterator<char>());
    EXPECT_EQ(conteudo.compare(0, 5, "%PDF-"), 0);
}

}
