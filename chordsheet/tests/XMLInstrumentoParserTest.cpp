// The instrument file: good files, the carry-over of values between instruments, the places
// where elements count, and damaged or missing files.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chordsheet/core/DException.h"
#include "chordsheet/core/XMLInstrumentoParser.h"
#include "chordsheet/tests/ArquivoTeste.h"

namespace {

using namespace lyrabook;
using lyrabook_teste::ArquivoTeste;

std::string instrumento(const std::string& corpo) { return "<instrumento>" + corpo + "</instrumento>"; }

const std::string Guitarra =
    "<nome>Viola</nome><descricao>Ten strings</descricao><numeroCordas>5</numeroCordas>"
    "<numeroCasas>10</numeroCasas><distancia>4</distancia><som>30</som>"
    "<afinacao><frequencia>50</frequencia><frequencia>55</frequencia><frequencia>59</frequencia>"
    "<frequencia>62</frequencia><frequencia>67</frequencia></afinacao>";

class XMLInstrumentoParserTest : public ::testing::Test {
protected:
    // Each test builds its own lingua from the shared table; the English messages compared below
    // are expected to come from the words that table holds.
    XMLInstrumentoParserTest() : lingua(textos()) {}

    static const TabelaTextos& textos()
    {
        // The lambda runs once, on the first call, so every test shares one table, and the
        // reference that lingua keeps stays valid from test to test.
        static TabelaTextos tabela = [] {
            TabelaTextos t;
            lyrabook_teste::definirTextosInstrumentos(t);
            return t;
        }();
        return tabela;
    }

    // Writes the XML to a file that lives only in this call, then has the shared parser instance
    // read the instrument at the given index; the unique_ptr takes ownership of the pointer it
    // returns, so each test deletes what it reads.
    static std::unique_ptr<InstrumentoCordas> ler(const std::string& xml, int indice)
    {
        ArquivoTeste arquivo(xml);
        return std::unique_ptr<InstrumentoCordas>(
            XMLInstrumentoParser::getInstancia()->getInstrumento(arquivo.getCaminho(), indice));
    }

    FonteTextosInstalada lingua;
};

TEST_F(XMLInstrumentoParserTest, ReadsEachInstrumentOfTheFileByIndex)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<instrumentos>\n  " +
                      instrumento(Guitarra) + "\n  " +
                      instrumento("<nome>Cavaco</nome><numeroCordas>4</numeroCordas>"
                                  "<afinacao><frequencia> 62 </frequencia><frequencia>67</frequencia>"
                                  "<frequencia>71</frequencia><frequencia>74</frequencia></afinacao>") +
                      "\n</instrumentos>\n";
    // Index 0 is the Viola: five strings, 10 frets, span 4, sound 30, with all five tuning
    // entries, since the string count comes before the tuning and is at least four.
    auto primeiro = ler(xml, 0);
    EXPECT_TRUE(*primeiro ==
                InstrumentoCordas("Viola", "", 5, 10, 4, 30, {50, 55, 59, 62, 67}, false));
    EXPECT_FALSE(primeiro->isBaseViolao());

    // What the second instrument leaves out (frets, span, sound) comes from the first.
    auto segundo = ler(xml, 1);
    // The Cavaco sets only its name, four strings and its tuning, so 10 frets, span 4 and sound 30
    // are the first instrument's; " 62 " is read as 62 after trimming.
    EXPECT_TRUE(*segundo == InstrumentoCordas("Cavaco", "", 4, 10, 4, 30, {62, 67, 71, 74}, false));

    // The file holds two instruments, so index 2 is past the end; the exception carries both the
    // index and a message quoting it.
    try {
        ler(xml, 2);
        FAIL() << "no instrument 2";
    } catch (const OutOfBoundsException& e) {
        EXPECT_EQ(e.getMensagem(), "Invalid instrument index: '2'");
        EXPECT_EQ(e.getIndice(), 2);
    }
}

TEST_F(XMLInstrumentoParserTest, ElementsCountOnlyInTheirPlace)
{
    // Each case gives a file, the index to read, the name expected and the tuning expected. The
    // cases cover these rules: a tuning is entered only after the string count and only for four
    // or more strings, and then every entry is kept; values carry over from earlier instruments;
    // only the last text part before the closing tag counts; entities and CDATA are resolved; and
    // windows-1252 text comes out as UTF-8.
    struct Caso {
        const char* descricao;
        std::string xml;
        int indice;
        std::string nome;
        std::vector<int> afinacao;
    } casos[] = {
        {"tuning before the string count is not entered",
         instrumento("<nome>A</nome><afinacao><frequencia>40</frequencia></afinacao>"
                     "<numeroCordas>4</numeroCordas>"),
         0, "A", {}},
        {"tuning of fewer than four strings is not entered",
         instrumento("<nome>B</nome><numeroCordas>3</numeroCordas>"
                     "<afinacao><frequencia>40</frequencia><frequencia>45</frequencia>"
                     "<frequencia>50</frequencia></afinacao>"),
         0, "B", {}},
        {"a second instrument without a name takes the first one's",
         "<r>" + instrumento("<nome>Primeiro</nome>") + instrumento("<numeroCordas>4</numeroCordas>") +
             "</r>",
         1,
         "Primeiro", {}},
        {"a value element outside an instrument is ignored",
         "<r><nome>Fora</nome>" + instrumento("<nome>Dentro</nome>") + "<nome>Depois</nome></r>", 0,
         "Dentro", {}},
        {"a nested unknown element does not end the value",
         instrumento("<nome>N<b>x</b>ome</nome>"), 0, "ome", {}},
        {"empty-element tags are skipped",
         "<r><instrumento/>" + instrumento("<nome>Um</nome>") + "</r>", 0, "Um", {}},
        {"entities are resolved and text trimmed",
         instrumento("<nome>\n  Viol&#xE3;o &amp; <![CDATA[<cia>]]>  </nome>"), 0,
         "Viol\xC3\xA3o & <cia>", {}},
        {"a comment splits the text into two parts; the last one counts",
         instrumento("<nome>Ab<!-- note -->cd</nome>"), 0, "cd", {}},
        {"a file in the Windows code page",
         "<?xml version=\"1.0\" encoding=\"windows-1252\"?>" +
             instrumento("<nome>Viol\xE3o \x80</nome>"),
         0, "Viol\xC3\xA3o \xE2\x82\xAC", {}},
        {"a tuning with more entries than strings keeps them all",
         instrumento("<numeroCordas>4</numeroCordas><afinacao><frequencia>1</frequencia>"
                     "<frequencia>2</frequencia><frequencia>3</frequencia><frequencia>4</frequencia>"
                     "<frequencia>5</frequencia></afinacao><nome>Mais</nome>"),
         0, "", {1, 2, 3, 4, 5}},
    };
    // SCOPED_TRACE adds the case's description to any failure in the loop, so a failing case can
    // be told from the others.
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        auto lido = ler(caso.xml, caso.indice);
        EXPECT_EQ(lido->getName(), caso.nome);
        EXPECT_EQ(lido->getAfinacao(), caso.afinacao);
    }
}

