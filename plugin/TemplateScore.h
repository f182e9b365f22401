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
// type. Every path of the recogniser scores through this file, so that results are the same
// bit for bit wherever a score is computed; it is compiled without floating-point contraction.
//
// Speed: for a template of 0/1 weights and a profile of finite bins, the products with a 0
// weight are skipped. Each is +0 or -0, and adding either to a sum that starts at +0.0 and
// never becomes -0 leaves it unchanged, so the sums are those of the full loops bit for bit;
// any other profile or template takes the full loops.

#include <string>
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

// The best chord as its bank coordinates (type -1: none found), and a scorer that keeps its
// scratch space between calls, for the segment choice that scores many profiles.
struct ScoredChord
{
    double score = 0.0;
    int type = -1;
    int root = -1;
};

class ChordScorer
{
public:
    ScoredChord FindBestChord(const sonora::PitchClassProfile& profile);
    // The chord's name ("" for none).
    static std::string NameOf(const ScoredChord& chord);

private:
    std::vector<std::pair<double, int>> sorted_;
};
