// Chord sheets as the chord-sheet program opens them (text in UTF-8 or Windows-1252), with the
// chord-line test, the chord-name expert, transposition and the keyboard chords that printing
// asks for run over every chord line, and the whole sheet transposed and its chords collected
// as the main form does.

#include "chordsheet/core/DException.h"
#include "chordsheet/core/Especialista.h"
#include "chordsheet/core/GerenciadorAcordesTeclado.h"
#include "chordsheet/core/GerenciadorPersistencia.h"
#include "chordsheet/core/TransposicaoCifra.h"
#include "chordsheet/core/Utilitarios.h"
#include "fuzz/FuzzSupport.h"

#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace lyrabook;
    std::string text;
    try {
        text = GerenciadorPersistencia::getInstancia()->carregar(fuzz::WriteScratchFile("sheet.txt", data, size));
    } catch (const DException&) {
        return 0;
    }
    transporCifra(text, TransporAcima);
    colecionarTrechosAcordes(text);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (!isLinhaAcordes(line))
            continue;
        std::istringstream tokens(line);
        for (std::string token; tokens >> token;) {
            try {
                const Especialista& expert = *Especialista::getInstancia();
                expert.getNomeAcorde(expert.getCodigoAcorde(token));
                expert.transporAcorde(token, 1, TransporAcima);
                expert.transporAcorde(token, 11, TransporAbaixo);
            } catch (const DException&) {
            }
            try {
                GerenciadorAcordesTeclado::getInstancia()->getAcordeTeclado(token);
            } catch (const FormatoInvalidoException&) {
            }
        }
    }
    return 0;
}
