#include "bench/CpuClock.h"
#include "bench/PluginRecogniser.h"


#include "plugin/AudioAnalyzer.h"
#include "plugin/HarmonicAnalyzer.h"
#include "plugin/SongPartition.h"

namespace bench {

std::vector<RecognisedChord> RecogniseWithPlugin(sonora::AudioFile& file, RecognitionTimes* times) {
    double begin = CpuSeconds();
    PartitionList partitions;
    AudioAnalyzer::Instance()->BuildPartitions(partitions, file.GetTrack(0));
    const std::size_t count = partitions.size();
    const double partitionSeconds = CpuSeconds() - begin;

    begin = CpuSeconds();
    HarmonicAnalyzer& analyzer = *HarmonicAnalyzer::Instance();
    analyzer.SetPartitions(std::move(partitions));
    std::vector<RecognisedChord> chords;
    for (const ChordSegment& segment : analyzer.ChosenSegments())
        chords.push_back({analyzer.GetPartitions()[static_cast<std::size_t>(segment.firstPartition)]->GetStart(), segment.name});
    if (times) {
        times->partitionsSeconds = partitionSeconds;
        times->segmentsSeconds = CpuSeconds() - begin;
        times->partitions = count;
    }
    analyzer.Reset();
    return chords;
}

}  // namespace bench
