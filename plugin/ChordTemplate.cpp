/*
 * Builds chord templates and keeps an index beside each 12-bin weight vector: the bins weighted
 * exactly 1.0, the bins weighted exactly 0.0, and a flag saying whether every weight is one of
 * those two. Every constructor, Rotate and Complement write the weights first and call IndexBins
 * last, so the index always describes the final weights.
 */
#include "plugin/ChordTemplate.h"

#include <utility>

ChordTemplate::ChordTemplate(std::string suffix, const Weights& weights)
    : suffix_(std::move(suffix)), weights_(weights), noteCount_(0)
{
    // A weight such as 0.5 counts as a note here, but IndexBins puts it in neither list.
    for (double weight : weights_)
        if (weight > 0.0)
            ++noteCount_;
    IndexBins();
}

ChordTemplate::ChordTemplate(std::string suffix, int noteCount)
    : suffix_(std::move(suffix)), weights_{}, noteCount_(noteCount)
{
    IndexBins();
}

void ChordTemplate::IndexBins()
{
    // The lists are cleared first so that indexing again does not append duplicates; any weight
    // other than exactly 0.0 or 1.0 clears the flag.
    binaryWeights_ = true;
    noteBins_.clear();
    otherBins_.clear();
    for (int i = 0; i < kBinCount; ++i)
    {
        const double weight = weights_[static_cast<std::size_t>(i)];
        if (weight == 1.0)
            noteBins_.push_back(i);
        else if (weight == 0.0)
            otherBins_.push_back(i);
        else
            binaryWeights_ = false;
    }
}

ChordTemplate ChordTemplate::Rotate(int r) const
{
    ChordTemplate rotated(suffix_, noteCount_);
    // In C++, % of a negative number is negative, so 12 is added back before the second %: r = -1
    // gives 11, and r = 14 gives 2.
    const int shift = ((r % kBinCount) + kBinCount) % kBinCount;
    for (int i = 0; i < kBinCount; ++i)
        rotated.weights_[static_cast<std::size_t>((i + shift) % kBinCount)] = weights_[static_cast<std::size_t>(i)];
    rotated.IndexBins();
    return rotated;
}

ChordTemplate ChordTemplate::Complement() const
{
    ChordTemplate complement(suffix_, noteCount_);
    for (int i = 0; i < kBinCount; ++i)
        complement.weights_[static_cast<std::size_t>(i)] = weights_[static_cast<std::size_t>(i)] == 0.0 ? 1.0 : 0.0;
    complement.IndexBins();
    return complement;
}
