/*
 * Holds the two built-in instruments and at most one instrument read from the instrument file, and
 * tracks which one is current. The guitar gets a nylon or steel sound depending on the language
 * and is flagged as served by the guitar chord base; the cavaquinho is not. selecionarInstrumento
 * points the current instrument at a built-in one, or replaces the file instrument with a newly
 * read one.
 */
#include "chordsheet/core/GerenciadorInstrumentos.h"

#include "chordsheet/core/Textos.h"
#include "chordsheet/core/XMLInstrumentoParser.h"

namespace lyrabook {

namespace {

// General MIDI programs: 24 nylon-string guitar for the Brazilian language, 25 steel-string
// for every other.
constexpr int SomViolaoNylon = 24;
constexpr int SomViolaoAco = 25;

}

GerenciadorInstrumentos* GerenciadorInstrumentos::getInstancia()
{
    static GerenciadorInstrumentos* instancia = new GerenciadorInstrumentos();
    return instancia;
}

GerenciadorInstrumentos::GerenciadorInstrumentos()
    : arquivoInstrumentos(Textos::getTexto("parametros", "baseInstrumentos"))
{
    instrumentos.push_back(std::make_unique<InstrumentoCordas>(
        Textos::getTexto("geral", "violaoPadrao"), Textos::getTexto("geral", "descricaoViolaoPadrao"),
        6, 12, 3, Textos::isPortuguesBrasil() ? SomViolaoNylon : SomViolaoAco,
        std::vector<int>{40, 45, 50, 55, 59, 64}, true));
    instrumentos.push_back(std::make_unique<InstrumentoCordas>(
        Textos::getTexto("geral", "cavaquinhoPadrao"),
        Textos::getTexto("geral", "descricaoCavaquinhoPadrao"), 4, 12, 4, SomViolaoNylon,
        std::vector<int>{50, 55, 59, 64}, false));
    // The guitar is current from construction on, so getInstrumentoAtual does not return null.
    selecionarInstrumento(0);
}

InstrumentoCordas* GerenciadorInstrumentos::getInstrumentoAtual() const { return instrumentoAtual; }

void GerenciadorInstrumentos::selecionarInstrumento(int indice)
{
    if (indice < 0)
        return;
    if (indice < static_cast<int>(instrumentos.size())) {
        instrumentoAtual = instrumentos[indice].get();
        return;
    }
    // File instruments are numbered after the built-ins. Example: index 2 reads the file's
    // instrument 0.
    std::unique_ptr<InstrumentoCordas> lido(XMLInstrumentoParser::getInstancia()->getInstrumento(
        arquivoInstrumentos, indice - static_cast<int>(instrumentos.size())));
    // Compared with the built-in guitar; a match gets the base flag, so its chords come from the
    // guitar base instead of composite generation.
    if (lido->mesmoBraco(*instrumentos[0], true))
        lido->marcarBaseViolao();
    // Assigned only after reading succeeds, so an exception from the reader leaves both the file
    // instrument and the current pointer unchanged.
    instrumentoArquivo = std::move(lido);
    instrumentoAtual = instrumentoArquivo.get();
}

}
