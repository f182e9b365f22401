#pragma once

// The plug-in's own recogniser (libvelorin2.so): AudioAnalyzer::BuildPartitions, then the
// HarmonicAnalyzer's segment choice; the chord names of the chosen segments without the
// chord-database lookup (which only turns names into chord objects).

#include <vector>

#include "bench/ReferenceRecogniser.h"

namespace bench {

std::vector<RecognisedChord> RecogniseWithPlugin(sonora::AudioFile& file, RecognitionTimes* times = nullptr);

// The segment choice of the same partitions scored one template at a time, as the plug-in did
// before its templates were scored side by side, and again side by side: each the least CPU
// seconds of `rounds` runs taken in turn (so that a busy machine weighs on both alike), and
// whether the two chose the same segments.
struct OneByOneComparison {
    int rounds = 3;
    double oneByOneSeconds = 0.0;
    double sideBySideSeconds = 0.0;
    bool sameSegments = false;
};

// RecogniseWithPlugin, then the one-by-one comparison on the same partitions.
std::vector<RecognisedChord> RecogniseWithPluginAndCompare(sonora::AudioFile& file, RecognitionTimes& times,
                                                           OneByOneComparison& comparison);

// The instruction set of the plug-in's template lanes on this processor.
const char* PluginLaneInstructions();

}  // namespace bench
