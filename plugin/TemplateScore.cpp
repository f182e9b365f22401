#include "plugin/TemplateScore.h"

#include <cfloat>

#include "platform/sonora/PitchClassProfile.h"
#include "plugin/ChordTemplateBank.h"

namespace {

constexpr int kBins = ChordTemplate::kBinCount;
constexpr int kRootsTried = 3;

// Bin i of the profile; a profile of fewer bins reads 0.0 beyond its end.
double Bin(const sonora::PitchClassProfile& profile, int i)
{
    return static_cast<std::size_t>(i) < profile.size() ? profile[static_cast<std::size_t>(i)] : 0.0;
}

double LargestBin(const sonora::PitchClassProfile& profile)
{
    double largest = -DBL_MAX;
    for (int i = 0; i < kBins; ++i)
        if (Bin(profile, i) > largest)
            largest = Bin(profile, i);
    return largest;
}

// The score with the profile's largest bin already known: the same value TemplateScore
// gives, without building the complement template.
double ScoreWithMax(const sonora::PitchClassProfile& profile, double largest, const ChordTemplate& chordTemplate)
{
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    for (int i = 0; i < kBins; ++i)
    {
        const double p = Bin(profile, i);
        const double t = chordTemplate[i];
        const double u = t == 0.0 ? 1.0 : 0.0;  // the complement's weight
        a += t * p;
        b += p * u;
        c += t * (largest - p);
    }
    return 3.0 * a / chordTemplate.GetNoteCount() - (c + b) - 1.0;
}

} // namespace

double TemplateScore(const sonora::PitchClassProfile& profile, const ChordTemplate& chordTemplate)
{
    return ScoreWithMax(profile, LargestBin(profile), chordTemplate);
}

ChordCandidate FindBestChord(const sonora::PitchClassProfile& profile)
{
    std::vector<std::pair<double, int>> sorted;
    return FindBestChord(profile, sorted);
}

ChordCandidate FindBestChord(const sonora::PitchClassProfile& profile,
                             std::vector<std::pair<double, int>>& sortedScratch)
{
    const ChordTemplateBank& bank = *ChordTemplateBank::Instance();
    const double largest = LargestBin(profile);
    profile.GetSortedValueIndexes(sortedScratch);

    double best = -DBL_MAX;
    int bestType = -1;
    int bestRoot = -1;
    const int rootsTried = sortedScratch.size() < kRootsTried ? static_cast<int>(sortedScratch.size()) : kRootsTried;
    for (int k = 0; k < rootsTried; ++k)
    {
        const int root = sortedScratch[static_cast<std::size_t>(k)].second;
        const ChordTemplate* first = bank.GetTemplate(0, root);
        if (first == nullptr)
            continue;  // a bin of a finer division than 12 names no root
        for (int type = 0; type < ChordTemplateBank::kTypeCount; ++type)
        {
            const double score = ScoreWithMax(profile, largest, *bank.GetTemplate(type, root));
            if (score > best)
            {
                best = score;
                bestType = type;
                bestRoot = root;
            }
        }
    }

    ChordCandidate candidate;
    candidate.score = best;
    if (bestType >= 0)
        candidate.name = ChordTemplateBank::GetChordName(bank.GetBaseTemplates()[static_cast<std::size_t>(bestType)], bestRoot);
    return candidate;
}
