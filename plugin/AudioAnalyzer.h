#pragma once
// The whole chord analysis of a loaded song: its first track is cut into partitions (one per
// buffer, silent or with the buffer's pitch-class profile), and the HarmonicAnalyzer turns
// them into a chord track. Both steps report progress and stop when the user cancels.
// One process-wide instance, created on first use, never destroyed; it holds no data.

#include "plugin/SongPartition.h"

namespace sonora
{
class AudioFile;
class AudioTrack;
}
class HarmonicPerformance;

class AudioAnalyzer
{
public:
    static AudioAnalyzer* Instance();

    AudioAnalyzer(const AudioAnalyzer&) = delete;
    AudioAnalyzer& operator=(const AudioAnalyzer&) = delete;

    // Fills partitions (emptied first) with one partition per buffer of the track: 1 when
    // every buffer became a partition, 0 when the user cancelled (the list is then empty).
    // Windows the harmonic buffers in place. A null track gives an empty list and 1.
    int BuildPartitions(PartitionList& partitions, sonora::AudioTrack* track);

    // The chord track of the file's first track: a new performance (ownership mode 0) that
    // the caller owns, never null; empty when the analysis was cancelled or the file has no
    // track. Its events are the caller's to delete (or to hand to an EventTrigger).
    HarmonicPerformance* Analyse(sonora::AudioFile* file);

private:
    AudioAnalyzer() = default;
};
