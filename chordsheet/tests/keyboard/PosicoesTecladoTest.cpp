// Voicings of keyboard chords, their fingering, and the keyboard positions and chords built
// from them.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chordsheet/core/AcordeTeclado.h"
#include "chordsheet/core/DException.h"
#include "chordsheet/core/Especialista.h"
#include "chordsheet/core/GeradorAcordesTeclado.h"
#include "platform/vcl/Avisos.h"
#include "chordsheet/core/PosicaoHarmonicaTeclado.h"
#include "chordsheet/core/Textos.h"

namespace {

using namespace lyrabook;
using Teclas = std::vector<int>;

// Every test goes through this one shared generator instance.
GeradorAcordesTeclado& gerador() { return *GeradorAcordesTeclado::getInstancia(); }

// The keys a position plays, lowest first.
Teclas tocadas(const PosicaoHarmonicaTeclado& posicao)
{
    // Keys are stored by finger, 0 to 4, with -1 for an unused finger. Those are dropped, and
    // sorting turns the by-finger order, which runs high to low (for example 16, 12, 7), into
    // ascending keys.
    Teclas teclas;
    for (int dedo = 0; dedo < 5; ++dedo) {
        if (posicao.getTecla(dedo) >= 0)
            teclas.push_back(posicao.getTecla(dedo));
    }
    std::sort(teclas.begin(), teclas.end());
    return teclas;
}

// Keeps the generator's order of positions, so the comparison checks that order as well as the
// keys.
std::vector<Teclas> posicoesDe(const std::string& nome)
{
    std::vector<Teclas> resultado;
    auto acorde = gerador().gerarAcordeTeclado(nome);
    for (int i = 0; i < acorde->getPosicoes().tamanho(); ++i)
        resultado.push_back(tocadas(acorde->getPosicoes().getElemento(i)));
    return resultado;
}

// Marks each listed key with 1 in teclas and leaves dedos as constructed; keys up to 24 are used
// below.
PosicaoHarmonicaGerador voicing(const Teclas& teclas)
{
    PosicaoHarmonicaGerador posicao;
    for (int tecla : teclas)
        posicao.teclas[tecla] = 1;
    return posicao;
}

TEST(PosicoesTecladoTest, VoicesCommonChordsOverEachChordNoteNearestTheCentreFirst)
{
    // With the distance used in the ordering test, the sum of each key's distance from 12, C's
    // voicings score 5+0+4=9, 8+5+0=13 and 12+8+5=25, matching the listed order.
    struct Caso {
        const char* nome;
        std::vector<Teclas> esperadas;
    } casos[] = {
        {"C", {{7, 12, 16}, {4, 7, 12}, {0, 4, 7}}},
        {"Am", {{9, 12, 16}, {4, 9, 12}, {0, 4, 9}}},
        {"Cm", {{7, 12, 15}, {3, 7, 12}, {0, 3, 7}}},
        {"C7", {{7, 10, 12, 16}, {10, 12, 16, 19}, {4, 7, 10, 12}, {0, 4, 7, 10}}},
        {"Cm7", {{7, 10, 12, 15}, {10, 12, 15, 19}, {3, 7, 10, 12}, {0, 3, 7, 10}}},
        {"C7M", {{7, 11, 12, 16}, {11, 12, 16, 19}, {4, 7, 11, 12}, {0, 4, 7, 11}}},
        {"Cdim", {{6, 9, 12, 15}, {3, 6, 9, 12}, {0, 3, 6, 9}}},
        {"Caug", {{8, 12, 16}, {4, 8, 12}, {0, 4, 8}}},
        // A chord without a third gets no inversion over one.
        {"Csus4", {{7, 12, 17}, {0, 5, 7}}},
        {"Csus2", {{7, 12, 14}, {0, 2, 7}}},
        {"C5", {{7, 12}, {0, 7}}},
        {"C7sus4", {{7, 10, 12, 17}, {10, 12, 17, 19}, {0, 5, 7, 10}}},
        // No seventh: three inversions only.
        {"C6", {{7, 9, 12, 16}, {4, 7, 9, 12}, {0, 4, 7, 9}}},
        {"Cadd9", {{7, 12, 14, 16}, {4, 7, 12, 14}, {0, 2, 4, 7}}},
        {"C/E", {{4, 7, 12}}},
        {"C/G", {{7, 12, 16}}},
        // A bass outside the chord is added below it.
        {"C/D", {{2, 4, 7, 12}}},
        // An added fourth pushes the third out, here the bass itself; the suspended one has
        // none to push.
        {"Cadd4/E", {{5, 7, 12}}},
        {"C4/E", {{4, 5, 7, 12}}},
        {"C4", {{7, 12, 17}, {0, 5, 7}}},
        // Seven notes: the third and then the fifth give way to leave five, even over the
        // third or the fifth in the bass.
        {"C7(9)(11)(13)", {{9, 10, 12, 14, 17}, {5, 9, 10, 12, 14}, {10, 12, 14, 17, 21},
                           {0, 2, 5, 9, 10}}},
    };
    // The whole list is compared, so a missing, extra or reordered voicing fails the case.
    for (const Caso& caso : casos)
        EXPECT_EQ(posicoesDe(caso.nome), caso.esperadas) << caso.nome;
}

TEST(PosicoesTecladoTest, FingersFallAsKeysRiseAtTheLowestCost)
{
    struct Caso {
        const char* nome;
        std::vector<int> teclas; // of the first position, by finger 0-4
        int custo;
    } casos[] = {
        {"C", {16, 12, -1, -1, 7}, 8},
        {"Am", {16, -1, 12, -1, 9}, 0},
        {"C7", {16, 12, -1, 10, 7}, 8},
        {"C/E", {12, -1, 7, -1, 4}, 8},
    };
    for (const Caso& caso : casos) {
        auto acorde = gerador().gerarAcordeTeclado(caso.nome);
        EXPECT_EQ(acorde->getPosicoes().getElemento(0).getTeclas(), caso.teclas) << caso.nome;
        ColecaoPosicaoHarmonicaGerador voicings =
            gerador().gerarInversoes(gerador().getTipoAcorde(caso.nome));
        EXPECT_EQ(gerador().getCustoDedilhado(voicings.getElemento(0)), caso.custo) << caso.nome;
    }
    // The root position of C fits the hand exactly.
    auto c = gerador().gerarAcordeTeclado("C");
    // The third position of C puts fingers 0, 2 and 4 on keys 7, 4 and 0.
    EXPECT_EQ(c->getPosicoes().getElemento(2).getTeclas(), (std::vector<int>{7, -1, 4, -1, 0}));
}

TEST(PosicoesTecladoTest, CostWeighsTheThumbLess)
{
    // G-C-E with fingers 4, 1, 0: |3 - 3| x 10 + |2 - 1| x 8.
    PosicaoHarmonicaGerador posicao = voicing({7, 12, 16});
    // dedos is indexed by key, and each marked key gets its finger number.
    posicao.dedos[7] = 4;
    posicao.dedos[12] = 1;
    posicao.dedos[16] = 0;
    EXPECT_EQ(gerador().getCustoDedilhado(posicao), 8);
    // Fingers 4, 2 and 1 leave the thumb out, so the second term is weighed 10 instead of 8, and
    // the first becomes 1 x 10: 10 + 10 = 20.
    posicao.dedos[12] = 2;
    posicao.dedos[16] = 1; // |3 - 2| x 10 + |2 - 1| x 10
    EXPECT_EQ(gerador().getCustoDedilhado(posicao), 20);
}

TEST(PosicoesTecladoTest, AmongEqualCostsTheFirstCandidateWins)
{
    // Two neighbouring white keys fit every pair of neighbouring fingers at cost 0: the first
    // candidate, fingers 4 and 3, stays.
    PosicaoHarmonicaGerador posicao = voicing({0, 2});
    gerador().escolherDedilhado(posicao);
    // The lower key gets the higher finger number, as fingers fall while keys rise.
    EXPECT_EQ(posicao.dedos[0], 4);
    EXPECT_EQ(posicao.dedos[2], 3);
    // Keys that are not marked, including 24 at the top, are left at SemDedo.
    for (int tecla : {1, 3, 24})
        EXPECT_EQ(posicao.dedos[tecla], PosicaoHarmonicaGerador::SemDedo);
}

TEST(PosicoesTecladoTest, FiveKeysTakeAllFingers)
{
    PosicaoHarmonicaGerador posicao = voicing({0, 2, 4, 5, 7});
    gerador().escolherDedilhado(posicao);
    EXPECT_EQ(gerador().getCustoDedilhado(posicao), 0);
    ColecaoPosicaoHarmonicaGerador colecao;
    colecao.adicionar(posicao);
    ColecaoPosicaoHarmonicaTeclado posicoes = gerador().converterPosicoes(colecao);
    // Keys are listed by finger, so the thumb, finger 0, holds the highest key, 7, and finger 4
    // holds 0.
    EXPECT_EQ(posicoes.getElemento(0).getTeclas(), (std::vector<int>{7, 5, 4, 2, 0}));
}

TEST(PosicoesTecladoTest, VoicingsOrderByDistanceFromTheCentreKeepingTies)
{
    ColecaoPosicaoHarmonicaGerador colecao;
    colecao.adicionar(voicing({8, 12}));  // distance 4
    colecao.adicionar(voicing({10, 14})); // distance 4
    colecao.adicionar(voicing({0, 24}));  // distance 24
    colecao.adicionar(voicing({12}));     // distance 0
    // The two voicings at distance 4 keep the order they were added in.
    colecao.ordenar();
    gerador().escolherDedilhados(colecao);
    ColecaoPosicaoHarmonicaTeclado posicoes = gerador().converterPosicoes(colecao);
    ASSERT_EQ(posicoes.tamanho(), 4);
    // The id is a bit set with bit k for key k; for example keys 8 and 12 give 256 + 4096 = 4352.
    EXPECT_EQ(posicoes.getElemento(0).getIdPosicao(), 1 << 12);
    EXPECT_EQ(posicoes.getElemento(1).getIdPosicao(), (1 << 8) | (1 << 12));
    EXPECT_EQ(posicoes.getElemento(2).getIdPosicao(), (1 << 10) | (1 << 14));
    EXPECT_EQ(posicoes.getElemento(3).getIdPosicao(), 1 | (1 << 24));
}

TEST(PosicoesTecladoTest, SixKeysFailTheWholeChord)
{
    // Six notes remain after the fifth gives way.
    for (const char* nome : {"C7M(9)(#11)(13)", "C7M(b9)(#9)(11)(13)"}) {
        try {
            gerador().gerarAcordeTeclado(nome);
            ADD_FAILURE() << nome << " was accepted";
        } catch (const FormatoInvalidoException& e) {
            // The generator's exception carries no text of its own, and a name that generates
            // without throwing is reported through ADD_FAILURE.
            EXPECT_EQ(e.getMensagem(), "") << nome;
        }
    }
}

TEST(PosicoesTecladoTest, KeyboardPositionHoldsKeysByFingerAndTheirBitSet)
{
    // A default position has all five fingers at -1, id 0, no name and code 0.
    PosicaoHarmonicaTeclado vazia;
    EXPECT_EQ(vazia.getTeclas(), (std::vector<int>(5, -1)));
    EXPECT_EQ(vazia.getIdPosicao(), 0);
    EXPECT_EQ(vazia.getName(), "");
    EXPECT_EQ(vazia.getCodigo(), 0u);

    PosicaoHarmonicaTeclado posicao({16, 12, -1, -1, 7});
    // 128 + 4096 + 65536 = 69760.
    EXPECT_EQ(posicao.getIdPosicao(), 69760); // bits 7, 12 and 16
    EXPECT_EQ(posicao.getTecla(0), 16);
    EXPECT_EQ(posicao.getTecla(4), 7);
    // Finger 5 is outside the five fingers and gives -1 instead of throwing.
    EXPECT_EQ(posicao.getTecla(5), -1);
    EXPECT_EQ(PosicaoHarmonicaTeclado::calcularIdPosicao({24, 0, -1, -1, -1}), (1 << 24) | 1);

    posicao.setNome("C");
    // clone hands back a new object that unique_ptr owns; it carries the name and keys.
    std::unique_ptr<PosicaoHarmonicaTeclado> copia(posicao.clone());
    EXPECT_EQ(copia->getName(), "C");
    EXPECT_EQ(copia->getTeclas(), posicao.getTeclas());
    EXPECT_EQ(copia->getIdPosicao(), 69760);
    PosicaoHarmonicaTeclado atribuida;
    atribuida = posicao;
    EXPECT_EQ(atribuida.getTeclas(), posicao.getTeclas());
    EXPECT_EQ(atribuida.getName(), "C");
}

TEST(PosicoesTecladoTest, KeyboardPositionsOrderByIdAndAllCountAsEqual)
{
    PosicaoHarmonicaTeclado baixa({0, -1, -1, -1, -1});
    PosicaoHarmonicaTeclado alta({24, -1, -1, -1, -1});
    // Ordering follows the id: 1 against 1 << 24.
    EXPECT_TRUE(baixa < alta);
    EXPECT_FALSE(alta < baixa);
    EXPECT_FALSE(baixa < Acorde("C"));
    // Equality holds despite different keys, so any two positions compare equal.
    EXPECT_TRUE(baixa == alta);
    EXPECT_FALSE(baixa != alta);
}

TEST(PosicoesTecladoTest, CollectionCopiesItsPositions)
{
    ColecaoPosicaoHarmonicaTeclado colecao;
    PosicaoHarmonicaTeclado posicao({4, -1, -1, -1, -1});
    colecao.adicionar(posicao);
    // The copy is deep: renaming its element leaves the original's name untouched.
    ColecaoPosicaoHarmonicaTeclado copia = colecao;
    copia.getElemento(0).setNome("E");
    EXPECT_EQ(colecao.getElemento(0).getName(), "");
    EXPECT_EQ(copia.tamanho(), 1);
    // Both one past the end and -1 throw.
    EXPECT_THROW(colecao.getElemento(1), OutOfBoundsException);
    EXPECT_THROW(colecao.getElemento(-1), OutOfBoundsException);
}

TEST(AcordeTecladoTest, TakesTheExpertsCodeOfItsName)
{
    RegistroAvisos mensagens;
    ColecaoPosicaoHarmonicaTeclado posicoes;
    posicoes.adicionar(PosicaoHarmonicaTeclado({16, 12, -1, -1, 7}));
    // The constructor asks Especialista for the code of the name it receives.
    AcordeTeclado acorde("C7", posicoes);
    EXPECT_EQ(acorde.getCodigo(), Especialista::getInstancia()->getCodigoAcorde("C7"));
    EXPECT_EQ(acorde.getNome(), "C7");
    EXPECT_EQ(acorde.getPosicoes().tamanho(), 1);
    EXPECT_TRUE(mensagens.getMensagens().empty());

    // setNome changes only the name; the code stays that of C7.
    acorde.setNome("Bb7");
    EXPECT_EQ(acorde.getNome(), "Bb7");
    EXPECT_EQ(acorde.getCodigo(), Especialista::getInstancia()->getCodigoAcorde("C7"));
    // Equality holds despite a different name and no positions, so neither takes part here.
    EXPECT_TRUE(acorde == AcordeTeclado("C7", ColecaoPosicaoHarmonicaTeclado()));
    EXPECT_TRUE(acorde != AcordeTeclado("C", ColecaoPosicaoHarmonicaTeclado()));
}

TEST(AcordeTecladoTest, NameTheExpertRejectsIsReportedAndKeepsCodeZero)
{
    // These texts supply the warning's message and title checked below.
    TabelaTextos textos;
    textos.definir("exp", "msgExpFormatoInvalido", "Invalid chord name");
    textos.definir("geral", "nomeAplicacao", "Lyrabook");
    FonteTextosInstalada instalada(textos);
    RegistroAvisos mensagens;

    ColecaoPosicaoHarmonicaTeclado posicoes;
    posicoes.adicionar(PosicaoHarmonicaTeclado({9, -1, -1, -1, -1}));
    // An unreadable name does not throw: the code stays 0, the positions are kept and one warning
    // is raised.
    AcordeTeclado acorde("Hx", posicoes);
    EXPECT_EQ(acorde.getCodigo(), 0u);
    EXPECT_EQ(acorde.getPosicoes().tamanho(), 1);
    ASSERT_EQ(mensagens.getMensagens().size(), 1u);
    EXPECT_EQ(mensagens.getMensagens()[0].texto, "Invalid chord name");
    EXPECT_EQ(mensagens.getMensagens()[0].titulo, "Lyrabook");
}

}
