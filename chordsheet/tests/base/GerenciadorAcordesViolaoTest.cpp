// The guitar chord manager is a process-wide singleton that reads its base at its first use,
// so every test here needs a process of its own (ctest runs one test per process). The base
// file is made by the test and named, as the language does, relative to the program's folder.

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/vcl/Avisos.h"
#include "chordsheet/core/DException.h"
#include "chordsheet/core/Especialista.h"
#include "chordsheet/core/GerenciadorAcordesViolao.h"
#include "chordsheet/core/GerenciadorInstrumentos.h"
#include "chordsheet/core/PosicaoHarmonicaInstrumentoCordas.h"
#include "chordsheet/core/Textos.h"
#include "chordsheet/core/Utilitarios.h"
#include "chordsheet/tests/ArquivoTeste.h"
#include "chordsheet/tests/LinguaTeste.h"
#include "chordsheet/tests/base/AcordesTeste.h"

namespace {

using namespace lyrabook;
using lyrabook_teste::ArquivoTeste;
using lyrabook_teste::bytesDoRegistro;
using lyrabook_teste::Solta;

// Expected frets of the stored C shape: the first entry is -1 although its record writes Solta, so
// the stored first string comes back as -1, which notasSoadas counts as not sounded.
const std::vector<int> C_x32010 = {-1, 3, 2, 0, 1, 0};

// Each test builds its own table of texts and base file here, then installs the table with
// FonteTextosInstalada before its first use of the manager, so entries a test defines after
// construction still reach the singleton when it reads its base.
class GerenciadorAcordesViolaoTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so arquivo exists before the body reads its path.
    // The default base has three records in this order: Am7, C, G. Tests that point the parameter
    // at another file redefine it before installing the table.
    GerenciadorAcordesViolaoTest()
        : arquivo(bytesDoRegistro({"Am7", {Solta, 0, 2, 0, 1, 0}, {0, 0, 2, 0, 1, 0}}) +
                      bytesDoRegistro({"C", {Solta, 3, 2, 0, 1, 0}, {0, 3, 2, 0, 1, 0}}) +
                      bytesDoRegistro({"G", {3, 2, 0, 0, 0, 3}, {2, 1, 0, 0, 0, 3}}),
                  "acordes.dat")
    {
        // The path is stored relative to the folder of the program module, the form the manager
        // resolves. An absolute path would not exercise that resolution.
        textos.definir("parametros", "nomeArquivoBaseAcordes",
                       std::filesystem::relative(arquivo.getCaminho(), getCaminhoModulo("Lyrabook.exe"))
                           .string());
        // Messages the tests compare against: the warning for a missing base and the text
        // OutOfBoundsException carries.
        textos.definir("exception", "baseAcordesNaoEncontrada", "Chord base not found");
        textos.definir("exception", "indiceInvalido", "Invalid index");
    }

    // The first call in a process creates the manager and reads the base, so the texts must
    // already be installed at that point.
    GerenciadorAcordesViolao& gerenciador() { return *GerenciadorAcordesViolao::getInstancia(); }

    // Position of a name in the manager's list; this is the index setAcorde and
    // getBase().getAcorde take.
    int indiceDe(const std::string& nome) { return gerenciador().getNomes().indiceDe(nome); }

    // The reference cast throws std::bad_cast if the current position is not a string-instrument
    // position, which fails the test rather than reading a wrong type.
    const PosicaoHarmonicaInstrumentoCordas& posicaoAtual()
    {
        return dynamic_cast<const PosicaoHarmonicaInstrumentoCordas&>(
            *gerenciador().getPosicaoAcordeAtual());
    }

    const ColecaoPtr<PosicaoHarmonica>& posicoesDe(const std::string& nome)
    {
        return *gerenciador().getBase().getAcorde(indiceDe(nome))->getPosicoes();
    }

