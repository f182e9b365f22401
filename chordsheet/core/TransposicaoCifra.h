#pragma once
// Whole-sheet operations of the main form that need no window: transposing every chord of the
// sheet by one semitone, and collecting the chord pieces that printing is offered.
//
// A sheet is UTF-8 text with CR LF between lines (LF or CR alone are taken as line ends too).
// Each line is looked at whole, however long: a chord line (lerLinha) has every token
// (localizarTokens) after its label transposed, the label staying as written; a tuning line
// stays as it is; any other line has the text of each bracket group "[...]" of at most 16
// characters transposed. Pieces that are
// no chord (markers, words) stay as they were, and so do the blanks between pieces.
// Characters are counted, never bytes.

#include <string>
#include <vector>

#include "chordsheet/core/CodigoAcorde.h"

namespace lyrabook {

// The lines of a sheet as the text area lists them: split at CR LF, LF or CR; a line end at
// the very end of the text opens no further line.
std::vector<std::string> linhasDaCifra(const std::string& texto);

// The line with its chords moved one semitone (direcao: TransporAcima or TransporAbaixo).
std::string transporLinha(const std::string& linha, DirecaoTransposicao direcao);
// Every line transposed; the line ends of the text stay exactly as they were.
std::string transporCifra(const std::string& texto, DirecaoTransposicao direcao);

// The pieces printing is offered, in sheet order: every token of a chord line after its label
// and the text of every short bracket group of a lyric line (the same pieces transposition
// looks at).
std::vector<std::string> colecionarTrechosAcordes(const std::string& texto);

// The text printing receives: every line followed by one line feed.
std::string textoParaImpressao(const std::string& texto);

}
