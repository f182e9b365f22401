// The guitar chord base: its file read record by record, damaged files, the name list and the
// base's own operations, and the shipped base files.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chordsheet/core/AcordeComposto.h"
#include "platform/vcl/Avisos.h"
#include "chordsheet/core/BaseAcordesViolao.h"
#include "chordsheet/core/DException.h"
#include "chordsheet/core/Especialista.h"
#include "chordsheet/core/PosicaoHarmonicaInstrumentoCordas.h"
#include "chordsheet/core/Textos.h"
#include "chordsheet/tests/ArquivoTeste.h"
#include "chordsheet/tests/LinguaTeste.h"
#include "chordsheet/tests/base/AcordesTeste.h"

namespace {

using namespace lyrabook;
using lyrabook_teste::ArquivoTeste;
using lyrabook_teste::bytesDoRegistro;
using lyrabook_teste::Solta;

// Returns position indice of chord acorde, cast to the string-instrument type; the reference
// dynamic_cast throws std::bad_cast if the stored position is of another kind.
const PosicaoHarmonicaInstrumentoCordas& posicao(const BaseAcordes& base, int acorde, int indice)
{
    return dynamic_cast<const PosicaoHarmonicaInstrumentoCordas&>(
        *base.getAcorde(acorde)->getPosicoes()->getElement(indice));
}

// Copies the base's name list in order, so a test can compare the whole list in one expectation.
std::vector<std::string> nomes(const BaseAcordes& base)
{
    std::vector<std::string> resultado;
    for (int i = 0; i < base.getNomes().getQuantidade(); ++i)
        resultado.push_back(base.getNomes().getTexto(i));
    return resultado;
}

// Default frets and fingers are the shape the tests load as Am: string 0 not played, and each
// fretted string has a finger.
RegistroBaseAcordes registro(const std::string& nome, std::array<int, 6> casas = {Solta, 0, 2, 2, 1, 0},
                             std::array<int, 6> dedos = {0, 0, 2, 3, 1, 0})
{
    return {nome, casas, dedos};
}

// Member order matters: textos is built before instalada, which is constructed from it. avisos
// records the messages the base shows, and later tests read it.
class BaseAcordesTest : public ::testing::Test {
protected:
    BaseAcordesTest()
    {
        // These three texts are the ones the assertions compare: the not-found prefix, the
        // unreadable-base message and the window title.
        textos.definir("exception", "baseAcordesNaoEncontrada", "Chord base not found:");
        textos.definir("baseAcordes", "erroAbrirBaseAcordes", "The chord base cannot be read.");
        textos.definir("geral", "tituloAplicacao", "Lyrabook");
    }

    // Loads the bytes as a chord base file.
    void carregar(const std::string& bytes)
    {
        // The fixture holds the file object, so it stays alive after carregar returns; a second
        // call replaces it.
        arquivo = std::make_unique<ArquivoTeste>(bytes, "acordes.dat");
        base.carregarBase(arquivo->getCaminho());
    }

