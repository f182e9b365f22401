#pragma once

#include <vector>

namespace sonora {

// A grid of frequencies spaced evenly in pitch: bin k lies at MIDI note
// firstMidi + k / binsPerSemitone, shifted by the tuning (cents relative to A = 440 Hz).
struct LogFrequencyGrid {
    double firstMidi;
    int binsPerSemitone;
    int binCount;

    double MidiOfBin(int bin) const { return firstMidi + static_cast<double>(bin) / binsPerSemitone; }
};

// Magnitude spectrum of a run of samples read on a log-frequency grid. The samples are used as
// given (the caller windows them), zero-padded to twice their length or more for a finer reading
// of the low bins. Each bin takes the strongest magnitude within its own width, or, where the
// bin is narrower than the spectrum's spacing, the magnitude interpolated at its centre.
// Bins above half the sample rate stay 0.
class SpectrumAnalyzer {
public:
    static void LogMagnitudes(const short* samples, int count, int sampleRate, double tuningCents,
                              const LogFrequencyGrid& grid, std::vector<double>& magnitudes);
    // Plain magnitudes of bins 0 .. size/2 of the samples zero-padded to size (a power of two).
    static void Magnitudes(const short* samples, int count, int size, std::vector<double>& magnitudes);
};

}  // namespace sonora
