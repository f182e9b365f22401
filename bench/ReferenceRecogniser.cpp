/*
 * Recognises chords in an audio file without the plug-in. Each buffer of the first track becomes a
 * partition, either silent or holding the profile from CreateNormalizedPCP. Between silent
 * partitions, a dynamic programme splits every run into segments, matches each segment's summed
 * profile against the nine chord types on three candidate roots, and keeps the split with the
 * highest total score. Backtracking then merges neighbouring segments that name the same chord.
 */
#include "bench/CpuClock.h"
#include "bench/ReferenceRecogniser.h"

#include <array>
#include <limits>
#include <memory>

#include "bench/Corpus.h"
#include "platform/sonora/Sonora.h"

namespace bench {

namespace {

struct Partition {
    std::int64_t start;
    bool silent;
    sonora::PitchClassProfile profile;
};

struct Candidate {
    double score;
    std::string name;
};

using Weights = std::array<double, 12>;

class Templates {
public:
    Templates() {
        for (int root = 0; root < 12; ++root) {
            for (std::size_t type = 0; type < ChordTypes().size(); ++type) {
                Weights weights{};
                // Each template weighs chord tones 1 and all others 0, and counts_ keeps the
                // number of tones of each type.
                for (int interval : ChordTypes()[type].intervals) weights[static_cast<std::size_t>((root + interval) % 12)] = 1.0;
                weights_[static_cast<std::size_t>(root)][type] = weights;
                counts_[type] = static_cast<int>(ChordTypes()[type].intervals.size());
                names_[static_cast<std::size_t>(root)][type] = std::string(RootName(root)) + ChordTypes()[type].suffix;
            }
        }
    }

    double Score(const sonora::PitchClassProfile& p, int root, int type) const {
        const Weights& t = weights_[static_cast<std::size_t>(root)][static_cast<std::size_t>(type)];
        double max = -std::numeric_limits<double>::max();
        for (int i = 0; i < 12; ++i)
            if (p[static_cast<std::size_t>(i)] > max) max = p[static_cast<std::size_t>(i)];
        double a = 0.0, b = 0.0, c = 0.0;
        for (std::size_t i = 0; i < 12; ++i) {
            a += t[i] * p[i];
            b += p[i] * (1.0 - t[i]);
            c += t[i] * (max - p[i]);
        }
        // The score rewards the mean strength of chord tones and penalises energy off the chord
        // and chord tones weaker than the profile's peak. With 1 on C, E and G and 0 elsewhere, C
        // major scores 3*3/3 - 0 - 1 = 2, while C7 scores 3*3/4 - 1 - 1 = 0.25, because its
        // missing tenth semitone adds 1 to c.
        return 3.0 * a / counts_[static_cast<std::size_t>(type)] - (c + b) - 1.0;
    }

