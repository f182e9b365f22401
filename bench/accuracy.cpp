// Accuracy of chord recognition on the corpus made by make_corpus: the share of time where the
// recognised chord equals the truth, reduced to major / minor / no chord (diminished truths left
// out), and on all 9 chord types (chords compared by their notes).
//
//   accuracy <corpus folder> [--verbose] [--no-reference]
// Figures are printed for the songs used while tuning, the held-out songs, and all; then by
// style and by true chord type, with the segmentation (the share of time in a true chord whose
// recognised segment starts and ends within one partition of it). --no-reference skips the
// comparison with the reference recogniser.

#include <cstdio>
#include <iostream>
#include <map>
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
std::vector<bench::RecognisedChord> Recognise(const std::string& path, bool compare, int& disagreements) {
    sonora::Mp3File file;
    if (file.LoadFromFile(path, -1, true) != sonora::EC_SUCCESS) return {};
#ifdef BENCH_WITH_PLUGIN
    std::vector<bench::RecognisedChord> chords = bench::RecogniseWithPlugin(file);
    if (!compare) return chords;
    sonora::Mp3File again;
    again.LoadFromFile(path, -1, true);
    const std::vector<bench::RecognisedChord> reference = bench::RecogniseWithReference(again);
    bool same = reference.size() == chords.size();
    for (std::size_t i = 0; same && i < chords.size(); ++i)
        same = chords[i].startMs == reference[i].startMs && chords[i].name == reference[i].name;
    if (!same) ++disagreements;
    return chords;
#else
    (void)compare;
    (void)disagreements;
    return bench::RecogniseWithReference(file);
#endif
}

void PrintScore(const char* label, const bench::Score& score) {
    std::printf("%-16s %6.1f%% %6.1f%% %6.1f%% %6d %6d\n", label, score.MajorMinor(), score.AllTypes(), score.Segmentation(),
                score.trueChords, score.recognisedSegments);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace bench;
    if (argc < 2) {
        std::cerr << "usage: accuracy <corpus folder> [--verbose] [--no-reference]\n";
        return 2;
    }
    const std::string folder = argv[1];
    bool verbose = false;
    bool compare = true;
    for (int i = 2; i < argc; ++i) {
        verbose = verbose || std::string(argv[i]) == "--verbose";
        compare = compare && std::string(argv[i]) != "--no-reference";
    }
    std::vector<CorpusSong> songs;
    if (!ReadCorpusList(folder, songs) || songs.empty()) {
        std::cerr << "accuracy: no corpus in " << folder << " (run make_corpus first)\n";
        return 1;
    }
    Score tuning, heldOut;
    std::map<std::string, Score> tuningStyles, heldOutStyles;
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
        const std::vector<RecognisedChord> chords = Recognise(song.audioPath, compare, disagreements);
        const Score score = Evaluate(truth, chords, seconds);
        (song.heldOut ? heldOut : tuning).Add(score);
        (song.heldOut ? heldOutStyles : tuningStyles)[song.style].Add(score);
        std::printf("%-8s %6.1f%% %6.1f%% %6d %6d  %s%s, tuning %+.0f c, percussive %.3f, richness %.3f\n", song.name.c_str(), score.MajorMinor(), score.AllTypes(),
                    score.trueChords, score.recognisedSegments, song.description.c_str(), song.heldOut ? " [held out]" : "",
                    track.GetTuningCents(), track.GetPercussiveShare(), track.GetTimbreRichness());
        if (verbose) {
            for (const RecognisedChord& chord : chords) std::printf("    %8.2f %s\n", chord.startMs / 1000.0, chord.name.c_str());
        }
    }
    Score all = tuning;
    all.Add(heldOut);
    std::printf("\n%-16s %7s %7s %7s %6s %6s\n", "set", "maj/min", "9 types", "bounds", "chords", "found");
    PrintScore("tuning", tuning);
    PrintScore("held out", heldOut);
    PrintScore("all", all);
    for (const auto* styles : {&tuningStyles, &heldOutStyles}) {
        if (styles->size() < 2) continue;
        std::printf("\n%-16s %7s %7s %7s %6s %6s\n", styles == &tuningStyles ? "style (tuning)" : "style (held out)", "maj/min",
                    "9 types", "bounds", "chords", "found");
        for (const auto& [style, score] : *styles) PrintScore(style.c_str(), score);
    }
    std::printf("\n%-16s %8s %8s\n", "true type", "tuning", "held out");
    for (int type = 0; type < Score::kTypes; ++type) {
        const std::string name = std::string("X") + ChordTypes()[static_cast<std::size_t>(type)].suffix;
        std::printf("%-16s %7.1f%% %7.1f%%\n", name.c_str(), tuning.OfType(type), heldOut.OfType(type));
    }
#ifdef BENCH_WITH_PLUGIN
    if (compare)
        std::printf("\nrecogniser: the plug-in's (libvelorin2); the reference recogniser differs on %d of %zu songs\n",
                    disagreements, songs.size());
    else
        std::printf("\nrecogniser: the plug-in's (libvelorin2)\n");
#else
    std::printf("\nrecogniser: the reference recogniser of bench/ (the plug-in is not built)\n");
#endif
    return 0;
}
