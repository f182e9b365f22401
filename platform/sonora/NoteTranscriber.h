#pragma once

#include <vector>

#include "platform/sonora/SpectrumAnalyzer.h"

namespace sonora {

// Approximate transcription: the non-negative note amplitudes whose harmonic spectra best
// explain a log-frequency magnitude spectrum (least squares). Each note's model spectrum has
// partials h = 1, 2, ... at h times its frequency, usually with amplitude decay^(h-1), spread over
// the two nearest grid bins. Notes are MIDI numbers firstNote .. firstNote + noteCount - 1, and
// their fundamentals must lie on the grid.
class NoteTranscriber {
public:
    NoteTranscriber(const LogFrequencyGrid& grid, int firstNote, int noteCount, double decay, int partialCount);
    // A model of its own for each note: partialAmplitudes[i][h - 1] is the amplitude of partial h
    // of MIDI note firstNote + i.
    NoteTranscriber(const LogFrequencyGrid& grid, int firstNote, const std::vector<std::vector<double>>& partialAmplitudes);

    // The amplitudes of partials 1 .. partialCount decaying by decay: 1, decay, decay^2 ...
    static std::vector<double> DecayingPartials(double decay, int partialCount);

    int GetFirstNote() const { return firstNote_; }
    int GetNoteCount() const { return noteCount_; }

    // notes[i] := amplitude of MIDI note firstNote + i.
    void Transcribe(const std::vector<double>& spectrum, std::vector<double>& notes) const;

    // The energy of what the notes leave unexplained: the squared difference between the
    // spectrum and the sum of the notes' model spectra.
    double ResidualEnergy(const std::vector<double>& spectrum, const std::vector<double>& notes) const;

private:
    struct Entry {
        int bin;
        double weight;
    };

    int firstNote_;
    int noteCount_;
    std::vector<std::vector<Entry>> columns_;  // sparse model spectrum of each note
    std::vector<double> gram_;                 // noteCount x noteCount, model spectra dotted
};

}  // namespace sonora
