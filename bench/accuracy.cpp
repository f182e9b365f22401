// Accuracy of chord recognition on the corpus made by make_corpus: the share of time where the
// recognised chord equals the truth, reduced to major / minor / no chord (diminished truths left
// out), and on all 9 chord types (chords compared by their notes).
//
//   accuracy <corpus folder> [--verbose]
// Figures are printed for the songs used while tuning, the held-out songs, and all.

#include <cstdio>
#include <iostream>
#include <string>

#include "bench/Corpus.h"
#include "bench/Evaluation.h"
#include "bench/ReferenceRecogniser.h"
#include "platform/sonora/Sonora.h"
#ifdef BENCH_WITH_PLUGIN
#include "bench/PluginRecogniser.h"
#endif

namespace {

// The chords of a song by the plug-in's recogniser when it is built, else by the reference.
// With the plug-in, the reference runs too (on a second load, as partitions window the
// buffers in place) and any difference between the two is counted.
std::vector<bench::RecognisedChord> Recognise(const std::string& path, int& disagreements) {
    sonora::Mp3File file;
    if (file.LoadFromFile(path, -1, true) != sonora::EC_SUCCESS) return {};
#ifdef BENCH_WITH_PLUGIN
    std::vector<bench::RecognisedChord> chords = bench::RecogniseWithPlugin(file);
    sonora::Mp3File again;
    again.LoadFromFile(path, -1, true);
    const std::vector<bench::RecognisedChord> reference = bench::RecogniseWithReference(again);
    bool same = reference.size() == chords.size();
    for (std::size_t i = 0; same && i < chords.size(); ++i)
        same = chords[i].startMs == reference[i].startMs && chords[i].name == reference[i].name;
    if (!same) ++disagreements;
    return chords;
#else
    (void)disagreements;
    return bench::RecogniseWithReference(file);
#endif
}

}  // namespace

int main(int argc, char** argv) {
    using namespace bench;
    if (argc < 2) {
        std::cerr << "usage: accuracy <corpus folder> [--verbose]\n";
        return 2;
    }
    const std::string folder = argv[1];
    const bool verbose = argc > 2 && std::string(argv[2]) == "--verbose";
    std::vector<CorpusSong> songs;
    if (!ReadCorpusList(folder, songs) || songs.empty()) {
        std::cerr << "accuracy: no corpus in " << folder << " (run make_corpus first)\n";
        return 1;
    }
    Score tuning, heldOut;
    int disagreements = 0;
    std::printf("%-8s %7s %7s %6s %6s  %s\n", "song", "maj/min", "9 types", "chords", "found", "kind");
    for (const CorpusSong& song : songs) {
        std::vector<TruthSpan> truth;
        sonora::Mp3File file;
        if (!ReadTruth(song.truthPath, truth) || file.LoadFromFile(song.audioPath, -1, true) != sonora::EC_SUCCESS) {
            std::cerr << "accuracy: cannot read " << song.name << '\n';
            return 1;
        }
        const sonora::AudioTrack& track = *file.GetTrack(0);
        const double seconds = static_cast<double>(track.GetSampleCount()) / track.GetAudioInfo().GetSampleRate();
        const std::vector<RecognisedChord> chords = Recognise(song.audioPath, disagreements);
        const Score score = Evaluate(truth, chords, seconds);
        (song.heldOut ? heldOut : tuning).Add(score);
        std::printf("%-8s %6.1f%% %6.1f%% %6d %6d  %s%s, tuning %+.0f c\n", song.name.c_str(), score.MajorMinor(), score.AllTypes(),
                    score.trueChords, score.recognisedSegments, song.description.c_str(), song.heldOut ? " [held out]" : "",
                    track.GetTuningCents());
        if (verbose) {
            for (const RecognisedChord& chord : chords) std::printf("    %8.2f %s\n", chord.startMs / 1000.0, chord.name.c_str());
        }
    }
    Score all = tuning;
    all.Add(heldOut);
    std::printf("\n%-10s %7s %7s %6s %6s\n", "set", "maj/min", "9 types", "chords", "found");
    std::printf("%-10s %6.1f%% %6.1f%% %6d %6d\n", "tuning", tuning.MajorMinor(), tuning.AllTypes(), tuning.trueChords, tuning.recognisedSegments);
    std::printf("%-10s %6.1f%% %6.1f%% %6d %6d\n", "held out", heldOut.MajorMinor(), heldOut.AllTypes(), heldOut.trueChords, heldOut.recognisedSegments);
    std::printf("%-10s %6.1f%% %6.1f%% %6d %6d\n", "all", all.MajorMinor(), all.AllTypes(), all.trueChords, all.recognisedSegments);
#ifdef BENCH_WITH_PLUGIN
    std::printf("\nrecogniser: the plug-in's (libvelorin2); the reference recogniser differs on %d of %zu songs\n",
                disagreements, songs.size());
#else
    std::printf("\nrecogniser: the reference recogniser of bench/ (the plug-in is not built)\n");
#endif
    return 0;
}