    Candidate Best(const sonora::PitchClassProfile& p, std::vector<std::pair<double, int>>& pairs) const {
        Candidate best{-std::numeric_limits<double>::max(), ""};
        const std::string* name = nullptr;
        // Only the first three entries that GetSortedValueIndexes puts in pairs serve as roots.
        // pairs is passed in so its storage is reused across calls, and a later score must be
        // strictly higher to win.
        p.GetSortedValueIndexes(pairs);
        for (int k = 0; k < 3; ++k) {
            const int root = pairs[static_cast<std::size_t>(k)].second;
            for (int type = 0; type < 9; ++type) {
                const double s = Score(p, root, type);
                if (s > best.score) {
                    best.score = s;
                    name = &names_[static_cast<std::size_t>(root)][static_cast<std::size_t>(type)];
                }
            }
        }
        if (name) best.name = *name;
        return best;
    }

private:
    std::array<std::array<Weights, 9>, 12> weights_{};
    std::array<int, 9> counts_{};
    std::array<std::array<std::string, 9>, 12> names_;
};

std::vector<Partition> BuildPartitions(sonora::AudioTrack& track) {
    std::vector<Partition> partitions;
    // Each buffer is one partition, and its start is computed as if every buffer held as many
    // samples as the first.
    const std::uint64_t perBuffer = track.GetBufferCount() > 0 ? track.GetBuffer(0).size() : 0;
    sonora::AudioTool& tool = *sonora::AudioTool::Instance();
    const short peak = tool.GetMaxAmplitude(track);
    for (int i = 0; i < track.GetBufferCount(); ++i) {
        const auto offset = static_cast<std::uint32_t>(static_cast<std::uint64_t>(i) * perBuffer);
        const std::int64_t start = sonora::AudioUtil::Instance()->GetTimeInMilliSeconds(track.GetAudioInfo(), offset);
        sonora::AudioBuffer& buffer = track.GetBuffer(i);
        // A buffer becomes a silent partition if IsDirty flags it against the track's peak
        // amplitude, or if no profile can be created for it.
        if (tool.IsDirty(buffer, peak)) {
            partitions.push_back({start, true, sonora::PitchClassProfile()});
            continue;
        }
        tool.ApplyWindowing(buffer, sonora::WINDOW_HANN);
        std::unique_ptr<sonora::PitchClassProfile> profile(tool.CreatePitchClassProfile(buffer));
        if (!profile)
            partitions.push_back({start, true, sonora::PitchClassProfile()});
        else
            partitions.push_back({start, false, profile->CreateNormalizedPCP()});
    }
    return partitions;
}

struct Entry {
    int back;
    double score;
    std::string name;
};

// entries[i] holds the best total score for partitions up to i when a segment ends at i; back is
// the partition before that segment and name is its chord. Segments never cross a silent
// partition: last marks the latest one, and sums[j] is the profile sum from last + 1 + j through
// i, grown by adding each new profile to every sum. A run of m partitions therefore costs m(m+1)/2
// template matches.
std::vector<RecognisedChord> ChooseSegments(const std::vector<Partition>& partitions) {
    static const Templates templates;
    const int n = static_cast<int>(partitions.size());
    std::vector<Entry> entries(static_cast<std::size_t>(n));
    std::vector<sonora::PitchClassProfile> sums;  // sums[s - (last + 1)] = profiles of s..i
    std::vector<Candidate> column;
    std::vector<std::pair<double, int>> pairs;
    int last = -1;
    for (int i = 0; i < n; ++i) {
        const Partition& partition = partitions[static_cast<std::size_t>(i)];
        Entry& entry = entries[static_cast<std::size_t>(i)];
        if (partition.silent) {
            // A silent entry scores 0, names no chord and points to the previous partition. Totals
            // therefore restart after it, and consecutive silent partitions merge when
            // backtracking.
            entry = {i - 1, 0.0, ""};
            last = i;
            sums.clear();
            continue;
        }
        for (auto& sum : sums) sum += partition.profile;
        sums.push_back(partition.profile);
        column.clear();
        for (const auto& sum : sums) column.push_back(templates.Best(sum, pairs));
        entry = {last, column[0].score, column[0].name};
        for (int k = last; k < i; ++k) {
            const Candidate& candidate = column[static_cast<std::size_t>(k + 1 - (last + 1))];
            const double x = candidate.score + (k >= 0 ? entries[static_cast<std::size_t>(k)].score : 0.0);
            // The segment k+1..i is added to the best total ending at k. A segment starting right
            // after a silence adds that silent entry's 0, and one starting at partition 0 adds
            // nothing.
            if (entry.score < x) entry = {k, x, candidate.name};
        }
    }
    std::vector<RecognisedChord> chords;
    if (n == 0) return chords;
    int t = n - 1;
    for (;;) {
        int w = entries[static_cast<std::size_t>(t)].back;
        // Stepping back over entries with the same name merges adjacent segments of one chord. For
        // example, if entry 3 names G and points to 1, and entry 1 names C and points to -1, the
        // result is C from partition 0 and G from partition 2.
        while (w >= 0 && entries[static_cast<std::size_t>(w)].name == entries[static_cast<std::size_t>(t)].name)
            w = entries[static_cast<std::size_t>(w)].back;
        chords.insert(chords.begin(), {partitions[static_cast<std::size_t>(w + 1)].start, entries[static_cast<std::size_t>(t)].name});
        if (w < 0) break;
        t = w;
    }
    return chords;
}

}  // namespace

std::vector<RecognisedChord> RecogniseWithReference(sonora::AudioFile& file, RecognitionTimes* times) {
    sonora::AudioTrack* track = file.GetTrack(0);
    // With no first track, the result is empty and times is left untouched.
    if (!track) return {};
    double begin = CpuSeconds();
    const std::vector<Partition> partitions = BuildPartitions(*track);
    const double partitionSeconds = CpuSeconds() - begin;
    begin = CpuSeconds();
    std::vector<RecognisedChord> chords = ChooseSegments(partitions);
    if (times) {
        times->partitionsSeconds = partitionSeconds;
        times->segmentsSeconds = CpuSeconds() - begin;
        times->partitions = partitions.size();
    }
    return chords;
}

}  // namespace bench
