/*
 * Settles one entry per partition as the partitions arrive. Each non-silent partition extends the
 * open running sums, scores every sum into column_ with the lane scorer or ChordScorer, and picks
 * the best split against earlier entries. ChooseSegments then follows the back links from the last
 * entry. Clear restores the requested scoring, so an object can be reused for another song after a
 * fallback to one-by-one scoring.
 */
#include "plugin/ChordSegmentChoice.h"

#include <algorithm>

#include "plugin/SongPartition.h"

namespace {

constexpr std::size_t kLaneBins = chordlanes::kBins;

} // namespace

ChordSegmentChoice::ChordSegmentChoice(SegmentScoring scoring)
    : requested_(scoring), scoring_(scoring)
{
}

ChordSegmentChoice::ChordSegmentChoice(SegmentScoring scoring, LaneInstructions instructions)
    : requested_(scoring), scoring_(scoring), laneScorer_(instructions)
{
}

// The vectors keep their storage for reuse; openCount_ = 0 is enough to make the old sums unused.
void ChordSegmentChoice::Clear()
{
    entries_.clear();
    openCount_ = 0;
    lastSilent_ = -1;
    scoring_ = requested_;
}

// Swapping with an empty vector frees the storage, which clear() would keep.
void ChordSegmentChoice::ReleaseWorkspace()
{
    std::vector<double>().swap(laneSums_);
    std::vector<sonora::PitchClassProfile>().swap(openSums_);
    std::vector<ScoredChord>().swap(column_);
    openCount_ = 0;
}

// The new profile is added to the existing sums before the block is resized, because resize may
// reallocate and leave the sum pointer dangling. With openCount_ = 2, sums 0 and 1 each gain the
// bins, and then the block is sized to 36 doubles with sum 2 set to the bins. The exact size also
// trims sums left over from before a silence.
void ChordSegmentChoice::ExtendLaneSums(const sonora::PitchClassProfile& profile)
{
    double bins[kLaneBins];
    for (std::size_t b = 0; b < kLaneBins; ++b)
        bins[b] = profile[b];
    double* sum = laneSums_.data();
    for (std::size_t s = 0; s < openCount_; ++s, sum += kLaneBins)
        for (std::size_t b = 0; b < kLaneBins; ++b)
            sum[b] += bins[b];
    laneSums_.resize((openCount_ + 1) * kLaneBins);
    std::copy(bins, bins + kLaneBins, laneSums_.begin() + static_cast<std::ptrdiff_t>(openCount_ * kLaneBins));
    ++openCount_;
}

// Slots past openCount_ that were kept from before a silence are overwritten rather than pushed
// again.
void ChordSegmentChoice::ExtendProfileSums(const sonora::PitchClassProfile& profile)
{
    for (std::size_t s = 0; s < openCount_; ++s)
        openSums_[s] += profile;
    if (openCount_ < openSums_.size())
        openSums_[openCount_] = profile;
    else
        openSums_.push_back(profile);
    ++openCount_;
}

// Each 12-double slice of the block is copied into a fresh 12-bin profile; afterwards the block is
// freed and scoring stays one by one until Clear.
void ChordSegmentChoice::LeaveLanes()
{
    openSums_.assign(openCount_, sonora::PitchClassProfile(sonora::PITCH_CLASS_DIVISION_12));
    for (std::size_t s = 0; s < openCount_; ++s)
        std::copy(laneSums_.begin() + static_cast<std::ptrdiff_t>(s * kLaneBins),
                  laneSums_.begin() + static_cast<std::ptrdiff_t>((s + 1) * kLaneBins), openSums_[s].begin());
    std::vector<double>().swap(laneSums_);
    scoring_ = SegmentScoring::kOneByOne;
}

// column_[s] is the best chord of the sum that starts at partition lastSilent_ + 1 + s and ends at
// the partition just added.
void ChordSegmentChoice::ScoreOpenSums()
{
    column_.resize(openCount_);
    if (scoring_ == SegmentScoring::kLanes)
        laneScorer_.FindBestChords(laneSums_.data(), openCount_, column_.data());
    else
        for (std::size_t s = 0; s < openCount_; ++s)
            column_[s] = scorer_.FindBestChord(openSums_[s]);
}

void ChordSegmentChoice::AddPartition(const SongPartition& partition)
{
    const int i = static_cast<int>(entries_.size());
    SegmentEntry entry;
    entry.index = i;

    // A silent partition links to the previous one with a score of 0.0 and no name, and closes
    // every open sum.
    if (partition.IsSilent())
    {
        entry.back = i - 1;
        entry.score = 0.0;
        entries_.push_back(entry);
        lastSilent_ = i;
        openCount_ = 0;
        return;
    }

    // Extend every open stretch by partition i, then open the stretch that starts at i.
    const sonora::PitchClassProfile& profile = *partition.GetProfile();
    // The switch happens before extending, so every open sum is kept in one form.
    if (scoring_ == SegmentScoring::kLanes && profile.size() != kLaneBins)
        LeaveLanes();
    if (scoring_ == SegmentScoring::kLanes)
        ExtendLaneSums(profile);
    else
        ExtendProfileSums(profile);

    // The split k = L (one segment since the last silence) is the starting value; then every
    // later split, replacing only on a strictly greater total. Names are written once, for
    // the split that is kept.
    ScoreOpenSums();
    // With lastSilent_ = -1 and i = 2, column_ holds the sums 0..2, 1..2 and 2..2. The loop tries
    // k = -1 (column_[0] alone), k = 0 (column_[1] + E[0]) and k = 1 (column_[2] + E[1]). Because
    // only a strictly greater total replaces the kept one, the first pass over k = last never
    // replaces the starting value.
    const int last = lastSilent_;
    ScoredChord kept = column_[0];
    entry.back = last;
    entry.score = kept.score;
    for (int k = last; k < i; ++k)
    {
        const ScoredChord& candidate = column_[static_cast<std::size_t>(k - last)];
        double total = candidate.score;
        // At k = -1 there is no earlier entry to add, so the total is the candidate's score alone.
        if (k >= 0)
            total = candidate.score + entries_[static_cast<std::size_t>(k)].score;
        if (entry.score < total)
        {
            entry.score = total;
            entry.back = k;
            kept = candidate;
        }
    }
    // The name is built only for the kept candidate, not for each one tried.
    entry.name = ChordScorer::NameOf(kept);
    entries_.push_back(std::move(entry));
}

// For example, entry 4 has "G" and back 2, entry 2 has "G" and back 0, and entry 0 has "C" and
// back -1. Entry 2 carries the same name, so the walk from 4 goes on to 0 and yields {1, G}, then
// {0, C}; reversed, this gives {0, C}, {1, G}. Consecutive silent entries share the name "" and
// join into one segment.
std::vector<ChordSegment> ChordSegmentChoice::ChooseSegments() const
{
    std::vector<ChordSegment> reversed;
    if (entries_.empty())
        return reversed;

    int t = static_cast<int>(entries_.size()) - 1;
    for (;;)
    {
        const std::string& name = entries_[static_cast<std::size_t>(t)].name;
        int w = entries_[static_cast<std::size_t>(t)].back;
        while (w >= 0 && entries_[static_cast<std::size_t>(w)].name == name)
            w = entries_[static_cast<std::size_t>(w)].back;
        reversed.push_back(ChordSegment{w + 1, name});
        if (w < 0)
            break;
        t = w;
    }
    return std::vector<ChordSegment>(reversed.rbegin(), reversed.rend());
}
