// Speed and memory of the whole analysis of one song, in CPU time of one core: decoding into the analysis form (with the
// tuning estimate), partitions with their profiles, and the segment choice. Prints each time
// relative to the song's length and the process's peak memory, so run it once per song:
//
//   speed <song.mp3>
// make_corpus writes speed-4min.mp3 and speed-60min.mp3 for this.

#include <sys/resource.h>

#include <cstdio>
#include <string>

#include "bench/CpuClock.h"
#include "bench/ReferenceRecogniser.h"
#include "platform/sonora/Sonora.h"
#ifdef BENCH_WITH_PLUGIN
#include "bench/PluginRecogniser.h"
#endif

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: speed <song.mp3>\n");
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

    bench::RecognitionTimes times;
#ifdef BENCH_WITH_PLUGIN
    const char* recogniser = "the plug-in's (libvelorin2)";
    const auto chords = bench::RecogniseWithPlugin(file, &times);
#else
    const char* recogniser = "the reference of bench/";
    const auto chords = bench::RecogniseWithReference(file, &times);
#endif
    const double total = loadSeconds + times.partitionsSeconds + times.segmentsSeconds;

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("song               %s\n", argv[1]);
    std::printf("recogniser         %s\n", recogniser);
    std::printf("length             %.1f s, %zu partitions, %zu chord events\n", songSeconds, times.partitions, chords.size());
    std::printf("decode + tuning    %8.3f s CPU  (%6.0fx real time)\n", loadSeconds, songSeconds / loadSeconds);
    std::printf("partitions         %8.3f s CPU  (%6.0fx real time)\n", times.partitionsSeconds, songSeconds / times.partitionsSeconds);
    std::printf("segment choice     %8.3f s CPU  (%6.0fx real time)\n", times.segmentsSeconds, songSeconds / times.segmentsSeconds);
    std::printf("whole analysis     %8.3f s CPU  (%6.0fx real time)\n", total, songSeconds / total);
    std::printf("peak memory        %8.1f MB\n", usage.ru_maxrss / 1024.0);
    return 0;
}
