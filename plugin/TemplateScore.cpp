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
    double p[kBins + 1];      // p[12] = +0.0: the padding slot of the bin lists below
    double below[kBins + 1];  // largest - p[i]; below[12] = +0.0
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
    for (int i = 0; i < kBins; ++i)
        bins.below[i] = bins.largest - bins.p[i];
    bins.p[kBins] = 0.0;
    bins.below[kBins] = 0.0;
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
            c += bins.below[i];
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

// The note bins and the other bins of the 9 types on one root, ascending, padded to fixed
// lengths with the zero slot 12: adding +0.0 leaves the sums unchanged, and fixed lengths let
// the processor sum the 9 types side by side.
constexpr int kMostNotes = 5;
constexpr int kMostOthers = kBins - 3;

struct RootBins
{
    unsigned char notes[ChordTemplateBank::kTypeCount][kMostNotes];
    unsigned char others[ChordTemplateBank::kTypeCount][kMostOthers];
    double noteCount[ChordTemplateBank::kTypeCount];
    bool usable;  // every type has 0/1 weights and fits the fixed lengths
};

const RootBins& BinsOfRoot(int root)
{
    static const std::vector<RootBins> roots = [] {
        std::vector<RootBins> all(ChordTemplateBank::kRootCount);
        const ChordTemplateBank& bank = *ChordTemplateBank::Instance();
        for (int r = 0; r < ChordTemplateBank::kRootCount; ++r)
        {
            RootBins& lists = all[static_cast<std::size_t>(r)];
            lists.usable = true;
            for (int type = 0; type < ChordTemplateBank::kTypeCount; ++type)
            {
                const ChordTemplate& chordTemplate = *bank.GetTemplate(type, r);
                const std::vector<int>& notes = chordTemplate.GetNoteBins();
                const std::vector<int>& others = chordTemplate.GetOtherBins();
                lists.usable = lists.usable && chordTemplate.HasBinaryWeights() &&
                               notes.size() <= kMostNotes && others.size() <= kMostOthers;
                for (int j = 0; j < kMostNotes; ++j)
                    lists.notes[type][j] = static_cast<unsigned char>(
                        j < static_cast<int>(notes.size()) ? notes[static_cast<std::size_t>(j)] : kBins);
                for (int j = 0; j < kMostOthers; ++j)
                    lists.others[type][j] = static_cast<unsigned char>(
                        j < static_cast<int>(others.size()) ? others[static_cast<std::size_t>(j)] : kBins);
                lists.noteCount[type] = chordTemplate.GetNoteCount();
            }
        }
        return all;
    }();
    return roots[static_cast<std::size_t>(root)];
}

// The 9 scores of one root, each exactly what Score gives for its template.
void ScoreTypes(const Bins& bins, const RootBins& lists, double scores[ChordTemplateBank::kTypeCount])
{
    for (int type = 0; type < ChordTemplateBank::kTypeCount; ++type)
    {
        double a = 0.0;
        double b = 0.0;
        double c = 0.0;
        for (int j = 0; j < kMostNotes; ++j)
            a += bins.p[lists.notes[type][j]];
        for (int j = 0; j < kMostOthers; ++j)
            b += bins.p[lists.others[type][j]];
        for (int j = 0; j < kMostNotes; ++j)
            c += bins.below[lists.notes[type][j]];
        scores[type] = 3.0 * a / lists.noteCount[type] - (c + b) - 1.0;
    }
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
        if (root < 0 || root >= ChordTemplateBank::kRootCount)
            continue;  // a bin of a finer division than 12 names no root
        const RootBins& lists = BinsOfRoot(root);
        double scores[ChordTemplateBank::kTypeCount];
        if (bins.shortcutExact && lists.usable)
            ScoreTypes(bins, lists, scores);
        else
            for (int type = 0; type < ChordTemplateBank::kTypeCount; ++type)
                scores[type] = Score(bins, *bank.GetTemplate(type, root));
        for (int type = 0; type < ChordTemplateBank::kTypeCount; ++type)
        {
            if (scores[type] > best.score)
            {
                best.score = scores[type];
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