    // Lives for the whole test, so the base file exists whenever the manager reads it.
    ArquivoTeste arquivo;
    TabelaTextos textos = lyrabook_teste::linguaBrasileira();
    // Collects the warnings and shutdown requests the manager issues; tests count these to check
    // that a problem is reported exactly once.
    RegistroAvisos avisos;
};

// After loading, codes follow file order and nothing is selected: both the chord and position
// indexes are -1, and no warning was raised.
TEST_F(GerenciadorAcordesViolaoTest, TheBaseIsLoadedWithTheCodeOfEveryChord)
{
    FonteTextosInstalada instalada(textos);
    ASSERT_EQ(gerenciador().getNomes().getQuantidade(), 3);
    const Especialista& especialista = *Especialista::getInstancia();
    EXPECT_EQ(gerenciador().getCodigos(),
              (std::vector<CodigoAcorde>{especialista.getCodigoAcorde("Am7"),
                                         especialista.getCodigoAcorde("C"),
                                         especialista.getCodigoAcorde("G")}));
    EXPECT_EQ(gerenciador().getIndiceAcorde(), -1);
    EXPECT_EQ(gerenciador().getIndicePosicao(), -1);
    EXPECT_TRUE(avisos.getMensagens().empty());
}

TEST_F(GerenciadorAcordesViolaoTest, ANameTheBaseHoldsIsSelectedAsItStands)
{
    FonteTextosInstalada instalada(textos);
    // Selecting a stored name neither appends a chord nor generates positions: the count stays 3
    // and C keeps its single stored shape.
    ASSERT_TRUE(gerenciador().setAcordePorNome("C"));
    EXPECT_EQ(gerenciador().getIndiceAcorde(), indiceDe("C"));
    EXPECT_EQ(gerenciador().getIndicePosicao(), 0);
    EXPECT_EQ(gerenciador().getNomeAcordeAtual(), "C");
    EXPECT_EQ(posicaoAtual().getCasas(), C_x32010);
    EXPECT_EQ(gerenciador().getNomes().getQuantidade(), 3);
    EXPECT_EQ(posicoesDe("C").size(), 1) << "no positions generated for a chord that has one";
}

// Letter case and the naming of a code both lose what tells chords apart: "CM7" is a major
// seventh beside the base's minor "Cm7", "C5" names itself "C" once normalised, and the
// Brazilian names of Csus2 and Cadd9 are both "C(9)". Every chord stays what the sheet wrote.
TEST_F(GerenciadorAcordesViolaoTest, ChordsAreToldApartByCodeAndKeepTheirWrittenNames)
{
    // A base of two chords, where Cm7 is a minor seventh distinct from the major CM7 requested
    // below.
    ArquivoTeste outra(bytesDoRegistro({"Cm7", {Solta, 3, 5, 3, 4, 3}, {0, 1, 3, 1, 2, 1}}) +
                           bytesDoRegistro({"C", {Solta, 3, 2, 0, 1, 0}, {0, 3, 2, 0, 1, 0}}),
                       "outra.dat");
    textos.definir("parametros", "nomeArquivoBaseAcordes",
                   std::filesystem::relative(outra.getCaminho(), getCaminhoModulo("Lyrabook.exe")).string());
    FonteTextosInstalada instalada(textos);
    const Especialista& especialista = *Especialista::getInstancia();
    // Traced from a base of 2: CM7 is new (3); Cmin7 has Cm7's code and selects that entry (3);
    // C5, Csus2 and Cadd9 each append (4, 5, 6); C and CM7 find existing entries; C(9) parses to
    // the same code as Cadd9 and selects it, keeping the written name Cadd9.
    struct Caso {
        const char* pedido;
        const char* atual;  // the name of the chord selected
        int quantidade;     // chords in the base afterwards
    } casos[] = {
        {"CM7", "CM7", 3},   {"Cmin7", "Cm7", 3}, {"C5", "C5", 4},      {"Csus2", "Csus2", 5},
        {"Cadd9", "Cadd9", 6}, {"C", "C", 6},      {"CM7", "CM7", 6},    {"C(9)", "Cadd9", 6},
    };
    for (const Caso& caso : casos) {
        ASSERT_TRUE(gerenciador().setAcordePorNome(caso.pedido)) << caso.pedido;
        EXPECT_EQ(gerenciador().getNomeAcordeAtual(), caso.atual) << caso.pedido;
        // The code of the selection must equal the code parsed from the request, even when the
        // entry found carries another written name.
        EXPECT_EQ(gerenciador().getCodigoAcordeAtual(), especialista.getCodigoAcorde(caso.pedido))
            << caso.pedido;
        EXPECT_EQ(gerenciador().getNomes().getQuantidade(), caso.quantidade) << caso.pedido;
        // conferirPosicao returns an empty string when the position fits the chord's code; any
        // other text is its complaint.
        EXPECT_EQ(lyrabook_teste::conferirPosicao(posicaoAtual(), especialista.getCodigoAcorde(caso.pedido)),
                  "")
            << caso.pedido;
    }
    // With no chord selected, reading the current code throws instead of returning a default.
    gerenciador().limparAcordeAtual();
    EXPECT_THROW(gerenciador().getCodigoAcordeAtual(), OutOfBoundsException);
}

