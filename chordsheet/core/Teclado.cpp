/*
 * Maps note names to pitch classes and back through fixed 12-entry tables, one with sharps, one
 * with flats and one of interval labels.
 */
#include "chordsheet/core/Teclado.h"

namespace lyrabook {

namespace {

const char* const NomesSustenidos[12] = {"C",  "C#", "D",  "D#", "E",  "F",
                                         "F#", "G",  "G#", "A",  "A#", "B"};
const char* const NomesBemois[12] = {"C",  "Db", "D",  "Eb", "E",  "F",
                                     "Gb", "G",  "Ab", "A",  "Bb", "B"};
const char* const NomesIntervalos[12] = {"T", "b9", "9",   "3m", "3M", "4",
                                         "b5", "5", "b13", "13", "7",  "7M"};

}

int getIndiceNota(const std::string& nome, bool& sustenido)
{
    for (int i = 0; i < 12; ++i) {
        bool igualSustenido = nome == NomesSustenidos[i];
        // Naturals have the same name in both tables, so the sharp test matches first and sets
        // sustenido to true.
        if (igualSustenido || nome == NomesBemois[i]) {
            sustenido = igualSustenido;
            return i;
        }
    }
    // An unknown name gives the same 0 as "C"; callers cannot tell them apart by the result.
    return 0;
}

std::string getNomeNotaTeclado(int n, bool sustenido)
{
    return sustenido ? NomesSustenidos[n % 12] : NomesBemois[n % 12];
}

std::string getNomeIntervaloTeclado(int n) { return NomesIntervalos[n % 12]; }

}
