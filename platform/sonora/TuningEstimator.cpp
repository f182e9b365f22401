/*
 * Sums the squared log-grid magnitudes of spread-out, Hann-windowed buffers. It then treats each
 * bin's offset within its semitone as an angle and averages the energy on that circle to get the
 * tuning in cents.
 */
#include "platform/sonora/TuningEstimator.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/sonora/AudioTool.h"
#include "platform/sonora/SpectrumAnalyzer.h"

namespace sonora {

namespace {

// Ten bins per semitone make each bin 10 cents wide.
constexpr int kBinsPerSemitone = 10;
constexpr int kMaxBuffers = 400;
constexpr double kPi = 3.14159265358979323846;

}  // namespace

double TuningEstimator::EstimateCents(const AudioTrack& track) {
    const int bufferCount = track.GetBufferCount();
    if (bufferCount == 0) return 0.0;
    // From G3 to C7: low enough for most chords, high enough to be resolved finely.
    const LogFrequencyGrid grid{55.0, kBinsPerSemitone, (96 - 55) * kBinsPerSemitone};
    const AudioTool& tool = *AudioTool::Instance();
    const short peak = tool.GetMaxAmplitude(track);
    // With 1200 buffers the stride is 3 and 400 are read.
    const int stride = std::max(1, bufferCount / kMaxBuffers);

    std::vector<double> energy(static_cast<std::size_t>(grid.binCount), 0.0);
    std::vector<double> magnitudes;
    for (int index = 0; index < bufferCount; index += stride) {
        AudioBuffer buffer = track.GetBuffer(index);
        if (buffer.size() < 256 || tool.IsDirty(buffer, peak)) continue;
        tool.ApplyWindowing(buffer, WINDOW_HANN);
        SpectrumAnalyzer::LogMagnitudes(buffer.data(), static_cast<int>(buffer.size()),
                                        track.GetAudioInfo().GetSampleRate(), 0.0, grid, magnitudes);
        for (std::size_t bin = 0; bin < energy.size(); ++bin) energy[bin] += magnitudes[bin] * magnitudes[bin];
    }
    double sine = 0.0;
    double cosine = 0.0;
    for (int bin = 0; bin < grid.binCount; ++bin) {
        // The grid starts on a whole MIDI note, so offset 0 is an equal-tempered pitch. Offset 3
        // maps to 3/10 of the circle, 108 degrees.
        const double angle = 2.0 * kPi * (bin % kBinsPerSemitone) / kBinsPerSemitone;
        sine += energy[static_cast<std::size_t>(bin)] * std::sin(angle);
        cosine += energy[static_cast<std::size_t>(bin)] * std::cos(angle);
    }
    if (sine == 0.0 && cosine == 0.0) return 0.0;
    // atan2 spans -pi..pi, so the result spans -50..+50 cents. Energy centred on offset 1 gives 36
    // degrees, hence 10 cents.
    return 100.0 * std::atan2(sine, cosine) / (2.0 * kPi);
}

}  // namespace sonora