TEST_F(GerenciadorAcordesViolaoTest, ANameOfTheSameChordSelectsTheBaseEntry)
{
    FonteTextosInstalada instalada(textos);
    // Amin7 is matched to the stored Am7 by code, so the base keeps its three names and three
    // codes.
    ASSERT_TRUE(gerenciador().setAcordePorNome("Amin7"));
    EXPECT_EQ(gerenciador().getNomeAcordeAtual(), "Am7");
    EXPECT_EQ(gerenciador().getNomes().getQuantidade(), 3);
    EXPECT_EQ(gerenciador().getCodigos().size(), 3u);
}

TEST_F(GerenciadorAcordesViolaoTest, AMissingChordIsAddedWithGeneratedPositions)
{
    FonteTextosInstalada instalada(textos);
    // A chord missing from the base is appended at the end: index 3 after the three loaded chords.
    ASSERT_TRUE(gerenciador().setAcordePorNome("D7"));
    ASSERT_EQ(gerenciador().getNomes().getQuantidade(), 4);
    EXPECT_EQ(gerenciador().getCodigos().size(), 4u);
    EXPECT_EQ(gerenciador().getIndiceAcorde(), 3);
    EXPECT_EQ(gerenciador().getNomeAcordeAtual(), "D7");

    CodigoAcorde codigo = Especialista::getInstancia()->getCodigoAcorde("D7");
    const ColecaoPtr<PosicaoHarmonica>& posicoes = posicoesDe("D7");
    // More than one position is generated, and each must fit the D7 code.
    ASSERT_GT(posicoes.size(), 1);
    for (int i = 0; i < posicoes.size(); ++i) {
        EXPECT_EQ(lyrabook_teste::conferirPosicao(
                      dynamic_cast<const PosicaoHarmonicaInstrumentoCordas&>(*posicoes.getElement(i)),
                      codigo),
                  "")
            << i;
    }
    // The selection points at the first element of the stored list, not at a copy.
    EXPECT_EQ(&posicaoAtual(), posicoes.getElement(0));

    // Lower case d7 still resolves to the D7 added above, so no fifth entry appears.
    ASSERT_TRUE(gerenciador().setAcordePorNome("d7"));
    EXPECT_EQ(gerenciador().getNomes().getQuantidade(), 4);
    EXPECT_EQ(gerenciador().getIndiceAcorde(), 3);
}

