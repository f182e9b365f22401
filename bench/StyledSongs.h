#pragma once

// The wide corpus: songs in nine styles, each with the chord progressions, harmonic rhythm,
// voicings, bass line, drums and meter of its kind, so that the recogniser is measured on what
// it meets in real songs and not only on block chords over a root-and-fifth bass.
//
// - pop, rock (loud kit, overdriven guitar), ballad (no drums, major sevenths, slow arpeggios),
//   folk (fingerpicking, no drums), waltz (3/4, oom-pah-pah), blues (12 bars, shuffle, walking
//   bass), jazz (ii-V-I with seventh and ninth chords, shell voicings, walking bass, a 3/4 jazz
//   waltz with a chord every bar), bossa (syncopated comping, extended voicings), random
//   (any root and type, one beat to one bar);
// - basses that walk with chromatic approach notes, inversions with the third or the fifth in
//   the bass;
// - chords of one beat to one bar at 70 to 150 BPM;
// - a lead melody with passing notes in every second song; some songs tuned off 440 Hz.
// Every chord's notes are one of the recogniser's 9 chord types (the truth names it).

#include <cstdint>
#include <string>
#include <vector>

#include "bench/Corpus.h"
#include "bench/MidiFile.h"

namespace bench {

const std::vector<std::string>& StyleNames();

struct StyledSongPlan {
    int style = 0;  // index into StyleNames()
    std::uint32_t seed = 0;
    double minimumSeconds = 40.0;
    double tuningCents = 0.0;
    bool melody = false;
};

// Composes the song into midi and returns its ground truth; describes it in description.
std::vector<TruthSpan> ComposeStyledSong(const StyledSongPlan& plan, MidiFile& midi, std::string& description);

}  // namespace bench
