#pragma once
// A literal, unoptimised form of the chord-segment choice, kept only as the reference that the
// production code must match bit for bit: n x n tables of range sums (each a new profile made
// with operator+) and of candidates filled row by row, a first and a second pass over the
// segment entries, then the backtrack with merging. Its template score builds the complement
// template and sums the three terms as written. Small n only: memory grows with n squared.

#include <vector>

#include "plugin/ChordCandidate.h"
#include "plugin/ChordSegmentChoice.h"
#include "plugin/ChordTemplate.h"
#include "plugin/SongPartition.h"

namespace literal {

double TemplateScore(const sonora::PitchClassProfile& profile, const ChordTemplate& chordTemplate);
ChordCandidate FindBestChord(const sonora::PitchClassProfile& profile);

struct Choice
{
    std::vector<SegmentEntry> entries;
    std::vector<ChordSegment> segments;
};

Choice ChooseSegments(const PartitionList& partitions);

} // namespace literal