TEST_F(GerenciadorAcordesViolaoTest, ATextThatIsNoChordChangesNothing)
{
    FonteTextosInstalada instalada(textos);
    ASSERT_TRUE(gerenciador().setAcordePorNome("G"));
    // Texts that do not parse, including the empty one, return false and leave the list, the codes
    // and the current chord G unchanged.
    for (const char* texto : {"xyz", "", "Cmajor", "H7"}) {
        EXPECT_FALSE(gerenciador().setAcordePorNome(texto)) << texto;
        EXPECT_EQ(gerenciador().getNomes().getQuantidade(), 3) << texto;
        EXPECT_EQ(gerenciador().getCodigos().size(), 3u) << texto;
        EXPECT_EQ(gerenciador().getNomeAcordeAtual(), "G") << texto;
    }
}

// With three chords, valid chord indexes are 0 to 2, plus -1 for no selection.
TEST_F(GerenciadorAcordesViolaoTest, ChordIndexesAreChecked)
{
    FonteTextosInstalada instalada(textos);
    try {
        gerenciador().setAcorde(3);
        FAIL() << "no exception";
    } catch (const OutOfBoundsException& erro) {
        // The exception carries the rejected index, the text defined under
        // exception/indiceInvalido, and a trace whose first entry names the throwing method.
        EXPECT_EQ(erro.getIndice(), 3);
        EXPECT_EQ(erro.getMensagem(), "Invalid index");
        ASSERT_FALSE(erro.getRastro().empty());
        EXPECT_NE(erro.getRastro()[0].find("GerenciadorAcordesViolao"), std::string::npos);
        EXPECT_NE(erro.getRastro()[0].find("setAcorde(int)"), std::string::npos);
    }
    EXPECT_THROW(gerenciador().setAcorde(-2), OutOfBoundsException);
    gerenciador().setAcorde(1);
    EXPECT_EQ(gerenciador().getIndiceAcorde(), 1);
    // Index -1 clears the chord but sets the position index to 0, unlike the -1 both indexes
    // report after loading.
    gerenciador().setAcorde(-1);
    EXPECT_EQ(gerenciador().getIndiceAcorde(), -1);
    EXPECT_EQ(gerenciador().getIndicePosicao(), 0);
    // The two-argument form checks both indexes: chord 3 is out of range, position -1 is rejected,
    // and 1000 lies beyond what generation yields.
    EXPECT_THROW(gerenciador().setAcorde(3, 0), OutOfBoundsException);
    EXPECT_THROW(gerenciador().setAcorde(0, -1), OutOfBoundsException);
    EXPECT_THROW(gerenciador().setAcorde(0, 1000), OutOfBoundsException);
}

TEST_F(GerenciadorAcordesViolaoTest, PositionsAreGeneratedOnlyBeyondTheStoredOnes)
{
    FonteTextosInstalada instalada(textos);
    int c = indiceDe("C");
    // Asking for position 0 of C is satisfied by the stored shape, so nothing is generated.
    gerenciador().setAcorde(c, 0);
    EXPECT_EQ(posicoesDe("C").size(), 1);

    // Asking for position 1 triggers generation; the stored shape stays first and the list grows
    // past two.
    gerenciador().setAcorde(c, 1);
    const ColecaoPtr<PosicaoHarmonica>& posicoes = posicoesDe("C");
    ASSERT_GT(posicoes.size(), 2);
    EXPECT_EQ(gerenciador().getIndicePosicao(), 1);
    EXPECT_EQ(dynamic_cast<const PosicaoHarmonicaInstrumentoCordas&>(*posicoes.getElement(0)).getCasas(),
              C_x32010);
    // The generated x32010 was already stored: it is not added again, nor anything twice.
    for (int i = 0; i < posicoes.size(); ++i) {
        for (int j = i + 1; j < posicoes.size(); ++j)
            EXPECT_FALSE(posicoes.getElement(i)->equals(*posicoes.getElement(j))) << i << " " << j;
    }
    // Asking for the last existing index adds nothing. Asking one past it throws, and that second
    // attempt still adds no position.
    int quantas = posicoes.size();
    gerenciador().setAcorde(c, quantas - 1);
    EXPECT_EQ(posicoes.size(), quantas);
    EXPECT_THROW(gerenciador().setAcorde(c, quantas), OutOfBoundsException);
    EXPECT_EQ(posicoes.size(), quantas) << "a second generation adds nothing new";
}

