/*
 * Scores pitch class profiles against chord templates and splits a list of partitions into chord
 * segments by dynamic programming. FindBestChord tries every template type on the three strongest
 * pitch classes of a profile, using TemplateScore. Tables lazily builds the summed profile of
 * every range of partitions and stores the best chord for each range. ChooseSegments fills the
 * entries from those candidates in two passes, then walks the back links from the last partition
 * and merges neighbouring entries that have the same chord name.
 */
#include "LiteralSegmentChoice.h"

#include <cfloat>
#include <memory>

#include "plugin/ChordTemplateBank.h"

namespace literal {

double TemplateScore(const sonora::PitchClassProfile& p, const ChordTemplate& t)
{
    // u is the template's complement, used to weigh the profile energy that lies outside the
    // template.
    const ChordTemplate u = t.Complement();
    // Starts at the lowest double, so any profile value becomes the peak.
    double max = -1.7976931348623157e308;
    for (int i = 0; i < 12; ++i)
        if (p[i] > max)
            max = p[i];
    double a = 0.0;
    for (int i = 0; i < 12; ++i)
        a += t[i] * p[i];
    double b = 0.0;
    for (int i = 0; i < 12; ++i)
        b += p[i] * u[i];
    double c = 0.0;
    for (int i = 0; i < 12; ++i)
        c += t[i] * (max - p[i]);
    // Computed as 3 times the template-weighted energy divided by the note count, minus the
    // shortfall of template notes below the peak (c), minus the energy off the template (b), minus
    // 1. Example: a three-note template weighted 1 against a profile of 1 on those notes and 0
    // elsewhere gives a=3, b=0, c=0, so the score is 3*3/3-0-1 = 2.
    return 3 * a / t.GetNoteCount() - (c + b) - 1;
}

ChordCandidate FindBestChord(const sonora::PitchClassProfile& p)
{
    const ChordTemplateBank& bank = *ChordTemplateBank::Instance();
    double best = -1.7976931348623157e308;
    std::string name;
    // Only the three strongest bins are tried as roots.
    const std::vector<std::pair<double, int>> pairs = p.GetSortedValueIndexes();
    for (int k = 0; k < 3; ++k)
    {
        const int root = pairs[k].second;
        // Every type from 0 to 8 is tried on each root. The strict > keeps the first of equal
        // scores.
        for (int type = 0; type <= 8; ++type)
        {
            const double s = literal::TemplateScore(p, *bank.GetTemplate(type, root));
            if (s > best)
            {
                best = s;
                name = ChordTemplateBank::GetChordName(bank.GetBaseTemplates()[type], root);
            }
        }
    }
    return ChordCandidate{best, name};
}

namespace {

class Tables
{
public:
    // Both tables hold n*n slots indexed by At. Slots with j < i stay unused.
    explicit Tables(const PartitionList& partitions)
        : partitions_(partitions), n_(static_cast<int>(partitions.size())),
          sums_(static_cast<std::size_t>(n_ * n_)), candidates_(static_cast<std::size_t>(n_ * n_))
    {
    }

    // Builds the sum of profiles i..j from the memoised sum i..j-1 plus partition j. A single
    // partition returns its own profile without storing a copy.
    const sonora::PitchClassProfile* RangeProfile(int i, int j)
    {
        if (j < i)
            return nullptr;
        std::unique_ptr<sonora::PitchClassProfile>& stored = sums_[At(i, j)];
        if (stored)
            return stored.get();
        if (i == j)
            return partitions_[i]->GetProfile();
        stored = std::make_unique<sonora::PitchClassProfile>(*RangeProfile(i, j - 1) + *partitions_[j]->GetProfile());
        return stored.get();
    }

    ChordCandidate& Candidate(int i, int j) { return candidates_[At(i, j)]; }

    void ComputeCandidates()
    {
        for (int i = 0; i < n_; ++i)
            for (int j = i; j < n_; ++j)
            {
                // Once a silent partition is reached, the range ending there scores 0 with no
                // name, and the break leaves every longer range from i unfilled.
                if (partitions_[j]->IsSilent())
                {
                    Candidate(i, j) = ChordCandidate{0.0, ""};
                    break;
                }
                Candidate(i, j) = FindBestChord(*RangeProfile(i, j));
            }
    }

private:
    std::size_t At(int i, int j) const { return static_cast<std::size_t>(i * n_ + j); }

    const PartitionList& partitions_;
    int n_;
    std::vector<std::unique_ptr<sonora::PitchClassProfile>> sums_;
    std::vector<ChordCandidate> candidates_;
};

} // namespace

Choice ChooseSegments(const PartitionList& partitions)
{
    const int n = static_cast<int>(partitions.size());
    Tables tables(partitions);
    tables.ComputeCandidates();

    std::vector<SegmentEntry> e(static_cast<std::size_t>(n));
    int last = -1;
    for (int i = 0; i < n; ++i)
    {
        // In the first pass, each entry takes the candidate for the whole range after the last
        // silent partition up to i, with back pointing at that silence (-1 when there is none).
        e[i] = SegmentEntry{i, last, tables.Candidate(last + 1, i).score, tables.Candidate(last + 1, i).name};
        if (partitions[i]->IsSilent())
            last = i;
    }
    last = -1;
    for (int i = 0; i < n; ++i)
    {
        // A silent partition scores 0, links back to the previous entry, and becomes the start for
        // later ranges.
        if (partitions[i]->IsSilent())
        {
            e[i].score = 0.0;
            e[i].back = i - 1;
            e[i].name = "";
            last = i;
            continue;
        }
        // Tries every split k from the last silence to i-1: the range k+1..i plus the best score
        // up to k, where k = -1 adds nothing. The strict < keeps the earliest split among equal
        // scores.
        for (int k = last; k <= i - 1; ++k)
        {
            double x = tables.Candidate(k + 1, i).score;
            if (k >= 0)
                x += e[k].score;
            if (e[i].score < x)
            {
                e[i].score = x;
                e[i].back = k;
                e[i].name = tables.Candidate(k + 1, i).name;
            }
        }
    }

    std::vector<ChordSegment> segments;
    if (n > 0)
    {
        int t = n - 1;
        for (;;)
        {
            int w = e[t].back;
            // Skips back over entries that have the same name as t, so consecutive ranges of one
            // chord merge into a single segment starting at w+1.
            while (w >= 0 && e[w].name == e[t].name)
                w = e[w].back;
            // Inserting at the front leaves the segments in time order after the backward walk.
            segments.insert(segments.begin(), ChordSegment{w + 1, e[t].name});
            t = w;
            if (w == -1)
                break;
        }
    }
    return Choice{e, segments};
}

} // namespace literal
