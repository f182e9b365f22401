// Spectra through FFTW3. Nothing of FFTW leaves this file.

#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "platform/sonora/SpectrumAnalyzer.h"

namespace sonora {

namespace {

// One real-to-complex transform of a fixed size with its own aligned arrays. The library runs
// on one thread, so a cache of plans per size is safe and spares re-planning every buffer.
class RealTransform {
public:
    // fftw_malloc gives the alignment FFTW's fast paths use. FFTW_ESTIMATE plans without trial
    // runs, so the arrays are not overwritten. The plan is bound to these arrays, so each
    // fftw_execute reuses them.
    explicit RealTransform(int size) : size_(size) {
        input_ = static_cast<double*>(fftw_malloc(sizeof(double) * static_cast<std::size_t>(size)));
        output_ = static_cast<fftw_complex*>(fftw_malloc(sizeof(fftw_complex) * static_cast<std::size_t>(size / 2 + 1)));
        plan_ = fftw_plan_dft_r2c_1d(size, input_, output_, FFTW_ESTIMATE);
    }
    ~RealTransform() {
        fftw_destroy_plan(plan_);
        fftw_free(input_);
        fftw_free(output_);
    }
    RealTransform(const RealTransform&) = delete;
    RealTransform& operator=(const RealTransform&) = delete;

    // Magnitudes of bins 0 .. size/2 of the zero-padded samples.
    void Magnitudes(const short* samples, int count, std::vector<double>& magnitudes) {
        // Samples beyond size are ignored, and the rest of the input is zero-padded.
        const int used = std::min(count, size_);
        for (int i = 0; i < used; ++i) input_[i] = samples[i];
        std::fill(input_ + used, input_ + size_, 0.0);
        fftw_execute(plan_);
        magnitudes.resize(static_cast<std::size_t>(size_ / 2 + 1));
        // A real input's spectrum is symmetric, so only bins 0 through size/2 exist. Each
        // magnitude is sqrt(re² + im²).
        for (int k = 0; k <= size_ / 2; ++k)
            magnitudes[static_cast<std::size_t>(k)] = std::sqrt(output_[k][0] * output_[k][0] + output_[k][1] * output_[k][1]);
    }

private:
    int size_;
    double* input_;
    fftw_complex* output_;
    fftw_plan plan_;
};

// One transform per size, created on first request and kept for the life of the process. The
// returned reference stays valid because map nodes do not move.
RealTransform& TransformOfSize(int size) {
    static std::map<int, std::unique_ptr<RealTransform>> transforms;
    auto found = transforms.find(size);
    if (found == transforms.end()) found = transforms.emplace(size, std::make_unique<RealTransform>(size)).first;
    return *found->second;
}

// Centres of the grid's bins in units of the spectrum's spacing. Every buffer of a song shares
// grid, tuning and spacing, so the last set is kept.
const std::vector<double>& BinCentres(const LogFrequencyGrid& grid, double tuningCents, double spacing) {
    static std::vector<double> centres;
    static LogFrequencyGrid lastGrid{0.0, 0, 0};
    static double lastTuning = 0.0;
    static double lastSpacing = 0.0;
    // The first call always recomputes, because lastSpacing starts at 0 and LogMagnitudes passes a
    // positive spacing.
    if (grid.firstMidi != lastGrid.firstMidi || grid.binsPerSemitone != lastGrid.binsPerSemitone ||
        grid.binCount != lastGrid.binCount || tuningCents != lastTuning || spacing != lastSpacing) {
        centres.resize(static_cast<std::size_t>(grid.binCount));
        for (int bin = 0; bin < grid.binCount; ++bin) {
            const double midi = grid.MidiOfBin(bin) + tuningCents / 100.0;
            // Converts MIDI to Hz with 440·2^((m−69)/12), shifted by the tuning in cents, then
            // divides by the spacing to get a position in FFT bins. For MIDI 69 at 44100 Hz with
            // size 4096, the spacing is about 10.77 Hz and the centre about 40.87.
            centres[static_cast<std::size_t>(bin)] = 440.0 * std::pow(2.0, (midi - 69.0) / 12.0) / spacing;
        }
        lastGrid = grid;
        lastTuning = tuningCents;
        lastSpacing = spacing;
    }
    return centres;
}

// The smallest power of two that is at least 1024 and at least twice count. For count 1500: 1024 →
// 2048 → 4096.
int PaddedSize(int count) {
    int size = 1024;
    while (size < 2 * count) size *= 2;
    return size;
}

}  // namespace

void SpectrumAnalyzer::Magnitudes(const short* samples, int count, int size, std::vector<double>& magnitudes) {
    TransformOfSize(size).Magnitudes(samples, std::max(0, count), magnitudes);
}

void SpectrumAnalyzer::LogMagnitudes(const short* samples, int count, int sampleRate, double tuningCents,
                                     const LogFrequencyGrid& grid, std::vector<double>& magnitudes) {
    // Zeroing first leaves bins above the Nyquist bin, and every bin for empty input, at 0.
    magnitudes.assign(static_cast<std::size_t>(std::max(0, grid.binCount)), 0.0);
    if (count <= 0 || sampleRate <= 0) return;
    const int size = PaddedSize(count);
    static std::vector<double> linear;
    TransformOfSize(size).Magnitudes(samples, count, linear);

    const double spacing = static_cast<double>(sampleRate) / size;
    // Bins are 1/binsPerSemitone semitones apart, so half a bin is 1/(24·binsPerSemitone) octave.
    // For 3 bins per semitone the ratio is 2^(1/72) ≈ 1.0097.
    const double halfWidthRatio = std::pow(2.0, 1.0 / (24.0 * grid.binsPerSemitone));
    const int lastLinear = size / 2;
    const std::vector<double>& centres = BinCentres(grid, tuningCents, spacing);
    for (int bin = 0; bin < grid.binCount; ++bin) {
        const double centre = centres[static_cast<std::size_t>(bin)];
        // Centres rise with the bin, so once one passes the Nyquist bin all later ones do too.
        if (centre >= lastLinear) break;
        const double low = centre / halfWidthRatio;
        const double high = centre * halfWidthRatio;
        double value = 0.0;
        // A band at least one FFT bin wide takes its largest magnitude. A narrower one
        // interpolates: a centre of 40.87 gives 0.13·linear[40] + 0.87·linear[41].
        if (high - low >= 1.0) {
            const int first = static_cast<int>(std::ceil(low));
            const int last = std::min(lastLinear, static_cast<int>(std::floor(high)));
            for (int k = first; k <= last; ++k) value = std::max(value, linear[static_cast<std::size_t>(k)]);
        } else {
            const int below = static_cast<int>(centre);
            const double fraction = centre - below;
            value = (1.0 - fraction) * linear[static_cast<std::size_t>(below)] +
                    fraction * linear[static_cast<std::size_t>(std::min(below + 1, lastLinear))];
        }
        magnitudes[static_cast<std::size_t>(bin)] = value;
    }
}

}  // namespace sonora