TEST_F(GerenciadorAcordesViolaoTest, AChordWithoutPositionsGetsThePlaceholder)
{
    FonteTextosInstalada instalada(textos);
    // Eight different notes: six strings cannot sound them all.
    ASSERT_TRUE(gerenciador().setAcordePorNome("C7(b9/#9/11/#11/13)"));
    const PosicaoHarmonicaInstrumentoCordas& atual = posicaoAtual();
    // The placeholder has every fret at -1 and every finger at 0, and it carries the chord's own
    // name.
    EXPECT_EQ(atual.getCasas(), std::vector<int>(6, -1));
    EXPECT_EQ(atual.getDedos(), std::vector<int>(6, 0));
    EXPECT_EQ(atual.getName(), gerenciador().getNomeAcordeAtual());
    EXPECT_EQ(posicoesDe(gerenciador().getNomeAcordeAtual()).size(), 1);
}

// Without its base the program goes on with generated positions: asking it to end would skip
// the question about saving the user's sheet.
TEST_F(GerenciadorAcordesViolaoTest, AMissingBaseFileIsReportedOnceAndChordsAreGenerated)
{
    // The file name resolves to no file, so loading finds nothing.
    textos.definir("parametros", "nomeArquivoBaseAcordes", "no-such-chord-base.dat");
    FonteTextosInstalada instalada(textos);
    // The base loads empty, one warning with an empty title is raised, and no shutdown is
    // requested.
    EXPECT_EQ(gerenciador().getNomes().getQuantidade(), 0);
    ASSERT_EQ(avisos.getMensagens().size(), 1u);
    EXPECT_EQ(avisos.getMensagens()[0].texto, "Chord base not found");
    EXPECT_EQ(avisos.getMensagens()[0].titulo, "");
    EXPECT_EQ(avisos.getPedidosEncerramento(), 0);
    // Chords still work, generated from the code: C becomes the only entry, and selecting it does
    // not repeat the warning.
    EXPECT_TRUE(gerenciador().setAcordePorNome("C"));
    EXPECT_EQ(gerenciador().getNomes().getQuantidade(), 1);
    EXPECT_EQ(lyrabook_teste::conferirPosicao(posicaoAtual(), Especialista::getInstancia()->getCodigoAcorde("C")),
              "");
    EXPECT_EQ(avisos.getMensagens().size(), 1u);
}

TEST_F(GerenciadorAcordesViolaoTest, ADamagedBaseKeepsItsWholeRecordsAndTheProgramGoesOn)
{
    std::string bytes = bytesDoRegistro({"C", {Solta, 3, 2, 0, 1, 0}, {0, 3, 2, 0, 1, 0}}) +
                        bytesDoRegistro({"G", {3, 2, 0, 0, 0, 3}, {2, 1, 0, 0, 0, 3}});
    // Dropping the last 4 bytes leaves G's record incomplete. C's whole record is kept and the
    // loss is reported once, without a shutdown request.
    ArquivoTeste cortada(bytes.substr(0, bytes.size() - 4), "cortada.dat");
    textos.definir("parametros", "nomeArquivoBaseAcordes",
                   std::filesystem::relative(cortada.getCaminho(), getCaminhoModulo("Lyrabook.exe")).string());
    FonteTextosInstalada instalada(textos);
    EXPECT_EQ(gerenciador().getNomes().getQuantidade(), 1);
    EXPECT_EQ(avisos.getMensagens().size(), 1u);
    EXPECT_EQ(avisos.getPedidosEncerramento(), 0);
    // G is missing from the base, yet it is still selectable: it is added with generated
    // positions.
    EXPECT_TRUE(gerenciador().setAcordePorNome("G"));
}