// The string count and the tuning entries must read as integers. "4O" ends in a letter O, and
// 99999999999 does not fit in an int; each case throws XMLParseException naming the element.
TEST_F(XMLInstrumentoParserTest, NonNumericStringCountOrTuningIsAParseError)
{
    struct Caso {
        std::string xml;
        std::string elemento;
    } casos[] = {
        {instrumento("<numeroCordas>six</numeroCordas>"), "numeroCordas"},
        {instrumento("<numeroCordas>4</numeroCordas><afinacao><frequencia>4O</frequencia></afinacao>"),
         "frequencia"},
        {instrumento("<numeroCordas>99999999999</numeroCordas>"), "numeroCordas"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.xml);
        try {
            ler(caso.xml, 0);
            FAIL() << "no error";
        } catch (const XMLParseException& e) {
            EXPECT_EQ(e.getElemento(), caso.elemento);
            EXPECT_EQ(e.getMensagem(), "Error reading the instrument file (" + caso.elemento + ")");
            // Here the description is the message itself, while the missing-file case below adds
            // the method's name to it.
            EXPECT_EQ(e.getDescricao(), e.getMensagem());
        }
    }
}

// Frets, span and sound read as non-numbers throw ErroConversao, not the XMLParseException that
// the string count and the tuning give.
TEST_F(XMLInstrumentoParserTest, NonNumericFretsSpanOrSoundIsAConversionError)
{
    for (const char* elemento : {"numeroCasas", "distancia", "som"}) {
        std::string xml =
            instrumento(std::string("<") + elemento + ">twelve</" + elemento + ">");
        EXPECT_THROW(ler(xml, 0), ErroConversao) << elemento;
    }
}

// The whole file is read before the wanted instrument is taken, so bad sound in instrument 1 fails
// a request for instrument 0.
TEST_F(XMLInstrumentoParserTest, AnErrorLaterInTheFileWinsOverTheWantedInstrument)
{
    std::string xml = "<r>" + instrumento(Guitarra) + instrumento("<som>loud</som>") + "</r>";
    EXPECT_THROW(ler(xml, 0), ErroConversao);
}

TEST_F(XMLInstrumentoParserTest, DamagedXmlIsAParseError)
{
    // Every input here, including an empty file and an unknown encoding, must give
    // XMLParseException rather than any other failure.
    const std::string danificados[] = {
        "<r>" + instrumento(Guitarra),                       // cut short
        instrumento(Guitarra).substr(0, 10),                 // ten bytes
        "<r><instrumento></r></instrumento>",                // crossed tags
        std::string("<r>\xFF\xFE</r>"),                      // not UTF-8
        "",                                                  // empty file
        "<?xml version=\"1.0\" encoding=\"x-unknown\"?><r/>",  // unknown encoding
    };
    for (const std::string& xml : danificados) {
        SCOPED_TRACE(xml);
        try {
            ler(xml, 0);
            FAIL() << "no error";
        } catch (const XMLParseException& e) {
            // rfind from position 0 returns 0 only when the message begins with the prefix; only
            // the prefix is checked, since the part in brackets differs from case to case.
            EXPECT_EQ(e.getMensagem().rfind("Error reading the instrument file (", 0), 0u)
                << e.getMensagem();
        }
    }
}

TEST_F(XMLInstrumentoParserTest, MissingFileIsNotFound)
{
    // An ArquivoTeste made with empty content serves only as a folder; the name asked for under it
    // is never created.
    ArquivoTeste pasta("");
    std::string caminho = pasta.caminho("nao-existe.xml");
    try {
        XMLInstrumentoParser::getInstancia()->getInstrumento(caminho, 0);
        FAIL() << "no error";
    } catch (const FileNotFoundException& e) {
        EXPECT_EQ(e.getMensagem(), "Instrument file not found: '" + caminho + "'");
        EXPECT_EQ(e.getItem(), caminho);
        // For this error the description is the message followed by "\n\r" and the name of the
        // method that threw.
        EXPECT_EQ(e.getDescricao(), e.getMensagem() + "\n\rXMLInstrumentoParser::getInstrumento");
    }
}

}
