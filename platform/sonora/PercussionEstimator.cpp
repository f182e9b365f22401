#include "platform/sonora/PercussionEstimator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/sonora/SpectrumAnalyzer.h"

namespace sonora {

namespace {

constexpr double kFrameSeconds = 0.046;  // 512 samples at the analysis rate
constexpr double kLowestHz = 200.0;
constexpr double kHighestHz = 1000.0;
constexpr double kMedianHalfHz = 170.0;  // the frequency neighbourhood, each side
constexpr std::size_t kMedianHalfFrames = 8;     // the time neighbourhood, each side (about 0.19 s)
constexpr std::size_t kFrameStride = 2;         // every second frame is weighed
constexpr double kPi = 3.14159265358979323846;

double Median(std::vector<double>& values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

constexpr std::uint64_t kMaxStretches = 40;   // a long recording is weighed in this many stretches
constexpr std::uint64_t kStretchFrames = 113;  // of 2.6 s each

int FrameSize(int sampleRate) {
    int size = 64;
    while (size < kFrameSeconds * sampleRate) size *= 2;
    return size;
}

// The percussive and total energy in the band, summed over the frames weighed so far.
class BandShare {
public:
    BandShare(int size, int sampleRate) : size_(size), window_(static_cast<std::size_t>(size)), frame_(static_cast<std::size_t>(size)) {
        const double binHz = static_cast<double>(sampleRate) / size;
        halfBins_ = std::max(1, static_cast<int>(std::lround(kMedianHalfHz / binHz)));
        firstBin_ = std::max(1, static_cast<int>(std::ceil(kLowestHz / binHz)));
        lastBin_ = std::min(size / 2 - halfBins_, static_cast<int>(std::floor(kHighestHz / binHz)));
        lowBin_ = std::max(1, firstBin_ - halfBins_);
        ring_.assign(kSpan, std::vector<double>(static_cast<std::size_t>(std::max(0, lastBin_ + halfBins_ - lowBin_ + 1))));
        for (int i = 0; i < size; ++i) window_[static_cast<std::size_t>(i)] = 0.5 - 0.5 * std::cos(2.0 * kPi * i / size);
    }

    // Weighs the frames of a stretch starting at a sample (frames half a frame apart).
    void Weigh(const AudioTrack& track, std::uint64_t firstSample, std::uint64_t frameCount) {
        if (lastBin_ < firstBin_) return;
        const auto hop = static_cast<std::uint64_t>(size_ / 2);
        for (std::uint64_t index = 0; index < frameCount; ++index) {
            const std::uint64_t start = firstSample + index * hop;
            for (int i = 0; i < size_; ++i)
                frame_[static_cast<std::size_t>(i)] =
                    static_cast<short>(track[start + static_cast<std::uint64_t>(i)] * window_[static_cast<std::size_t>(i)]);
            SpectrumAnalyzer::Magnitudes(frame_.data(), size_, size_, magnitudes_);
            std::vector<double>& kept = ring_[index % kSpan];
            std::copy(magnitudes_.begin() + lowBin_, magnitudes_.begin() + lowBin_ + static_cast<std::ptrdiff_t>(kept.size()), kept.begin());
            if (index + 1 >= kSpan && (index + 1 - kSpan) % kFrameStride == 0) WeighCentre(ring_[(index - kMedianHalfFrames) % kSpan]);
        }
    }

    double Share() const { return total_ > 0.0 ? percussive_ / total_ : 0.0; }

private:
    static constexpr std::size_t kSpan = 2 * kMedianHalfFrames + 1;

    // Each bin of the frame in the ring's middle counts as percussive by how much the median
    // across its frequency neighbours outweighs the median across its time neighbours.
    void WeighCentre(const std::vector<double>& spectrum) {
        for (int bin = firstBin_; bin <= lastBin_; ++bin) {
            const auto kept = static_cast<std::size_t>(bin - lowBin_);
            neighbours_.clear();
            for (const std::vector<double>& other : ring_) neighbours_.push_back(other[kept]);
            const double acrossTime = Median(neighbours_);
            neighbours_.assign(spectrum.begin() + static_cast<std::ptrdiff_t>(kept) - std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(kept), halfBins_),
                               spectrum.begin() + static_cast<std::ptrdiff_t>(kept) + halfBins_ + 1);
            const double acrossFrequency = Median(neighbours_);
            const double energy = spectrum[kept] * spectrum[kept];
            const double vertical = acrossFrequency * acrossFrequency;
            const double horizontal = acrossTime * acrossTime;
            total_ += energy;
            if (vertical + horizontal > 0.0) percussive_ += energy * vertical / (vertical + horizontal);
        }
    }

    int size_;
    int halfBins_ = 1;
    int firstBin_ = 1;
    int lastBin_ = 0;
    int lowBin_ = 1;  // the bins kept of each frame start here
    std::vector<double> window_;
    std::vector<short> frame_;
    std::vector<double> magnitudes_;
    std::vector<std::vector<double>> ring_;  // the spectra of the last kSpan frames
    std::vector<double> neighbours_;
    double percussive_ = 0.0;
    double total_ = 0.0;
};

}  // namespace

double PercussionEstimator::EstimateShare(const AudioTrack& track) {
    const int sampleRate = track.GetAudioInfo().GetSampleRate();
    if (sampleRate <= 0) return 0.0;
    const int size = FrameSize(sampleRate);
    const std::uint64_t hop = static_cast<std::uint64_t>(size / 2);
    const std::uint64_t sampleCount = track.GetSampleCount();
    const std::uint64_t frameCount =
        sampleCount >= static_cast<std::uint64_t>(size) ? (sampleCount - static_cast<std::uint64_t>(size)) / hop + 1 : 0;
    BandShare share(size, sampleRate);
    if (frameCount <= kMaxStretches * kStretchFrames) {
        share.Weigh(track, 0, frameCount);
    } else {
        // A long recording is weighed in stretches spread evenly over it.
        const std::uint64_t step = frameCount / kMaxStretches;
        for (std::uint64_t stretch = 0; stretch < kMaxStretches; ++stretch) share.Weigh(track, stretch * step * hop, kStretchFrames);
    }
    return share.Share();
}

}  // namespace sonora