// A user's replaced base may hold names of the other grammar: they are left out with one
// message, where before every use of the manager raised again.
TEST_F(GerenciadorAcordesViolaoTest, UnreadableNamesOfTheBaseAreLeftOutWithOneMessage)
{
    // Xyz and H7 fail to parse, while Am7 and C keep their relative order.
    ArquivoTeste outra(bytesDoRegistro({"Am7", {Solta, 0, 2, 0, 1, 0}, {0, 0, 2, 0, 1, 0}}) +
                           bytesDoRegistro({"Xyz", {Solta, 3, 2, 0, 1, 0}, {0, 3, 2, 0, 1, 0}}) +
                           bytesDoRegistro({"C", {Solta, 3, 2, 0, 1, 0}, {0, 3, 2, 0, 1, 0}}) +
                           bytesDoRegistro({"H7", {Solta, 2, 1, 2, 0, 2}, {0, 2, 1, 3, 0, 4}}),
                       "outra.dat");
    textos.definir("parametros", "nomeArquivoBaseAcordes",
                   std::filesystem::relative(outra.getCaminho(), getCaminhoModulo("Lyrabook.exe")).string());
    // Prefix of the single warning that lists the names left out.
    textos.definir("baseAcordes", "nomesIgnorados", "Left out: ");
    FonteTextosInstalada instalada(textos);
    ASSERT_EQ(gerenciador().getNomes().getQuantidade(), 2);
    EXPECT_EQ(gerenciador().getCodigos().size(), 2u);
    EXPECT_EQ(gerenciador().getNomes().getTexto(0), "Am7");
    EXPECT_EQ(gerenciador().getNomes().getTexto(1), "C");
    ASSERT_EQ(avisos.getMensagens().size(), 1u);
    // The names come after the prefix, separated by a comma: H7 before Xyz, although the file
    // holds Xyz first.
    EXPECT_EQ(avisos.getMensagens()[0].texto, "Left out: H7, Xyz");
    EXPECT_TRUE(gerenciador().setAcordePorNome("C"));
    EXPECT_EQ(posicaoAtual().getCasas(), C_x32010);
    EXPECT_EQ(avisos.getMensagens().size(), 1u);
}

TEST_F(GerenciadorAcordesViolaoTest, AnotherInstrumentGetsAChordOfItsOwn)
{
    FonteTextosInstalada instalada(textos);
    // The manager is created, and its guitar base read, before the instrument changes.
    gerenciador();
    // Instrument 1 has four strings, as the size checks below show. Its chords are built apart
    // from the base and read through getAcordeComposto.
    GerenciadorInstrumentos::getInstancia()->selecionarInstrumento(1);
    ASSERT_TRUE(gerenciador().setAcordePorNome("C"));
    const PosicaoHarmonicaInstrumentoCordas& atual = posicaoAtual();
    EXPECT_EQ(atual.getCasas().size(), 4u);
    const AcordeComposto& composto = gerenciador().getAcordeComposto();
    EXPECT_EQ(composto.getName(), "C");
    const ColecaoPtr<PosicaoHarmonica>& posicoes = *composto.getPosicoes();
    ASSERT_GT(posicoes.size(), 0);
    CodigoAcorde codigo = Especialista::getInstancia()->getCodigoAcorde("C");
    for (int i = 0; i < posicoes.size(); ++i) {
        EXPECT_EQ(lyrabook_teste::conferirPosicao(
                      dynamic_cast<const PosicaoHarmonicaInstrumentoCordas&>(*posicoes.getElement(i)),
                      codigo, {50, 55, 59, 64}),
                  "");
        // Position ids rise strictly along the list.
        if (i > 0) {
            EXPECT_LT(posicoes.getElement(i - 1)->getIdPosicao(), posicoes.getElement(i)->getIdPosicao());
        }
    }
    // The base's C still holds only its one stored guitar shape.
    EXPECT_EQ(posicoesDe("C").size(), 1) << "the guitar's chord is untouched";

    // A chord new to the base is still added to the name list (4 entries) while its shapes are
    // built for the current instrument.
    ASSERT_TRUE(gerenciador().setAcordePorNome("E7"));
    EXPECT_EQ(gerenciador().getNomes().getQuantidade(), 4);
    EXPECT_EQ(gerenciador().getAcordeComposto().getName(), "E7");
    EXPECT_EQ(posicaoAtual().getCasas().size(), 4u);
}

