#include "platform/sonora/ProfileBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace sonora {

namespace {

struct Tuning {
    double decay = 0.6;
    int partials = 20;
    double drop = 0.1;
    double compress = 0.5;
    int whiten = 1;
    double whitenSpan = 1.0;
    int firstNote = 28;
    int lastNote = 96;
};

const Tuning& Options() {
    static Tuning options = [] {
        Tuning t;
        if (const char* text = std::getenv("SONORA_PROFILE_OPTS")) {
            std::string s(text);
            std::size_t pos = 0;
            while (pos < s.size()) {
                std::size_t comma = s.find(',', pos);
                if (comma == std::string::npos) comma = s.size();
                std::string item = s.substr(pos, comma - pos);
                std::size_t eq = item.find('=');
                if (eq != std::string::npos) {
                    std::string key = item.substr(0, eq);
                    double value = std::atof(item.c_str() + eq + 1);
                    if (key == "decay") t.decay = value;
                    if (key == "partials") t.partials = static_cast<int>(value);
                    if (key == "drop") t.drop = value;
                    if (key == "compress") t.compress = value;
                    if (key == "whiten") t.whiten = static_cast<int>(value);
                    if (key == "span") t.whitenSpan = value;
                    if (key == "first") t.firstNote = static_cast<int>(value);
                    if (key == "last") t.lastNote = static_cast<int>(value);
                }
                pos = comma + 1;
            }
        }
        return t;
    }();
    return options;
}

constexpr int kBinsPerSemitone = 3;
constexpr int kMinimumSamples = 256;

// Each bin less the mean of the bins within span octaves around it; what falls below is cut.
// This removes the broad hump of noise and drums under the partials.
void Whiten(const std::vector<double>& spectrum, double spanOctaves, std::vector<double>& whitened) {
    const int count = static_cast<int>(spectrum.size());
    const int half = std::max(1, static_cast<int>(spanOctaves * 12 * kBinsPerSemitone / 2));
    std::vector<double> prefix(static_cast<std::size_t>(count) + 1, 0.0);
    for (int i = 0; i < count; ++i) prefix[static_cast<std::size_t>(i) + 1] = prefix[static_cast<std::size_t>(i)] + spectrum[static_cast<std::size_t>(i)];
    whitened.resize(spectrum.size());
    for (int i = 0; i < count; ++i) {
        const int low = std::max(0, i - half);
        const int high = std::min(count, i + half + 1);
        const double mean = (prefix[static_cast<std::size_t>(high)] - prefix[static_cast<std::size_t>(low)]) / (high - low);
        whitened[static_cast<std::size_t>(i)] = std::max(0.0, spectrum[static_cast<std::size_t>(i)] - mean);
    }
}

}  // namespace

LogFrequencyGrid ProfileBuilder::ProfileGrid() {
    // From a semitone below the lowest note to C8, far enough for the partials that tell notes apart.
    const double firstMidi = Options().firstNote - 1;
    return LogFrequencyGrid{firstMidi, kBinsPerSemitone, static_cast<int>((108 - firstMidi) * kBinsPerSemitone) + 1};
}

ProfileBuilder& ProfileBuilder::Instance() {
    static ProfileBuilder builder;
    return builder;
}

ProfileBuilder::ProfileBuilder()
    : grid_(ProfileGrid()),
      transcriber_(grid_, Options().firstNote, Options().lastNote - Options().firstNote + 1, Options().decay, Options().partials) {}

std::unique_ptr<PitchClassProfile> ProfileBuilder::Build(const AudioBuffer& buffer) {
    if (buffer.GetSampleRate() <= 0 || static_cast<int>(buffer.size()) < kMinimumSamples) return nullptr;
    SpectrumAnalyzer::LogMagnitudes(buffer.data(), static_cast<int>(buffer.size()), buffer.GetSampleRate(),
                                    buffer.GetTuningCents(), grid_, spectrum_);
    if (Options().whiten) {
        Whiten(spectrum_, Options().whitenSpan, whitened_);
        transcriber_.Transcribe(whitened_, notes_);
    } else {
        transcriber_.Transcribe(spectrum_, notes_);
    }

    auto profile = std::make_unique<PitchClassProfile>(PITCH_CLASS_DIVISION_12);
    for (int i = 0; i < transcriber_.GetNoteCount(); ++i) {
        const int pitchClass = (transcriber_.GetFirstNote() + i) % 12;
        (*profile)[static_cast<std::size_t>(pitchClass)] += notes_[static_cast<std::size_t>(i)];
    }
    double strongest = 0.0;
    for (double value : *profile) strongest = std::max(strongest, value);
    if (!(strongest > 0.0)) return nullptr;
    for (double& value : *profile) {
        const double relative = value / strongest;
        value = relative < Options().drop ? 0.0 : std::pow(relative, Options().compress);
    }
    return profile;
}

}  // namespace sonora
