#pragma once
// Turns the partitions of a song into its chord track: the chord-segment choice
// (ChordSegmentChoice) over the partitions, then one ChordEvent per chosen segment, at the
// start of its first partition (ms, low 32 bits), with the chord that the plug-in's chord
// database holds under the segment's name (none for silence or a name the database lacks).
// Reports one progress step per partition under ("AudioLoad", "Processing") and stops when
// the user cancels.
//
// Keeps the last song's partitions and segment entries until the next SetPartitions. One
// process-wide instance, created on first use, never destroyed.

#include <memory>

#include "plugin/ChordCandidate.h"
#include "plugin/ChordSegmentChoice.h"
#include "plugin/SongPartition.h"

class HarmonicPerformance;

class HarmonicAnalyzer
{
public:
    static HarmonicAnalyzer* Instance();

    HarmonicAnalyzer(const HarmonicAnalyzer&) = delete;
    HarmonicAnalyzer& operator=(const HarmonicAnalyzer&) = delete;

    // Drops the previous song and takes these partitions; 1.
    int SetPartitions(PartitionList partitions);
    // Deletes the partitions and the segment entries.
    void Reset();

    const PartitionList& GetPartitions() const { return partitions_; }

    // A new profile holding the sum of the profiles of partitions i..j, added in order;
    // null when j < i or either index is outside the partitions.
    std::unique_ptr<sonora::PitchClassProfile> RangeProfile(int i, int j) const;
    static ChordCandidate FindBestChord(const sonora::PitchClassProfile& profile);

    // Runs the segment choice over every partition with progress, then ChooseChordSegments.
    // A new performance (ownership mode 0) that the caller owns; empty when cancelled.
    HarmonicPerformance* ComputeCandidates();
    // Builds the chord track from the settled segment entries (settling them first, without
    // progress, when they are not) and ends the progress task. A new performance (mode 0).
    HarmonicPerformance* ChooseChordSegments();

    // The segments chosen for the current partitions, earliest first (the track without
    // database lookup).
    std::vector<ChordSegment> ChosenSegments();

private:
    HarmonicAnalyzer() = default;

    void SettleEntries();

    int taskId_ = 0;
    PartitionList partitions_;
    ChordSegmentChoice choice_;
};
