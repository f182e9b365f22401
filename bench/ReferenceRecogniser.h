#pragma once

// A small stand-alone recogniser for measuring the audio library's front end: partitions of
// the song's buffers (silent or with a normalised profile), 9 chord templates on the three
// strongest roots, and the dynamic programme of chord segments, column by column. It follows
// the plug-in's algorithm but needs neither the plug-in nor the chord database.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sonora/AudioFile.h"

namespace bench {

struct RecognisedChord {
    std::int64_t startMs;
    std::string name;  // "" for no chord
};

struct RecognitionTimes {
    double partitionsSeconds = 0.0;
    double segmentsSeconds = 0.0;
    std::size_t partitions = 0;
};

std::vector<RecognisedChord> RecogniseWithReference(sonora::AudioFile& file, RecognitionTimes* times = nullptr);

}  // namespace bench
