#pragma once
// The chord-segment choice: cuts a song's partitions into segments whose chord scores add up
// to the most, then joins neighbouring segments of the same chord name.
//
// For every end partition i and every start s since the last silent partition L, the
// candidate (s, i) is FindBestChord of the sum of the profiles of partitions s..i. Entry i
// keeps the best total over all splits of the stretch L+1..i:
//   E[i] = max over k = L..i-1 of  candidate(k+1, i).score + (k >= 0 ? E[k].score : 0)
// starting from the split k = L and replacing only on a strictly greater total, so equal
// totals keep the earliest k (the longest last segment). A silent partition restarts the
// totals at 0.0 and carries no name. Segment lengths are not limited.
//
// Memory grows linearly with the song: the candidates are computed column by column (all
// starts for the current end) from one running sum per open start, and each column updates
// its entry at once. Adding partition i to each running sum performs the same additions, in
// the same order, as summing s..i-1 and then adding i, so every sum, score, total and tie is
// bit for bit that of the full n x n tables. Time grows with the square of the longest
// stretch without silence.
//
// Two ways of scoring give the same entries: the running sums side by side in one block of
// 12 doubles each, scored by LaneChordScorer (the default), or one profile object per sum,
// scored by ChordScorer one template at a time (kept for comparison). A profile of other than
// 12 bins moves the choice to the second way for the rest of the song.
//
// Partition indexes are 0-based; back = -1 means "no previous segment".

#include <string>
#include <utility>
#include <vector>

#include "platform/sonora/PitchClassProfile.h"
#include "plugin/LaneChordScorer.h"
#include "plugin/TemplateScore.h"

class SongPartition;

struct SegmentEntry
{
    int index = 0;
    int back = -1;       // last partition of the previous segment, -1 for none
    double score = 0.0;  // best total of segment scores up to this partition
    std::string name;    // chord name of the segment ending here ("" for none)
};

// A segment of the chosen chord track after merging: its first partition and chord name.
struct ChordSegment
{
    int firstPartition = 0;
    std::string name;

    bool operator==(const ChordSegment& other) const
    {
        return firstPartition == other.firstPartition && name == other.name;
    }
};

enum class SegmentScoring
{
    kLanes,      // running sums in one block, templates scored side by side
    kOneByOne,   // one profile per running sum, one template at a time
};

class ChordSegmentChoice
{
public:
    explicit ChordSegmentChoice(SegmentScoring scoring = SegmentScoring::kLanes);
    ChordSegmentChoice(SegmentScoring scoring, LaneInstructions instructions);

    // Forgets every partition added.
    void Clear();
    // Adds the next partition (index = number added so far) and settles its entry.
    void AddPartition(const SongPartition& partition);
    // Frees the running sums once the last partition has been added.
    void ReleaseWorkspace();

    int GetPartitionCount() const { return static_cast<int>(entries_.size()); }
    const std::vector<SegmentEntry>& GetEntries() const { return entries_; }

    // Backtracks from the last partition, joining neighbouring segments of equal name;
    // earliest segment first. Empty when no partition was added.
    std::vector<ChordSegment> ChooseSegments() const;

private:
    // Adds the profile to every open sum and opens the sum that starts with it.
    void ExtendLaneSums(const sonora::PitchClassProfile& profile);
    void ExtendProfileSums(const sonora::PitchClassProfile& profile);
    // Moves the open sums from the block to profile objects.
    void LeaveLanes();
    // The best chord of every open sum into column_.
    void ScoreOpenSums();

    SegmentScoring requested_;
    SegmentScoring scoring_;
    std::vector<SegmentEntry> entries_;
    // Open sum s = sum of the profiles of partitions lastSilent_ + 1 + s .. the last added;
    // laneSums_[12 s .. 12 s + 11] with kLanes, openSums_[s] with kOneByOne.
    std::vector<double> laneSums_;
    std::vector<sonora::PitchClassProfile> openSums_;
    std::size_t openCount_ = 0;  // sums in use; the vectors keep the rest for reuse
    std::vector<ScoredChord> column_;  // the best chord of each open sum, for the current partition
    int lastSilent_ = -1;
    ChordScorer scorer_;
    LaneChordScorer laneScorer_;
};
