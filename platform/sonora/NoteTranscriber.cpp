/*
 * Fits non-negative note amplitudes to a log-frequency spectrum by least squares. The constructor
 * builds a sparse model spectrum per note by placing each partial between two grid bins. It then
 * precomputes the Gram matrix of all pairwise dot products. Transcribe runs coordinate descent
 * using only that matrix and one projection of the spectrum. ResidualEnergy measures what a result
 * leaves unexplained.
 */
#include "platform/sonora/NoteTranscriber.h"

#include <algorithm>
#include <cmath>

namespace sonora {

std::vector<double> NoteTranscriber::DecayingPartials(double decay, int partialCount) {
    std::vector<double> amplitudes;
    double amplitude = 1.0;
    // Partial h gets decay^(h-1); a non-positive partialCount gives an empty list.
    for (int partial = 1; partial <= partialCount; ++partial, amplitude *= decay) amplitudes.push_back(amplitude);
    return amplitudes;
}

NoteTranscriber::NoteTranscriber(const LogFrequencyGrid& grid, int firstNote, int noteCount, double decay, int partialCount)
    : NoteTranscriber(grid, firstNote,
                      std::vector<std::vector<double>>(static_cast<std::size_t>(std::max(0, noteCount)), DecayingPartials(decay, partialCount))) {}

NoteTranscriber::NoteTranscriber(const LogFrequencyGrid& grid, int firstNote, const std::vector<std::vector<double>>& partialAmplitudes)
    : firstNote_(firstNote), noteCount_(static_cast<int>(partialAmplitudes.size())), columns_(partialAmplitudes.size()) {
    const int noteCount = noteCount_;
    for (int note = 0; note < noteCount; ++note) {
        std::vector<double> column(static_cast<std::size_t>(grid.binCount), 0.0);
        // The fundamental's fractional bin position; partial h lies 12 * binsPerSemitone * log2(h)
        // bins higher, e.g. 57.06 bins for h = 3 at three bins per semitone.
        const double base = (firstNote + note - grid.firstMidi) * grid.binsPerSemitone;
        const std::vector<double>& amplitudes = partialAmplitudes[static_cast<std::size_t>(note)];
        for (int partial = 1; partial <= static_cast<int>(amplitudes.size()); ++partial) {
            const double amplitude = amplitudes[static_cast<std::size_t>(partial - 1)];
            const double position = base + 12.0 * grid.binsPerSemitone * std::log2(static_cast<double>(partial));
            const int below = static_cast<int>(std::floor(position));
            // A partial below the grid is skipped, but higher partials may still land on it.
            if (below < 0) continue;
            // Positions rise with h, so once a partial leaves the top of the grid every later one
            // does too.
            if (below + 1 >= grid.binCount) break;
            // Linear split: a position of 10.25 gives 0.75 of the amplitude to bin 10 and 0.25 to
            // bin 11.
            const double fraction = position - below;
            column[static_cast<std::size_t>(below)] += amplitude * (1.0 - fraction);
            column[static_cast<std::size_t>(below + 1)] += amplitude * fraction;
        }
        // Only positive weights are kept, so the columns stay sparse.
        for (int bin = 0; bin < grid.binCount; ++bin)
            if (column[static_cast<std::size_t>(bin)] > 0.0)
                columns_[static_cast<std::size_t>(note)].push_back({bin, column[static_cast<std::size_t>(bin)]});
    }
    gram_.assign(static_cast<std::size_t>(noteCount) * static_cast<std::size_t>(noteCount), 0.0);
    std::vector<double> dense(static_cast<std::size_t>(grid.binCount));
    for (int a = 0; a < noteCount; ++a) {
        std::fill(dense.begin(), dense.end(), 0.0);
        // Column a is scattered into a dense vector, so each dot product costs only the entries of
        // column b.
        for (const Entry& entry : columns_[static_cast<std::size_t>(a)]) dense[static_cast<std::size_t>(entry.bin)] = entry.weight;
        for (int b = 0; b < noteCount; ++b) {
            double dot = 0.0;
            for (const Entry& entry : columns_[static_cast<std::size_t>(b)]) dot += entry.weight * dense[static_cast<std::size_t>(entry.bin)];
            gram_[static_cast<std::size_t>(a) * static_cast<std::size_t>(noteCount) + static_cast<std::size_t>(b)] = dot;
        }
    }
}

// spectrum needs grid.binCount values and notes at least noteCount values; neither is checked.
double NoteTranscriber::ResidualEnergy(const std::vector<double>& spectrum, const std::vector<double>& notes) const {
    std::vector<double> residual(spectrum);
    for (std::size_t note = 0; note < columns_.size(); ++note)
        for (const Entry& entry : columns_[note]) residual[static_cast<std::size_t>(entry.bin)] -= notes[note] * entry.weight;
    double energy = 0.0;
    for (double value : residual) energy += value * value;
    return energy;
}

void NoteTranscriber::Transcribe(const std::vector<double>& spectrum, std::vector<double>& notes) const {
    const auto n = static_cast<std::size_t>(noteCount_);
    notes.assign(n, 0.0);
    // Coordinate descent on the normal equations; gradient = Gram * notes - model' * spectrum.
    std::vector<double> gradient(n, 0.0);
    double scale = 0.0;
    for (std::size_t note = 0; note < n; ++note) {
        double dot = 0.0;
        for (const Entry& entry : columns_[note]) dot += entry.weight * spectrum[static_cast<std::size_t>(entry.bin)];
        // Starting from all-zero notes, the gradient is minus each model spectrum dotted with the
        // spectrum.
        gradient[note] = -dot;
        scale = std::max(scale, dot);
    }
    // If no note correlates positively with the spectrum, all notes stay zero.
    if (!(scale > 0.0)) return;
    const int maxSweeps = 30;  // more sweeps change no recognised chord of the benchmark corpus
    for (int sweep = 0; sweep < maxSweeps; ++sweep) {
        double largestChange = 0.0;
        double largestValue = 0.0;
        for (std::size_t j = 0; j < n; ++j) {
            const double* gramColumn = &gram_[j * n];
            const double diagonal = gramColumn[j];
            // A note with no bins on the grid has a zero diagonal and stays at zero.
            if (!(diagonal > 0.0)) continue;
            // Exact minimiser along coordinate j, clamped at zero to keep amplitudes non-negative.
            const double updated = std::max(0.0, notes[j] - gradient[j] / diagonal);
            const double change = updated - notes[j];
            if (change != 0.0) {
                notes[j] = updated;
                // The Gram matrix is symmetric, so row j serves as column j when updating every
                // gradient entry.
                for (std::size_t i = 0; i < n; ++i) gradient[i] += change * gramColumn[i];
                largestChange = std::max(largestChange, std::fabs(change));
            }
            largestValue = std::max(largestValue, notes[j]);
        }
        // Stops once no amplitude moved by more than 1e-4 of the largest amplitude.
        if (largestChange <= 1e-4 * largestValue) break;
    }
}

}  // namespace sonora
