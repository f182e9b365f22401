#pragma once

// The plug-in's own recogniser (libvelorin2.so): AudioAnalyzer::BuildPartitions, then the
// HarmonicAnalyzer's segment choice; the chord names of the chosen segments without the
// chord-database lookup (which only turns names into chord objects).

#include <vector>

#include "bench/ReferenceRecogniser.h"

namespace bench {

std::vector<RecognisedChord> RecogniseWithPlugin(sonora::AudioFile& file, RecognitionTimes* times = nullptr);

}  // namespace bench
