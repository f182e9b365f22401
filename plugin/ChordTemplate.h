#pragma once
// One chord type on one root as a 12-bin weight vector over the pitch classes (index 0 = C):
// 1.0 on each note of the chord, 0.0 elsewhere. The suffix is the chord-type text written
// after the root's name ("m", "7", "half-dim"...); the note count is the number of positive
// weights of the template as first built, and stays with rotations and complements.

#include <array>
#include <string>
#include <vector>

class ChordTemplate
{
public:
    static constexpr int kBinCount = 12;
    using Weights = std::array<double, kBinCount>;

    // Note count = number of weights greater than 0.
    ChordTemplate(std::string suffix, const Weights& weights);
    // All weights 0.0.
    ChordTemplate(std::string suffix, int noteCount);

    const std::string& GetSuffix() const { return suffix_; }
    int GetNoteCount() const { return noteCount_; }
    const Weights& GetWeights() const { return weights_; }
    double operator[](int bin) const { return weights_[static_cast<std::size_t>(bin)]; }

    // True when every weight is exactly 0.0 or 1.0 (every template of the bank); the bins of
    // weight 1.0 and those of weight 0.0, each in ascending order, let a score skip the
    // products that are known to be 0.
    bool HasBinaryWeights() const { return binaryWeights_; }
    const std::vector<int>& GetNoteBins() const { return noteBins_; }
    const std::vector<int>& GetOtherBins() const { return otherBins_; }

    // Weight i moves to index (i + r) mod 12 (r may be negative).
    ChordTemplate Rotate(int r) const;
    // 1.0 where this template has 0.0, 0.0 elsewhere.
    ChordTemplate Complement() const;

private:
    void IndexBins();

    std::string suffix_;
    Weights weights_;
    int noteCount_;
    bool binaryWeights_ = false;
    std::vector<int> noteBins_;
    std::vector<int> otherBins_;
};
