// The language manager: which files of the folder it lists, how a language is selected or
// chosen, the fixed messages and end requests, and its place as the core's text source.

#include "chordsheet/core/GerenciadorIdiomas.h"

#include <gtest/gtest.h>

#include "chordsheet/core/DException.h"
#include "chordsheet/core/Textos.h"
#include "chordsheet/tests/language/ApoioIdiomas.h"

namespace {

using lyrabook::GerenciadorIdiomas;
using lyrabook_teste::InteracaoGravada;
using lyrabook_teste::PastaIdiomas;

// Fixed English texts. They are shown when no language is loaded, so they cannot come from a
// language file.
const std::string NoFiles = "No language files were found. Please, reinstall your software.";
const std::string NotInitialized =
    "The application could not be initialized because no language was selected.";

TEST(GerenciadorIdiomasTest, ListsOnlyTheProgramsOwnFilesInNameOrder)
{
    PastaIdiomas pasta;
    // The files are written out of name order, so the test shows that the list is sorted by file
    // name, not by write order or by display name.
    pasta.gravarIdioma("b.idm", "Deutsch");
    pasta.gravarIdioma("a.idm", "Fran\xC3\xA7" "ais");
    // The extension is matched without regard to case, so ".IDM" is accepted. "texto.txt" below is
    // not accepted.
    pasta.gravarIdioma("c.IDM", "Italiano");
    // An empty application code drops this file. minusculas.idm is dropped because "lyrabook"
    // differs from "Lyrabook" in case, and vazio.idm because its display name is empty.
    pasta.gravarIdioma("Language.idm", "English", "");
    pasta.gravarIdioma("minusculas.idm", "Espa\xC3\xB1ol", "lyrabook");
    pasta.gravarIdioma("vazio.idm", "");
    pasta.gravarIdioma("texto.txt", "Svenska");
    // This file has capital section and key names, blanks around '=' and single-byte text, and the
    // manager's scan still accepts it. Idioma itself matches names case-sensitively and does not
    // find "k =v" under "k".
    pasta.gravar("ansi.idm", "[ESPECIFICACAOIDIOMA]\r\nNOMEIDIOMA = Portugu\xEAs (Brasil) \r\n"
                             "codaplicacao=Lyrabook\r\n");
    InteracaoGravada interacao;
    GerenciadorIdiomas gerenciador(pasta.getCaminho(), interacao);
    // The display names follow the file order a, ansi, b, c. The single-byte name of ansi.idm
    // comes back in UTF-8.
    EXPECT_EQ(gerenciador.getNomesIdiomas(),
              (std::vector<std::string>{"Fran\xC3\xA7" "ais", "Portugu\xC3\xAAs (Brasil)", "Deutsch",
                                        "Italiano"}));
    EXPECT_EQ(gerenciador.getNomesArquivos(), (std::vector<std::string>{"a", "ansi", "b", "c"}));
    // Construction only lists the files: nothing is loaded, the index is -1 and every text is "".
    EXPECT_EQ(gerenciador.getIdioma(), nullptr);
    EXPECT_EQ(gerenciador.getIndiceIdiomaCarregado(), -1);
    EXPECT_EQ(gerenciador.getTexto("geral", "texto"), "");
    EXPECT_TRUE(interacao.mensagens.empty());
    EXPECT_EQ(interacao.pedidosEncerramento, 0);
}

TEST(GerenciadorIdiomasTest, NoFilesShowsTheMessageOnceAndEnds)
{
    PastaIdiomas pasta;
    // The only file names another application, so the list is empty and construction itself shows
    // NoFiles.
    pasta.gravarIdioma("Language.idm", "English", "Velorin");
    InteracaoGravada interacao;
    GerenciadorIdiomas gerenciador(pasta.getCaminho(), interacao);
    ASSERT_EQ(interacao.mensagens.size(), 1u);
    EXPECT_EQ(interacao.mensagens[0].first, NoFiles);
    EXPECT_EQ(interacao.mensagens[0].second, "Internationalization");
    // Selecting afterwards fails without a second message. The test allows more than one end
    // request.
    EXPECT_EQ(gerenciador.selecionarIdioma("English"), nullptr);
    EXPECT_EQ(interacao.mensagens.size(), 1u) << "no second message";
    EXPECT_TRUE(interacao.exibicoes.empty());
    EXPECT_GE(interacao.pedidosEncerramento, 1);
}

TEST(GerenciadorIdiomasTest, SelectsByNameWithoutRegardToCase)
{
    PastaIdiomas pasta;
    pasta.gravarIdioma("a.idm", "Deutsch");
    pasta.gravarIdioma("b.idm", "English");
    InteracaoGravada interacao;
    GerenciadorIdiomas gerenciador(pasta.getCaminho(), interacao);
    // Display names are compared without regard to case, so "ENGLISH" finds b.idm, which is index
    // 1 in file-name order.
    lyrabook::Idioma* idioma = gerenciador.selecionarIdioma("ENGLISH");
    ASSERT_NE(idioma, nullptr);
    EXPECT_EQ(idioma, gerenciador.getIdioma());
    EXPECT_EQ(gerenciador.getTexto("geral", "texto"), "English");
    EXPECT_EQ(gerenciador.getIndiceIdiomaCarregado(), 1);
    EXPECT_TRUE(interacao.exibicoes.empty());
    // Loading the same index keeps the object; another index replaces it.
    EXPECT_EQ(gerenciador.carregarIdioma(1), idioma);
    ASSERT_NE(gerenciador.carregarIdioma(0), nullptr);
    EXPECT_EQ(gerenciador.getTexto("geral", "texto"), "Deutsch");
    // With two files, indices outside 0..1, here 2 and -1, give nullptr and leave the language at
    // index 0 loaded.
    EXPECT_EQ(gerenciador.carregarIdioma(2), nullptr);
    EXPECT_EQ(gerenciador.carregarIdioma(-1), nullptr);
    EXPECT_EQ(gerenciador.getIndiceIdiomaCarregado(), 0);
}

TEST(GerenciadorIdiomasTest, OneFileIsLoadedWithoutTheChooser)
{
    PastaIdiomas pasta;
    pasta.gravarIdioma("pt.idm", "Portugu\xC3\xAAs (Brasil)");
    InteracaoGravada interacao;
    GerenciadorIdiomas gerenciador(pasta.getCaminho(), interacao);
    // With a single file, that file is loaded even though its name does not match "English", and
    // no chooser is shown.
    ASSERT_NE(gerenciador.selecionarIdioma("English"), nullptr);
    EXPECT_EQ(gerenciador.getIdioma()->getNomeIdioma(), "Portugu\xC3\xAAs (Brasil)");
    EXPECT_TRUE(interacao.exibicoes.empty());
    EXPECT_TRUE(interacao.mensagens.empty());
    EXPECT_EQ(interacao.pedidosEncerramento, 0);
}

TEST(GerenciadorIdiomasTest, SeveralFilesWithoutTheNameLetTheUserChoose)
{
    PastaIdiomas pasta;
    pasta.gravarIdioma("a.idm", "Deutsch");
    pasta.gravarIdioma("b.idm", "Italiano");
    InteracaoGravada interacao;
    // The answer is queued before construction, and InteracaoGravada pops it when mostrarModal is
    // called.
    interacao.respostas.push_back({true, 0});
    GerenciadorIdiomas gerenciador(pasta.getCaminho(), interacao);
    ASSERT_NE(gerenciador.selecionarIdioma("English"), nullptr);
    EXPECT_EQ(gerenciador.getTexto("geral", "texto"), "Deutsch");
    ASSERT_EQ(interacao.exibicoes.size(), 1u);
    EXPECT_EQ(interacao.exibicoes[0].nomes, (std::vector<std::string>{"Deutsch", "Italiano"}));
    // Nothing is loaded yet, so the chooser opens with no preselection (-1).
    EXPECT_EQ(interacao.exibicoes[0].selecionado, -1);
    // Choosing again preselects the loaded language.
    interacao.respostas.push_back({true, 1});
    // escolherIdioma reopens the chooser with the loaded index 0 preselected. The queued answer
    // then loads Italiano.
    EXPECT_TRUE(gerenciador.escolherIdioma());
    EXPECT_EQ(interacao.exibicoes[1].selecionado, 0);
    EXPECT_EQ(gerenciador.getTexto("geral", "texto"), "Italiano");
    EXPECT_TRUE(interacao.mensagens.empty());
}

TEST(GerenciadorIdiomasTest, CancelledOrEmptyChoiceEndsWithTheMessage)
{
    struct Caso {
        const char* descricao;
        bool ok;
        int selecao;
    };
    // Each case builds its own folder, recorder and manager, so the messages and end requests of
    // one case do not count in the next.
    for (const Caso& caso : {Caso{"cancel", false, 0}, Caso{"OK with nothing selected", true, -1},
                             Caso{"OK with an index outside the list", true, 7}}) {
        PastaIdiomas pasta;
        pasta.gravarIdioma("a.idm", "Deutsch");
        pasta.gravarIdioma("b.idm", "Italiano");
        InteracaoGravada interacao;
        interacao.respostas.push_back({caso.ok, caso.selecao});
        GerenciadorIdiomas gerenciador(pasta.getCaminho(), interacao);
        // Cancel, OK with no selection and OK with an index outside the two names all end the same
        // way: no language, one NotInitialized message and exactly one end request.
        EXPECT_EQ(gerenciador.selecionarIdioma("English"), nullptr) << caso.descricao;
        EXPECT_EQ(gerenciador.getIdioma(), nullptr) << caso.descricao;
        ASSERT_EQ(interacao.mensagens.size(), 1u) << caso.descricao;
        EXPECT_EQ(interacao.mensagens[0].first, NotInitialized);
        EXPECT_EQ(interacao.mensagens[0].second, "Internationalization");
        EXPECT_EQ(interacao.pedidosEncerramento, 1) << caso.descricao;
    }
}

TEST(GerenciadorIdiomasTest, UnreadableLanguageFileRaisesToTheCaller)
{
    PastaIdiomas pasta;
    pasta.gravarIdioma("a.idm", "Deutsch");
    InteracaoGravada interacao;
    GerenciadorIdiomas gerenciador(pasta.getCaminho(), interacao);
    // The file is removed after the manager has listed it, so the selection tries to load a file
    // that is gone.
    std::filesystem::remove(pasta.getCaminho() + "a.idm");
    // The load failure is raised to the caller, not shown as a message. The manager is left with
    // no language and index -1.
    EXPECT_THROW(gerenciador.selecionarIdioma("Deutsch"), lyrabook::FileNotFoundException);
    EXPECT_EQ(gerenciador.getIdioma(), nullptr);
    EXPECT_EQ(gerenciador.getIndiceIdiomaCarregado(), -1);
}

TEST(GerenciadorIdiomasTest, ServesTheCoreAsItsTextSource)
{
    PastaIdiomas pasta;
    // This file uses LF line ends and single-byte text, yet its name must still match the UTF-8
    // name passed to selecionarIdioma.
    pasta.gravar("pt.idm", "[EspecificacaoIdioma]\nnomeIdioma=Portugu\xEAs (Brasil)\n"
                           "codAplicacao=Lyrabook\n[geral]\nerroPermissaoNegada=Permiss\xE3o negada\n");
    InteracaoGravada interacao;
    GerenciadorIdiomas gerenciador(pasta.getCaminho(), interacao);
    // Installs the manager as the source that Textos reads. Before any selection, Textos does not
    // report the Brazilian language.
    lyrabook::FonteTextosInstalada instalada(gerenciador);
    EXPECT_FALSE(lyrabook::Textos::isPortuguesBrasil());
    ASSERT_NE(gerenciador.selecionarIdioma("Portugu\xC3\xAAs (Brasil)"), nullptr);
    EXPECT_TRUE(lyrabook::Textos::isPortuguesBrasil());
    // Textos passes the request on to the selected language and yields the text in UTF-8.
    EXPECT_EQ(lyrabook::Textos::getTexto("geral", "erroPermissaoNegada"),
              "Permiss\xC3\xA3o negada");
}

TEST(GerenciadorIdiomasTest, SingletonInstallsItselfAsTheTextSource)
{
    InteracaoGravada interacao;
    GerenciadorIdiomas::instalarInteracao(&interacao);
    GerenciadorIdiomas* gerenciador = GerenciadorIdiomas::getInstancia();
    EXPECT_EQ(GerenciadorIdiomas::getInstancia(), gerenciador);
    // The test expects instalarFonte to hand back the source it replaces, which must be the
    // singleton, so getInstancia has installed itself.
    EXPECT_EQ(lyrabook::Textos::instalarFonte(nullptr), gerenciador);
    // The recorder is a local. Detaching it keeps the singleton, which outlives this test, from
    // holding a pointer to a destroyed object.
    GerenciadorIdiomas::instalarInteracao(nullptr);
}

TEST(ListaIdiomasTest, ReturnsTheSelectionOnlyWhenClosedWithOk)
{
    InteracaoGravada interacao;
    lyrabook::ListaIdiomas lista(interacao);
    const std::vector<std::string> nomes{"Deutsch", "English", "Italiano"};
    interacao.respostas.push_back({true, 2});
    // mostrarLista returns the index chosen on OK. The index passed in, here 1, is only the
    // preselection that is shown.
    EXPECT_EQ(lista.mostrarLista(nomes, 1), 2);
    EXPECT_EQ(interacao.exibicoes.back().selecionado, 1);
    interacao.respostas.push_back({false, 0});
    // Cancel gives -1 whatever was selected.
    EXPECT_EQ(lista.mostrarLista(nomes, 1), -1);
    interacao.respostas.push_back({true, 1});
    // With three names, a preselection of 5 is shown as -1, yet OK with 1 still returns 1.
    EXPECT_EQ(lista.mostrarLista(nomes, 5), 1);
    EXPECT_EQ(interacao.exibicoes.back().selecionado, -1) << "an index outside selects nothing";
    EXPECT_EQ(lista.getNomes(), nomes);
}

TEST(ListaIdiomasTest, WithoutAWindowTheChooserIsCancelled)
{
    // The default interaction has no window, so its modal answer counts as Cancel and the list
    // gives -1.
    lyrabook::InteracaoIdiomasPadrao interacao;
    lyrabook::ListaIdiomas lista(interacao);
    EXPECT_EQ(lista.mostrarLista({"Deutsch", "English"}, 0), -1);
}

}
