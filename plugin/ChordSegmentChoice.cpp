#include "plugin/ChordSegmentChoice.h"

#include "plugin/SongPartition.h"

void ChordSegmentChoice::Clear()
{
    entries_.clear();
    openCount_ = 0;
    lastSilent_ = -1;
}

void ChordSegmentChoice::ReleaseWorkspace()
{
    std::vector<sonora::PitchClassProfile>().swap(openSums_);
    openCount_ = 0;
}

void ChordSegmentChoice::AddPartition(const SongPartition& partition)
{
    const int i = static_cast<int>(entries_.size());
    SegmentEntry entry;
    entry.index = i;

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
    for (std::size_t s = 0; s < openCount_; ++s)
        openSums_[s] += profile;
    if (openCount_ < openSums_.size())
        openSums_[openCount_] = profile;
    else
        openSums_.push_back(profile);
    ++openCount_;

    // The split k = L (one segment since the last silence) is the starting value; then every
    // later split, replacing only on a strictly greater total. Names are written once, for
    // the split that is kept.
    const int last = lastSilent_;
    const ScoredChord whole = scorer_.FindBestChord(openSums_[0]);
    ScoredChord kept = whole;
    entry.back = last;
    entry.score = whole.score;
    for (int k = last; k < i; ++k)
    {
        const ScoredChord candidate =
            k == last ? whole : scorer_.FindBestChord(openSums_[static_cast<std::size_t>(k - last)]);
        double total = candidate.score;
        if (k >= 0)
            total = candidate.score + entries_[static_cast<std::size_t>(k)].score;
        if (entry.score < total)
        {
            entry.score = total;
            entry.back = k;
            kept = candidate;
        }
    }
    entry.name = ChordScorer::NameOf(kept);
    entries_.push_back(std::move(entry));
}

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
