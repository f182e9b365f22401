// Speed and memory of the whole analysis of one song, in CPU time of one core: decoding into the analysis form (with the
// recording's tuning, percussive share and timbre), partitions with their profiles, and the segment
// choice. Prints each time relative to the song's length, the whole analysis relative to the
// decoding alone (the estimates timed once more on the decoded track and taken off), and the
// process's peak memory, so run it once per song:
//
//   speed <song.mp3> [--compare]
//
// --compare also times the plug-in's segment choice on the same partitions scoring one template
// at a time (its former way) and side by side, each the least of three runs taken in turn, and
// checks that both choose the same segments.
// make_corpus writes speed-4min.mp3 and speed-60min.mp3 for this.

#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "bench/CpuClock.h"
#include "bench/ReferenceRecogniser.h"
#include "platform/sonora/PercussionEstimator.h"
#include "platform/sonora/Sonora.h"
#include "platform/sonora/TimbreEstimator.h"
#include "platform/sonora/TuningEstimator.h"
#ifdef BENCH_WITH_PLUGIN
#include "bench/PluginRecogniser.h"
#endif

int main(int argc, char** argv) {
    const bool compare = argc == 3 && std::strcmp(argv[2], "--compare") == 0;
    if (argc < 2 || (argc == 3 && !compare) || argc > 3) {
        std::fprintf(stderr, "usage: speed <song.mp3> [--compare]\n");
        return 2;
    }
    const double start = bench::CpuSeconds();
    sonora::Mp3File file;
    if (file.LoadFromFile(argv[1], -1, true) != sonora::EC_SUCCESS) {
        std::fprintf(stderr, "speed: cannot load %s (detail %d)\n", argv[1], file.GetLastError());
        return 1;
    }
    const double loadSeconds = bench::CpuSeconds() - start;
    const sonora::AudioTrack& track = *file.GetTrack(0);
    const double songSeconds = static_cast<double>(track.GetSampleCount()) / track.GetAudioInfo().GetSampleRate();
    const double tuningStart = bench::CpuSeconds();
    sonora::TuningEstimator::EstimateCents(track);
    const double percussionStart = bench::CpuSeconds();
    sonora::PercussionEstimator::EstimateShare(track);
    const double timbreStart = bench::CpuSeconds();
    sonora::TimbreEstimator::EstimateRichness(track);
    const double tuningSeconds = percussionStart - tuningStart;
    const double percussionSeconds = timbreStart - percussionStart;
    const double timbreSeconds = bench::CpuSeconds() - timbreStart;
    const double decodeSeconds = loadSeconds - tuningSeconds - percussionSeconds - timbreSeconds;

    bench::RecognitionTimes times;
#ifdef BENCH_WITH_PLUGIN
    const std::string recogniser = std::string("the plug-in's (libvelorin2), templates side by side with ") +
                                   bench::PluginLaneInstructions();
    bench::OneByOneComparison comparison;
    const auto chords = compare ? bench::RecogniseWithPluginAndCompare(file, times, comparison)
                                : bench::RecogniseWithPlugin(file, &times);
#else
    const std::string recogniser = "the reference of bench/";
    const auto chords = bench::RecogniseWithReference(file, &times);
    if (compare)
        std::fprintf(stderr, "speed: --compare needs the plug-in; ignored\n");
#endif
    const double total = loadSeconds + times.partitionsSeconds + times.segmentsSeconds;

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("song               %s\n", argv[1]);
    std::printf("recogniser         %s\n", recogniser.c_str());
    std::printf("length             %.1f s, %zu partitions, %zu chord events\n", songSeconds, times.partitions, chords.size());
    std::printf("decode + estimates %8.3f s CPU  (%6.0fx real time)\n", loadSeconds, songSeconds / loadSeconds);
    std::printf("  tuning           %8.3f s CPU\n", tuningSeconds);
    std::printf("  percussive share %8.3f s CPU\n", percussionSeconds);
    std::printf("  timbre richness  %8.3f s CPU\n", timbreSeconds);
    std::printf("partitions         %8.3f s CPU  (%6.0fx real time)\n", times.partitionsSeconds, songSeconds / times.partitionsSeconds);
    std::printf("segment choice     %8.3f s CPU  (%6.0fx real time)\n", times.segmentsSeconds, songSeconds / times.segmentsSeconds);
    std::printf("whole analysis     %8.3f s CPU  (%6.0fx real time, %.2f times the decoding alone)\n", total,
                songSeconds / total, total / decodeSeconds);
#ifdef BENCH_WITH_PLUGIN
    if (compare) {
        std::printf("segment choice, least of %d runs in turn:\n", comparison.rounds);
        std::printf("  one template at a time (former) %8.3f s CPU\n", comparison.oneByOneSeconds);
        std::printf("  templates side by side          %8.3f s CPU  (%.1fx faster; %s segments)\n",
                    comparison.sideBySideSeconds, comparison.oneByOneSeconds / comparison.sideBySideSeconds,
                    comparison.sameSegments ? "the same" : "DIFFERENT");
    }
#endif
    std::printf("peak memory        %8.1f MB\n", usage.ru_maxrss / 1024.0);
    return 0;
}
