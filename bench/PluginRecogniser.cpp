/*
 * Runs the plug-in's chord recognition on an audio file and reports where each chosen segment
 * starts and which chord it names, optionally timing the two stages in CPU seconds. Both public
 * entry points share one routine. When a comparison is requested, that routine re-runs the segment
 * choice on the analyser's partitions under both scoring modes and checks each result against the
 * segments the analyser chose.
 */
#include "bench/PluginRecogniser.h"

#include <algorithm>

#include "bench/CpuClock.h"
#include "plugin/AudioAnalyzer.h"
#include "plugin/ChordSegmentChoice.h"
#include "plugin/HarmonicAnalyzer.h"
#include "plugin/SongPartition.h"

namespace bench {

namespace {

std::vector<RecognisedChord> Recognise(sonora::AudioFile& file, RecognitionTimes* times, OneByOneComparison* comparison) {
    double begin = CpuSeconds();
    PartitionList partitions;
    AudioAnalyzer::Instance()->BuildPartitions(partitions, file.GetTrack(0));
    // The count is read before the list is moved into the analyser, because the move leaves the
    // local list in an unspecified state.
    const std::size_t count = partitions.size();
    const double partitionSeconds = CpuSeconds() - begin;

    begin = CpuSeconds();
    HarmonicAnalyzer& analyzer = *HarmonicAnalyzer::Instance();
    analyzer.SetPartitions(std::move(partitions));
    std::vector<RecognisedChord> chords;
    // A chord starts where the first partition of its segment starts, as the analyser's stored
    // partitions report it.
    for (const ChordSegment& segment : analyzer.ChosenSegments())
        chords.push_back({analyzer.GetPartitions()[static_cast<std::size_t>(segment.firstPartition)]->GetStart(), segment.name});
    if (times) {
        times->partitionsSeconds = partitionSeconds;
        times->segmentsSeconds = CpuSeconds() - begin;
        times->partitions = count;
    }
    if (comparison) {
        const std::vector<ChordSegment> chosen = analyzer.ChosenSegments();
        comparison->sameSegments = true;
        // The minima start huge so that the first run sets them. sameSegments stays true only if
        // every run of both modes matched.
        comparison->oneByOneSeconds = 1e300;
        comparison->sideBySideSeconds = 1e300;
        for (int round = 0; round < comparison->rounds; ++round) {
            // The two modes alternate within each round, so load on the machine at any moment
            // affects both alike.
            for (SegmentScoring scoring : {SegmentScoring::kOneByOne, SegmentScoring::kLanes}) {
                begin = CpuSeconds();
                ChordSegmentChoice choice(scoring);
                for (const auto& partition : analyzer.GetPartitions()) choice.AddPartition(*partition);
                const std::vector<ChordSegment> segments = choice.ChooseSegments();
                const double seconds = CpuSeconds() - begin;
                double& least = scoring == SegmentScoring::kLanes ? comparison->sideBySideSeconds : comparison->oneByOneSeconds;
                least = std::min(least, seconds);
                comparison->sameSegments = comparison->sameSegments && segments == chosen;
            }
        }
    }
    // Reset comes only after the comparison, which still reads the analyser's partitions.
    analyzer.Reset();
    return chords;
}

}  // namespace

std::vector<RecognisedChord> RecogniseWithPlugin(sonora::AudioFile& file, RecognitionTimes* times) {
    return Recognise(file, times, nullptr);
}

std::vector<RecognisedChord> RecogniseWithPluginAndCompare(sonora::AudioFile& file, RecognitionTimes& times,
                                                           OneByOneComparison& comparison) {
    return Recognise(file, &times, &comparison);
}

const char* PluginLaneInstructions() {
    return LaneChordScorer::NameOf(LaneChordScorer::Widest());
}

}  // namespace bench
