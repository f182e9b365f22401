/*
 * Holds the measurements chord recognition applies to tracks and buffers. It finds a track's peak
 * over all its buffers, tests a buffer's RMS level against that peak to call it silence, and
 * multiplies a buffer by a window shape that is cached between calls. Building a pitch-class
 * profile is left to ProfileBuilder, and any exception from it becomes a null result.
 */
#include "platform/sonora/AudioTool.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/sonora/ProfileBuilder.h"

namespace sonora {

namespace {

constexpr double kPi = 3.14159265358979323846;

// A window of fewer than two samples is flat, which also avoids dividing by count - 1 = 0. The
// phase runs from 0 to 2π inclusive, so the window is symmetric: its first and last samples get 0
// for Hann and Blackman and 0.08 for Hamming.
double WindowValue(EWindowingFunction function, std::size_t index, std::size_t count) {
    if (count < 2) return 1.0;
    const double phase = 2.0 * kPi * static_cast<double>(index) / static_cast<double>(count - 1);
    switch (function) {
        case WINDOW_HAMMING: return 0.54 - 0.46 * std::cos(phase);
        case WINDOW_HANN: return 0.5 - 0.5 * std::cos(phase);
        case WINDOW_BLACKMAN: return 0.42 - 0.5 * std::cos(phase) + 0.08 * std::cos(2.0 * phase);
        case WINDOW_RECTANGULAR:
        default: return 1.0;
    }
}

}  // namespace

AudioTool* AudioTool::Instance() {
    static AudioTool instance;
    return &instance;
}

short AudioTool::GetMaxAmplitude(const AudioTrack& track) const {
    int peak = 0;
    // The abs is taken on int, so -32768 gives 32768; the min below clamps it to 32767.
    for (int index = 0; index < track.GetBufferCount(); ++index)
        for (short sample : track.GetBuffer(index)) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return static_cast<short>(std::min(peak, 32767));
}

double AudioTool::SilenceThresholdDb() {
    return -40.0;
}

bool AudioTool::IsDirty(AudioBuffer& buffer, short peak) const {
    // An empty buffer or a zero peak always counts as silence.
    if (buffer.empty() || peak <= 0) return true;
    double sumOfSquares = 0.0;
    for (short sample : buffer) sumOfSquares += static_cast<double>(sample) * sample;
    const double rms = std::sqrt(sumOfSquares / static_cast<double>(buffer.size()));
    // -40 dB is a factor of 10^(-2) = 0.01, so against a peak of 10000 a buffer whose RMS is below
    // 100 is silence.
    return rms < peak * std::pow(10.0, SilenceThresholdDb() / 20.0);
}

void AudioTool::ApplyWindowing(AudioBuffer& buffer, EWindowingFunction function) const {
    if (function == WINDOW_RECTANGULAR) return;
    // Buffers of a song share one length, so the last shape is kept.
    static std::vector<double> shape;
    static EWindowingFunction shapeFunction = WINDOW_RECTANGULAR;
    const std::size_t count = buffer.size();
    if (shape.size() != count || shapeFunction != function) {
        shape.resize(count);
        for (std::size_t i = 0; i < count; ++i) shape[i] = WindowValue(function, i, count);
        shapeFunction = function;
    }
    // lround rounds halves away from zero; no window value exceeds 1, so no product leaves the
    // 16-bit range.
    for (std::size_t i = 0; i < count; ++i) buffer[i] = static_cast<short>(std::lround(buffer[i] * shape[i]));
}

PitchClassProfile* AudioTool::CreatePitchClassProfile(const AudioBuffer& buffer) const {
    try {
        // release hands the profile to the caller; any exception while building yields null.
        return ProfileBuilder::Instance().Build(buffer).release();
    } catch (...) {
        return nullptr;
    }
}

}  // namespace sonora