// The notes the position sounds, as pitch classes (C = 0), from its frets and the tuning.
std::set<int> notasSoadas(const PosicaoHarmonica& posicao, const std::vector<int>& afinacao)
{
    // The position is cast to a string-instrument position and its frets copied; afinacao must
    // have an entry for each string. A negative fret means a string that is not sounded. For
    // example, tuning 40 with fret 3 gives 43 % 12 = 7.
    const std::vector<int> casas = dynamic_cast<const PosicaoHarmonicaInstrumentoCordas&>(posicao).getCasas();
    std::set<int> notas;
    for (std::size_t corda = 0; corda < casas.size(); ++corda) {
        if (casas[corda] >= 0)
            notas.insert((afinacao[corda] + casas[corda]) % 12);
    }
    return notas;
}

// What a diagram shows: the first position of the chord's list that sounds its third and altered
// fifth, else the first. A stored chord keeps its stored shapes (none generated); a chord
// without a third, or whose list has no such position, keeps position 0.
TEST_F(GerenciadorAcordesViolaoTest, TheShownPositionIsTheFirstThatSoundsTheThirdAndAlteredFifth)
{
    // Two records under the same name become two stored positions of one A7. The first has no fret
    // 2 on the fifth string; the second has one.
    ArquivoTeste outra(bytesDoRegistro({"A7", {Solta, 0, 2, 0, Solta, 0}, {6, 0, 2, 0, 6, 0}}) +  // A E G E
                           bytesDoRegistro({"A7", {Solta, 0, 2, 0, 2, 0}, {6, 0, 2, 0, 3, 0}}) +
                           bytesDoRegistro({"C", {Solta, 3, 2, 0, 1, 0}, {0, 3, 2, 0, 1, 0}}),
                       "outra.dat");
    textos.definir("parametros", "nomeArquivoBaseAcordes",
                   std::filesystem::relative(outra.getCaminho(), getCaminhoModulo("Lyrabook.exe")).string());
    FonteTextosInstalada instalada(textos);
    // Guitar tuning from the test helpers, used to work out which notes each shape sounds.
    const std::vector<int>& afinacao = lyrabook_teste::AfinacaoViolao;
    // Pitch classes with C = 0: A7's third C# is 1, C's third E is 4; C#7(#5) needs F and A, that
    // is 5 and 9; Gm7(b5/9) needs 10 and 1.
    const struct {
        const char* acorde;
        std::set<int> notas;  // pitch classes that must sound
        bool naLista;         // whether a position of the list sounds them
    } casos[] = {
        {"A7", {1}, true},          {"C", {4}, true},           {"E7(#9)", {8}, true},
        {"C#7(#5)", {5, 9}, true},  {"C5", {}, true},           {"Gm7(b5/9)", {10, 1}, false},
    };
    for (const auto& caso : casos) {
        ASSERT_TRUE(gerenciador().setAcordePorNome(caso.acorde)) << caso.acorde;
        // Choosing a position is a separate call; setAcordePorNome alone leaves position 0
        // selected.
        gerenciador().selecionarPosicaoQueSoaAcorde();
        const int escolhida = gerenciador().getIndicePosicao();
        const ColecaoPtr<PosicaoHarmonica>& posicoes = posicoesDe(gerenciador().getNomeAcordeAtual());
        EXPECT_EQ(gerenciador().getPosicaoAcordeAtual(), posicoes.getElement(escolhida)) << caso.acorde;
        for (int i = 0; i <= escolhida; ++i) {
            std::set<int> soadas = notasSoadas(*posicoes.getElement(i), afinacao);
            // std::includes needs both ranges sorted, which std::set gives. With an empty note
            // set, as for C5, it is always true, so position 0 must be the one chosen.
            bool todas = std::includes(soadas.begin(), soadas.end(), caso.notas.begin(), caso.notas.end());
            // Every position before the chosen one must lack some required note. When naLista is
            // false, the chosen position 0 lacks one too.
            EXPECT_EQ(todas, caso.naLista && i == escolhida) << caso.acorde << ", position " << i;
        }
        if (!caso.naLista) {
            EXPECT_EQ(escolhida, 0) << caso.acorde;
        }
    }
    // Selection never generates extra shapes for a stored chord.
    EXPECT_EQ(posicoesDe("A7").size(), 2) << "the stored shapes are kept as they are";
    // The last case, Gm7(b5/9), found no fitting position and kept 0.
    EXPECT_EQ(gerenciador().getIndicePosicao(), 0);
    gerenciador().setAcordePorNome("A7");
    gerenciador().selecionarPosicaoQueSoaAcorde();
    // For A7 the first stored shape lacks C#, so the second one is chosen.
    EXPECT_EQ(gerenciador().getIndicePosicao(), 1);
    gerenciador().limparAcordeAtual();
    // With no chord selected, choosing a position throws.
    EXPECT_THROW(gerenciador().selecionarPosicaoQueSoaAcorde(), OutOfBoundsException);
}

