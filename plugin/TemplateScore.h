#pragma once
// How well a pitch-class profile p (12 bins, 0 = C) fits a chord template t (weights 0/1):
//
//   A = sum t[i] p[i]            energy on the chord's notes
//   B = sum p[i] (1 - t[i])      energy outside them (the complement's weights)
//   C = sum t[i] (max - p[i])    chord notes weaker than the strongest bin
//   score = 3 A / (note count of t) - (C + B) - 1
//
// Sums run over i = 0..11 in order, from 0.0; max starts from the lowest double. FindBestChord
// tries the 9 chord types on the roots of the three strongest bins (sorted by value, ties to
// the lower bin) and keeps the first strictly best score: the stronger root, then the lower
// type. Every path of the recogniser scores through these two functions, so that results are
// the same bit for bit wherever a score is computed; the file is compiled without
// floating-point contraction.

#include <utility>
#include <vector>

#include "plugin/ChordCandidate.h"
#include "plugin/ChordTemplate.h"

namespace sonora
{
class PitchClassProfile;
}

double TemplateScore(const sonora::PitchClassProfile& profile, const ChordTemplate& chordTemplate);

ChordCandidate FindBestChord(const sonora::PitchClassProfile& profile);
// The same, sorting into a caller's scratch vector (no allocation once it has grown).
ChordCandidate FindBestChord(const sonora::PitchClassProfile& profile,
                             std::vector<std::pair<double, int>>& sortedScratch);
