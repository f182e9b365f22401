#include "plugin/TemplateScore.h"

#include <cfloat>
#include <cmath>

#include "platform/sonora/PitchClassProfile.h"
#include "plugin/ChordTemplateBank.h"

namespace {

constexpr int kBins = ChordTemplate::kBinCount;
constexpr int kRootsTried = 3;

// The 12 bins of a profile (a profile of fewer bins reads 0.0 beyond its end), its largest
// bin, and whether the shortcut of skipped zero products gives the full loops' sums.
struct Bins
{
    double p[kBins];
    double largest;
    bool shortcutExact;
};

Bins ReadBins(const sonora::PitchClassProfile& profile)
{
    Bins bins;
    bins.largest = -DBL_MAX;
    double smallest = DBL_MAX;
    bool finite = true;
    for (int i = 0; i < kBins; ++i)
    {
        const double value = static_cast<std::size_t>(i) < profile.size() ? profile[static_cast<std::size_t>(i)] : 0.0;
        bins.p[i] = value;
        if (value > bins.largest)
            bins.largest = value;
        if (value < smallest)
            smallest = value;
        finite = finite && std::isfinite(value);
    }
    // Every max - p[i] must be finite too, or 0 * (max - p[i]) would not be a zero.
    bins.shortcutExact = finite && std::isfinite(bins.largest - smallest);
    return bins;
}

double Score(const Bins& bins, const ChordTemplate& chordTemplate)
{
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    if (bins.shortcutExact && chordTemplate.HasBinaryWeights())
    {
        for (int i : chordTemplate.GetNoteBins())
            a += bins.p[i];
        for (int i : chordTemplate.GetOtherBins())
            b += bins.p[i];
        for (int i : chordTemplate.GetNoteBins())
            c += bins.largest - bins.p[i];
    }
    else
    {
        for (int i = 0; i < kBins; ++i)
        {
            const double t = chordTemplate[i];
            const double u = t == 0.0 ? 1.0 : 0.0;  // the complement's weight
            a += t * bins.p[i];
            b += bins.p[i] * u;
            c += t * (bins.largest - bins.p[i]);
        }
    }
    return 3.0 * a / chordTemplate.GetNoteCount() - (c + b) - 1.0;
}

} // namespace

double TemplateScore(const sonora::PitchClassProfile& profile, const ChordTemplate& chordTemplate)
{
    return Score(ReadBins(profile), chordTemplate);
}

ChordCandidate FindBestChord(const sonora::PitchClassProfile& profile)
{
    const ScoredChord best = ChordScorer().FindBestChord(profile);
    return ChordCandidate{best.score, ChordScorer::NameOf(best)};
}

ScoredChord ChordScorer::FindBestChord(const sonora::PitchClassProfile& profile)
{
    const ChordTemplateBank& bank = *ChordTemplateBank::Instance();
    const Bins bins = ReadBins(profile);
    profile.GetSortedValueIndexes(sorted_);

    ScoredChord best;
    best.score = -DBL_MAX;
    const std::size_t rootsTried = sorted_.size() < kRootsTried ? sorted_.size() : kRootsTried;
    for (std::size_t k = 0; k < rootsTried; ++k)
    {
        const int root = sorted_[k].second;
        if (bank.GetTemplate(0, root) == nullptr)
            continue;  // a bin of a finer division than 12 names no root
        for (int type = 0; type < ChordTemplateBank::kTypeCount; ++type)
        {
            const double score = Score(bins, *bank.GetTemplate(type, root));
            if (score > best.score)
            {
                best.score = score;
                best.type = type;
                best.root = root;
            }
        }
    }
    return best;
}

std::string ChordScorer::NameOf(const ScoredChord& chord)
{
    if (chord.type < 0)
        return std::string();
    const ChordTemplateBank& bank = *ChordTemplateBank::Instance();
    return ChordTemplateBank::GetChordName(bank.GetBaseTemplates()[static_cast<std::size_t>(chord.type)], chord.root);
}