// On another instrument the choice is made in the chord built for it, on its tuning, and holds
// when the position is asked for, also for the first chord after the change of instrument.
TEST_F(GerenciadorAcordesViolaoTest, AnotherInstrumentShowsThePositionThatSoundsTheChordOnItsTuning)
{
    // Named, as the language names it: the chord is built again for an instrument of another name.
    textos.definir("geral", "cavaquinhoPadrao", "Cavaquinho");
    FonteTextosInstalada instalada(textos);
    gerenciador();
    GerenciadorInstrumentos::getInstancia()->selecionarInstrumento(1);
    // A copy of the current instrument's tuning, taken after the switch, so notes are worked out
    // on its strings.
    const std::vector<int> afinacao =
        GerenciadorInstrumentos::getInstancia()->getInstrumentoAtual()->getAfinacao();
    const struct {
        const char* acorde;
        std::set<int> notas;
        bool naLista;
    } casos[] = {{"E7(#9)", {8}, true}, {"Am7(9)", {0}, true}, {"C#7(#5)", {5, 9}, false}};
    for (const auto& caso : casos) {
        ASSERT_TRUE(gerenciador().setAcordePorNome(caso.acorde)) << caso.acorde;
        gerenciador().selecionarPosicaoQueSoaAcorde();
        const PosicaoHarmonica* atual = gerenciador().getPosicaoAcordeAtual();
        const ColecaoPtr<PosicaoHarmonica>& posicoes = *gerenciador().getAcordeComposto().getPosicoes();
        int escolhida = gerenciador().getIndicePosicao();
        EXPECT_EQ(atual, posicoes.getElement(escolhida)) << caso.acorde;
        // All positions are visited, but only those up to the chosen one are checked. Positions
        // after it may or may not sound the notes.
        for (int i = 0; i < posicoes.size(); ++i) {
            std::set<int> soadas = notasSoadas(*posicoes.getElement(i), afinacao);
            bool todas = std::includes(soadas.begin(), soadas.end(), caso.notas.begin(), caso.notas.end());
            if (i < escolhida || !caso.naLista) {
                EXPECT_FALSE(todas) << caso.acorde << ", position " << i;
            } else if (i == escolhida) {
                EXPECT_TRUE(todas) << caso.acorde;
            }
        }
        if (!caso.naLista) {
            EXPECT_EQ(escolhida, 0) << caso.acorde;
        }
    }
}

}
