/*
 * Builds the partition types. Each constructor passes its span and a normalised 12-bin profile to
 * the base, which moves it into its own member. A null source and a silent span both normalise a
 * fresh 12-division profile, so they get the same profile.
 */
#include "plugin/SongPartition.h"

#include <utility>

SongPartition::SongPartition(std::int64_t start, std::int64_t end, sonora::PitchClassProfile profile)
    : start_(start), end_(end), profile_(std::move(profile))
{
}

SongPartition::~SongPartition() = default;

HarmonicPartition::HarmonicPartition(std::int64_t start, std::int64_t end,
                                     const sonora::PitchClassProfile* source)
    : SongPartition(start, end,
                    source != nullptr ? source->CreateNormalizedPCP()
                                      : sonora::PitchClassProfile(sonora::PITCH_CLASS_DIVISION_12).CreateNormalizedPCP())
{
}

SilentPartition::SilentPartition(std::int64_t start, std::int64_t end)
    : SongPartition(start, end, sonora::PitchClassProfile(sonora::PITCH_CLASS_DIVISION_12).CreateNormalizedPCP())
{
}
