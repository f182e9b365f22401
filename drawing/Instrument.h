#pragma once

#include <vector>

// The fretted instrument the fretboard shows: a six-string guitar in standard tuning.
class Instrument
{
public:
    int GetStringCount() const;
    // Open-string pitches as MIDI note numbers, first (highest) string first.
    const std::vector<int>& GetTuning();

private:
    std::vector<int> tuning_;
};