    TabelaTextos textos = lyrabook_teste::linguaBrasileira();
    FonteTextosInstalada instalada{textos};
    RegistroAvisos avisos;
    std::unique_ptr<ArquivoTeste> arquivo;
    BaseAcordesViolao base;
};

// Traced through the comment's layout: frets 0x05, 0x22, 0x71 give 5,0,2,2,1,7. Fingers 0x06 →
// 6,0; 0x1A → 2,3; 0xF1 (bits 0-5 = 110001) → 1,6. Finger 6 turns frets 5 and 7 into -1.
TEST_F(BaseAcordesTest, RecordFieldsAreReadByteByByte)
{
    // Two ignored bytes, length, name, an unused byte, frets (two strings a byte, low nibble
    // first) and fingers (three bits a string; bits 6-7 ignored). Strings 0 and 5 carry finger 6
    // and non-zero fret bits: they are not played.
    const unsigned char bytes[] = {0xAA, 0x55, 2,    'A',  'm',  0x99,
                                   0x05, 0x22, 0x71, 0x06, 0x1A, 0xF1};
    // sizeof gives all 12 bytes, so the string keeps the values that are not printable.
    carregar(std::string(reinterpret_cast<const char*>(bytes), sizeof bytes));
    ASSERT_EQ(nomes(base), std::vector<std::string>{"Am"});
    ASSERT_EQ(base.getAcorde(0)->getPosicoes()->size(), 1);
    EXPECT_EQ(base.getAcorde(0)->getName(), "Am");
    EXPECT_EQ(base.getAcorde(0)->getCodigo(), 0u);
    EXPECT_EQ(posicao(base, 0, 0).getCasas(), (std::vector<int>{-1, 0, 2, 2, 1, -1}));
    EXPECT_EQ(posicao(base, 0, 0).getDedos(), (std::vector<int>{6, 0, 2, 3, 1, 6}));
    EXPECT_EQ(posicao(base, 0, 0).getName(), "Am");
    // A file that ends right after a whole record is read without a message.
    EXPECT_TRUE(avisos.getMensagens().empty());
}

TEST_F(BaseAcordesTest, RecordsOfOneNameGatherInOneChordWhateverTheirCase)
{
    // Am and am share a name apart from case. The empty name is a valid record of its own.
    carregar(bytesDoRegistro(registro("Am", {Solta, 0, 2, 2, 1, 0}, {0, 0, 2, 3, 1, 0})) +
             bytesDoRegistro(registro("C", {Solta, 3, 2, 0, 1, 0}, {0, 3, 2, 0, 1, 0})) +
             bytesDoRegistro(registro("am", {5, 7, 7, 5, 5, 5}, {1, 3, 4, 1, 1, 1})) +
             bytesDoRegistro(registro("", {0, 2, 2, 1, 0, 0}, {0, 2, 3, 1, 0, 0})));
    // The two case variants became one chord. The empty name sorts first.
    ASSERT_EQ(nomes(base), (std::vector<std::string>{"", "Am", "C"}));
    EXPECT_EQ(base.getAcorde(0)->getName(), "");
    ASSERT_EQ(base.getAcorde(1)->getPosicoes()->size(), 2);
    EXPECT_EQ(posicao(base, 1, 0).getCasas(), (std::vector<int>{-1, 0, 2, 2, 1, 0}));
    EXPECT_EQ(posicao(base, 1, 1).getCasas(), (std::vector<int>{5, 7, 7, 5, 5, 5}));
    // A position keeps its own record's spelling, even though the chord is named after the first
    // record read.
    EXPECT_EQ(posicao(base, 1, 1).getName(), "am");
    ASSERT_EQ(base.getAcorde(2)->getPosicoes()->size(), 1);
    EXPECT_EQ(posicao(base, 2, 0).getCasas(), (std::vector<int>{-1, 3, 2, 0, 1, 0}));
}

TEST_F(BaseAcordesTest, ChordsAndNamesAreSortedTogetherInChordNameOrder)
{
    std::string bytes;
    // Eight names in scrambled order with the same default shape, so only the names decide the
    // order.
    for (const char* nome : {"C", "A#", "Ab", "Am", "A", "A7", "Bb", "B"})
        bytes += bytesDoRegistro(registro(nome));
    carregar(bytes);
    // This is not byte order: bytes would put A# before A7 and Am. Here every plain-letter name
    // comes first, then sharp, then flat.
    EXPECT_EQ(nomes(base), (std::vector<std::string>{"A", "A7", "Am", "A#", "Ab", "B", "Bb", "C"}));
    // Chords and names stay index-aligned after sorting, so an index found in getNomes addresses
    // getAcorde.
    for (int i = 0; i < base.getQuantidade(); ++i)
        EXPECT_EQ(base.getAcorde(i)->getName(), base.getNomes().getTexto(i));
}

TEST_F(BaseAcordesTest, WriterAndReaderAgreeOnEveryField)
{
    // The records cover a non-ASCII name, muted strings at both ends, frets up to 15 and a 30-byte
    // name, the longest allowed.
    const std::vector<RegistroBaseAcordes> registros = {
        registro("C\xC2\xBA", {Solta, 3, 4, 2, 4, Solta}, {0, 2, 3, 1, 4, 0}),
        registro("F#m7(b5)", {2, Solta, 2, 2, 1, Solta}, {2, 0, 3, 4, 1, 0}),
        registro("G", {3, 2, 0, 0, 0, 3}, {2, 1, 0, 0, 0, 3}),
        registro("Bb7M", {Solta, 13, 15, 14, 15, 13}, {0, 1, 3, 2, 4, 1}),
        registro(std::string(30, 'x'), {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}),
    };
    // Created empty, so the writer has a path to replace.
    ArquivoTeste arquivoBase("", "acordes.dat");
    ASSERT_TRUE(gravarBaseAcordes(arquivoBase.getCaminho(), registros));

    std::ifstream lido(arquivoBase.getCaminho(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(lido)), std::istreambuf_iterator<char>());
    // The name goes out in Windows-1252: "Cº" is two bytes, the second 0xBA.
    ASSERT_GE(bytes.size(), 5u);
    EXPECT_EQ(bytes[2], 2);
    EXPECT_EQ(static_cast<unsigned char>(bytes[4]), 0xBA);

    base.carregarBase(arquivoBase.getCaminho());
    ASSERT_EQ(base.getQuantidade(), static_cast<int>(registros.size()));
    for (const RegistroBaseAcordes& esperado : registros) {
        // The base sorts its chords, so each record is found by name rather than by its place in
        // the vector.
        int indice = base.getNomes().indiceDe(esperado.nome);
        ASSERT_GE(indice, 0) << esperado.nome;
        const PosicaoHarmonicaInstrumentoCordas& lida = posicao(base, indice, 0);
        std::vector<int> casas(esperado.casas.begin(), esperado.casas.end());
        std::vector<int> dedos(esperado.dedos.begin(), esperado.dedos.end());
        // A muted string reads back with finger 6, whatever finger was written.
        for (std::size_t corda = 0; corda < 6; ++corda) {
            if (casas[corda] < 0)
                dedos[corda] = 6;
        }
        EXPECT_EQ(lida.getCasas(), casas) << esperado.nome;
        EXPECT_EQ(lida.getDedos(), dedos) << esperado.nome;
    }
}

TEST(EscritorBaseAcordesTest, RefusesWhatTheLayoutCannotHold)
{
    struct Caso {
        RegistroBaseAcordes registro;
        const char* porque;
    } casos[] = {
        {registro(std::string(31, 'x')), "a name of 31 bytes"},
        {registro("C\xE2\x99\xAD"), "a character outside Windows-1252"},
        {registro("C\xFF"), "a name that is not UTF-8"},
        {registro("C", {16, 0, 0, 0, 0, 0}), "fret 16"},
        {registro("C", {-2, 0, 0, 0, 0, 0}), "fret -2"},
        {registro("C", {1, 0, 0, 0, 0, 0}, {5, 0, 0, 0, 0, 0}), "finger 5"},
    };
    // A refused record leaves the output string as it was, so a caller can append only what was
    // coded.
    for (const Caso& caso : casos) {
        std::string bytes = "untouched";
        EXPECT_FALSE(codificarRegistro(caso.registro, bytes)) << caso.porque;
        EXPECT_EQ(bytes, "untouched") << caso.porque;
    }
    ArquivoTeste pasta("", "acordes.dat");
    // One bad record fails the whole write, and the existing empty file keeps size 0.
    EXPECT_FALSE(gravarBaseAcordes(pasta.getCaminho(), {registro("C"), casos[0].registro}));
    EXPECT_EQ(std::filesystem::file_size(pasta.getCaminho()), 0u) << "the old file is kept";
    // A path in a folder that does not exist fails instead of creating the folder.
    EXPECT_FALSE(gravarBaseAcordes(pasta.caminho("no-such-folder/acordes.dat"), {registro("C")}));
}

// No records, no message and no request to close the program.
TEST_F(BaseAcordesTest, AnEmptyFileGivesAnEmptyBase)
{
    carregar("");
    EXPECT_EQ(base.getQuantidade(), 0);
    EXPECT_EQ(base.getNomes().getQuantidade(), 0);
    EXPECT_TRUE(avisos.getMensagens().empty());
    EXPECT_EQ(avisos.getPedidosEncerramento(), 0);
}

TEST_F(BaseAcordesTest, AFileCutAnywhereKeepsTheWholeRecordsBeforeTheCut)
{
    const std::string primeiro = bytesDoRegistro(registro("Am"));
    const std::string segundo = bytesDoRegistro(registro("C", {Solta, 3, 2, 0, 1, 0}));
    const std::string inteiro = primeiro + segundo;
    // Every cut length from 1 byte up to one short of both records.
    for (std::size_t tamanho = 1; tamanho < inteiro.size(); ++tamanho) {
        // Fresh objects for each length, so each message count belongs to a single cut.
        RegistroAvisos avisosCorte;
        BaseAcordesViolao cortada;
        ArquivoTeste arquivoCortado(inteiro.substr(0, tamanho), "acordes.dat");
        cortada.carregarBase(arquivoCortado.getCaminho());
        // Only a cut exactly at the end of the first record is clean. A cut inside either record
        // keeps the whole records before it and shows one message. For example, a cut inside the
        // second record keeps ["Am"].
        bool noLimite = tamanho == primeiro.size();
        EXPECT_EQ(nomes(cortada), tamanho >= primeiro.size() ? std::vector<std::string>{"Am"}
                                                            : std::vector<std::string>{})
            << tamanho;
        ASSERT_EQ(avisosCorte.getMensagens().size(), noLimite ? 0u : 1u) << tamanho;
        if (!noLimite) {
            EXPECT_EQ(avisosCorte.getMensagens()[0].texto, "The chord base cannot be read.");
            EXPECT_EQ(avisosCorte.getMensagens()[0].titulo, "Lyrabook");
        }
        // A damaged file never asks the program to close.
        EXPECT_EQ(avisosCorte.getPedidosEncerramento(), 0) << tamanho;
    }
}

TEST_F(BaseAcordesTest, ANameLongerThanThirtyBytesEndsTheReading)
{
    std::string damaged = bytesDoRegistro(registro(std::string(30, 'y')));
    // 31 is one past the 30-byte limit that the writer also enforces. The 40 padding bytes mean
    // the reader is not stopped by end of file.
    damaged[2] = 31;
    damaged += std::string(40, 'z');
    carregar(bytesDoRegistro(registro("Am")) + damaged + bytesDoRegistro(registro("C")));
    // Reading stops at the bad record, so the whole "C" record after it is lost.
    EXPECT_EQ(nomes(base), std::vector<std::string>{"Am"});
    EXPECT_EQ(avisos.getMensagens().size(), 1u);
    EXPECT_EQ(avisos.getPedidosEncerramento(), 0);
}

// A missing file throws, unlike an unreadable one, which shows a message.
TEST_F(BaseAcordesTest, AMissingFileRaisesFileNotFound)
{
    ArquivoTeste pasta("", "outro.dat");
    std::string caminho = pasta.caminho("acordes.dat");
    try {
        base.carregarBase(caminho);
        FAIL() << "no exception";
    } catch (const FileNotFoundException& erro) {
        // The message is the installed prefix followed by the path in single quotes. The first
        // trace entry names the class and the method.
        EXPECT_EQ(erro.getMensagem(), "Chord base not found: '" + caminho + "'");
        EXPECT_EQ(erro.getItem(), caminho);
        ASSERT_FALSE(erro.getRastro().empty());
        EXPECT_NE(erro.getRastro()[0].find("BaseAcordes"), std::string::npos);
        EXPECT_NE(erro.getRastro()[0].find("carregarBase(string)"), std::string::npos);
    }
    EXPECT_EQ(base.getQuantidade(), 0);
    EXPECT_TRUE(avisos.getMensagens().empty());
}

TEST_F(BaseAcordesTest, AFileThatCannotBeOpenedShowsTheMessageAndLeavesTheBaseEmpty)
{
    ArquivoTeste pasta("", "x");
    // A directory with the file's name exists but cannot be read as a file. That takes the message
    // path, not the exception.
    std::filesystem::create_directories(pasta.caminho("acordes.dat"));
    base.carregarBase(pasta.caminho("acordes.dat"));
    EXPECT_EQ(base.getQuantidade(), 0);
    ASSERT_EQ(avisos.getMensagens().size(), 1u);
    EXPECT_EQ(avisos.getMensagens()[0].texto, "The chord base cannot be read.");
    EXPECT_EQ(avisos.getMensagens()[0].titulo, "Lyrabook");
    EXPECT_EQ(avisos.getPedidosEncerramento(), 0) << "the program goes on with generated positions";
}

TEST_F(BaseAcordesTest, NamesAreFoundIgnoringLetterCase)
{
    carregar(bytesDoRegistro(registro("Am7")) + bytesDoRegistro(registro("C#m")));
    // Lookup ignores case but matches whole names, so "Am" does not find "Am7".
    EXPECT_EQ(base.getNomes().indiceDe("AM7"), 0);
    EXPECT_EQ(base.getNomes().indiceDe("c#M"), 1);
    EXPECT_EQ(base.getNomes().indiceDe("Am"), -1);
}

TEST_F(BaseAcordesTest, AChordAddedThenTakenOutLeavesTheBaseAsBefore)
{
    carregar(bytesDoRegistro(registro("Am")) + bytesDoRegistro(registro("C")));
    ColecaoPtr<PosicaoHarmonica> posicoes;
    posicoes.addElement(PosicaoHarmonicaInstrumentoCordas("E7/G#", {4, Solta, 0, 1, 0, 0},
                                                          {4, 6, 0, 1, 0, 0}));
    AcordeComposto novo("E7/G#", posicoes);
    // The base stores its own copy, sorted in with the others; the pointer check below shows it is
    // not the caller's object.
    base.adicionarAcorde(&novo);
    ASSERT_EQ(nomes(base), (std::vector<std::string>{"Am", "C", "E7/G#"}));
    EXPECT_NE(base.getAcorde(2), &novo);
    EXPECT_EQ(base.getAcorde(2)->getPosicoes()->size(), 1);

    base.delAcorde(2);
    EXPECT_EQ(nomes(base), (std::vector<std::string>{"Am", "C"}));
    EXPECT_EQ(base.getQuantidade(), 2);
    // Deleting the stored copy leaves the caller's chord and its position intact.
    EXPECT_EQ(novo.getPosicoes()->size(), 1) << "the caller keeps its chord";
}

TEST_F(BaseAcordesTest, BadChordIndexesRaiseAndChangeNothing)
{
    carregar(bytesDoRegistro(registro("Am")));
    PosicaoHarmonicaInstrumentoCordas umaPosicao("Am", {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0});
    // Both -1 and the count are rejected. None of the failed calls changes the base, as the checks
    // below show.
    EXPECT_THROW(base.getAcorde(1), OutOfBoundsException);
    EXPECT_THROW(base.getAcorde(-1), OutOfBoundsException);
    EXPECT_THROW(base.delAcorde(1), OutOfBoundsException);
    EXPECT_THROW(base.addPosicao(1, &umaPosicao), OutOfBoundsException);
    EXPECT_EQ(nomes(base), std::vector<std::string>{"Am"});
    EXPECT_EQ(base.getAcorde(0)->getPosicoes()->size(), 1);

    // addPosicao also stores a copy, appended after the existing position.
    base.addPosicao(0, &umaPosicao);
    EXPECT_EQ(base.getAcorde(0)->getPosicoes()->size(), 2);
    EXPECT_NE(base.getAcorde(0)->getPosicoes()->getElement(1), &umaPosicao);
}

TEST(AcordeCompostoTest, CloneCopiesPositionsAndAssignmentOnlyTheChord)
{
    ColecaoPtr<PosicaoHarmonica> posicoes;
    posicoes.addElement(PosicaoHarmonicaInstrumentoCordas("C", {Solta, 3, 2, 0, 1, 0}, {6, 3, 2, 0, 1, 0}));
    AcordeComposto original("C", posicoes);
    std::unique_ptr<AcordeComposto> copia(original.clone());
    EXPECT_EQ(copia->getName(), "C");
    ASSERT_EQ(copia->getPosicoes()->size(), 1);
    // clone gives each position a new object with equal content.
    EXPECT_NE(copia->getPosicoes()->getElement(0), original.getPosicoes()->getElement(0));
    EXPECT_TRUE(*copia->getPosicoes() == *original.getPosicoes());

    AcordeComposto outro("G", ColecaoPtr<PosicaoHarmonica>());
    // Assignment takes only the name. outro keeps its own empty position list.
    outro = original;
    EXPECT_EQ(outro.getName(), "C");
    EXPECT_EQ(outro.getPosicoes()->size(), 0);
}

TEST(ListaTextosTest, NameValueEntriesAndCustomSort)
{
    ListaTextos lista;
    // Entries are "name=value". An entry without '=' is all name with an empty value.
    lista.adicionar("Cm=4608");
    lista.adicionar("C=4609");
    lista.adicionar("c=1");
    lista.adicionar("C#");
    // Lookup is by name, ignoring case, and finds the first match: "c" hits C=4609, not c=1.
    EXPECT_EQ(lista.getValor("c"), "4609");
    EXPECT_EQ(lista.indiceDoNome("CM"), 0);
    EXPECT_EQ(lista.getNome(3), "C#");
    EXPECT_EQ(lista.getValor("C#"), "");
    EXPECT_EQ(lista.getValor("D"), "");
    // There are four entries, so index 4 throws std::out_of_range.
    EXPECT_THROW(lista.getTexto(4), std::out_of_range);
    // Resulting order: C, Cm, C#, then the lower-case c last.
    lista.ordenar(compararNomesAcordes);
    EXPECT_EQ(lista.getTexto(0), "C=4609");
    EXPECT_EQ(lista.getTexto(1), "Cm=4608");
    EXPECT_EQ(lista.getTexto(2), "C#");
    EXPECT_EQ(lista.getTexto(3), "c=1");
}

// The shipped files: each loads, and every position of every chord sounds that chord (only its
// notes, the bass lowest) as the chord-name expert reads the name in the file's language.
TEST(BaseAcordesEntregueTest, EveryPositionSoundsItsChord)
{
    // Each shipped file is paired with a language, because the expert reads chord names in that
    // language's spelling.
    struct Arquivo {
        const char* nome;
        TabelaTextos lingua;
        std::vector<std::string> esperados;
    } arquivos[] = {
        {"BaseAcordesViolao-pt_BR.dat", lyrabook_teste::linguaBrasileira(),
         {"C", "Am", "G7", "Bm7(b5)", "F#m7", "C7M", "D4", "Eb\xC2\xBA", "A6", "E7(9)"}},
        {"BaseAcordesViolao.dat", lyrabook_teste::linguaInglesa(),
         {"C", "Am", "G7", "Bm7(b5)", "F#m7", "Cmaj7", "Dsus4", "Ebdim", "A6", "E7(9)"}},
    };
    for (const Arquivo& arquivo : arquivos) {
        // The language is installed for the loading and checking of this one file only.
        FonteTextosInstalada instalada(arquivo.lingua);
        RegistroAvisos avisos;
        BaseAcordesViolao base;
        base.carregarBase(std::string(VELORIN_BIN_DIR) + "/" + arquivo.nome);
        EXPECT_TRUE(avisos.getMensagens().empty()) << arquivo.nome;
        EXPECT_GE(base.getQuantidade(), 120) << arquivo.nome << ": ten kinds on twelve roots";
        for (const std::string& nome : arquivo.esperados)
            EXPECT_GE(base.getNomes().indiceDe(nome), 0) << arquivo.nome << ": " << nome;
        for (int i = 0; i < base.getQuantidade(); ++i) {
            const AcordeComposto& acorde = *base.getAcorde(i);
            // The code comes from the name alone. conferirPosicao then checks each position's
            // sounded notes and bass against it.
            CodigoAcorde codigo = Especialista::getInstancia()->getCodigoAcorde(acorde.getName());
            EXPECT_GE(acorde.getPosicoes()->size(), 1) << acorde.getName();
            for (int j = 0; j < acorde.getPosicoes()->size(); ++j) {
                const auto& lida = dynamic_cast<const PosicaoHarmonicaInstrumentoCordas&>(
                    *acorde.getPosicoes()->getElement(j));
                EXPECT_EQ(lyrabook_teste::conferirPosicao(lida, codigo), "")
                    << arquivo.nome << ": " << acorde.getName() << " position " << j;
            }
        }
    }
}

// Transposing writes any of the seventeen spellings, and a guitarist reads the first shape of
// a chord as the one to play: open where the chord has an open shape.
TEST(BaseAcordesEntregueTest, EverySpellingFindsTheCommonChordsAndOpenChordsComeOpenFirst)
{
    // Seven naturals, five sharps and five flats make seventeen.
    const char* const raizes[] = {"C",  "C#", "Db", "D",  "D#", "Eb", "E",  "F", "F#",
                                  "Gb", "G",  "G#", "Ab", "A",  "A#", "Bb", "B"};
    const int X = Solta;
    // The first position expected for each chord with an open shape.
    const struct {
        const char* nome;
        std::vector<int> casas;
    } abertos[] = {
        {"C", {X, 3, 2, 0, 1, 0}}, {"A", {X, 0, 2, 2, 2, 0}},  {"G", {3, 2, 0, 0, 0, 3}},
        {"E", {0, 2, 2, 1, 0, 0}}, {"D", {X, X, 0, 2, 3, 2}},  {"Am", {X, 0, 2, 2, 1, 0}},
        {"Em", {0, 2, 2, 0, 0, 0}}, {"Dm", {X, X, 0, 2, 3, 1}},
    };
    struct Arquivo {
        const char* nome;
        TabelaTextos lingua;
        std::vector<std::string> sufixos;
    } arquivos[] = {
        {"BaseAcordesViolao-pt_BR.dat", lyrabook_teste::linguaBrasileira(),
         {"", "m", "7", "m7", "7M", "m7(b5)", "\xC2\xBA", "4", "6", "7(9)"}},
        {"BaseAcordesViolao.dat", lyrabook_teste::linguaInglesa(),
         {"", "m", "7", "m7", "maj7", "m7(b5)", "dim", "sus4", "6", "7(9)"}},
    };
    for (const Arquivo& arquivo : arquivos) {
        FonteTextosInstalada instalada(arquivo.lingua);
        RegistroAvisos avisos;
        BaseAcordesViolao base;
        base.carregarBase(std::string(VELORIN_BIN_DIR) + "/" + arquivo.nome);
        for (const char* raiz : raizes) {
            for (const std::string& sufixo : arquivo.sufixos) {
                // 17 roots times 10 suffixes: 170 names checked in each file.
                std::string nome = raiz + sufixo;
                // Exactly as written: "Db" is no "DB".
                int indice = base.getNomes().indiceDe(nome);
                // indiceDe ignores case, so the text at the found index must equal the exact
                // spelling.
                EXPECT_TRUE(indice >= 0 && base.getNomes().getTexto(indice) == nome)
                    << arquivo.nome << ": " << nome;
            }
        }
        // Nor does any chord start up the neck (Bm, Cm, C#m, Eb did).
        auto casaMaisBaixa = [](const PosicaoHarmonicaInstrumentoCordas& lida) {
            // 99 exceeds any fret that can be stored (at most 15), so a position with no string
            // played reports 99.
            int menor = 99;
            for (int casa : lida.getCasas()) {
                if (casa >= 0)
                    menor = std::min(menor, casa);
            }
            return menor;
        };
        for (int i = 0; i < base.getQuantidade(); ++i) {
            // The first position's lowest played fret must not exceed that of any later position.
            // For example, the C shape {X,3,2,0,1,0} has lowest fret 0.
            for (int j = 1; j < base.getAcorde(i)->getPosicoes()->size(); ++j)
                EXPECT_LE(casaMaisBaixa(posicao(base, i, 0)), casaMaisBaixa(posicao(base, i, j)))
                    << arquivo.nome << ": " << base.getAcorde(i)->getName();
        }
        for (const auto& aberto : abertos) {
            int indice = base.getNomes().indiceDe(aberto.nome);
            // A missing name stops the test here, before posicao is called with index -1.
            ASSERT_GE(indice, 0) << arquivo.nome << ": " << aberto.nome;
            EXPECT_EQ(posicao(base, indice, 0).getCasas(), aberto.casas) << arquivo.nome << ": " << aberto.nome;
        }
    }
}

}
