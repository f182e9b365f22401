#pragma once
// One partition of a song: the time span of one buffer of the analysed track, either silent
// or carrying the buffer's normalised 12-bin pitch-class profile (bin 0 = C; the scale is
// sonora's normalisation, strongest bin = PitchClassProfile::NormalizedPeak()). Times are
// milliseconds from the start of the song; end = start + the duration of one buffer.
// A partition never changes after construction.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/sonora/PitchClassProfile.h"

class SongPartition
{
public:
    virtual ~SongPartition();
    SongPartition(const SongPartition&) = delete;
    SongPartition& operator=(const SongPartition&) = delete;

    virtual bool IsSilent() const = 0;

    std::int64_t GetStart() const { return start_; }
    std::int64_t GetEnd() const { return end_; }
    // The partition's own normalised profile (all zeros for a silent partition).
    const sonora::PitchClassProfile* GetProfile() const { return &profile_; }

protected:
    SongPartition(std::int64_t start, std::int64_t end, sonora::PitchClassProfile profile);

private:
    std::int64_t start_;
    std::int64_t end_;
    sonora::PitchClassProfile profile_;
};

// A buffer with sound: its profile is the normalised form of the source (which stays the
// caller's). A null source gives an all-zero profile.
class HarmonicPartition : public SongPartition
{
public:
    HarmonicPartition(std::int64_t start, std::int64_t end, const sonora::PitchClassProfile* source);
    bool IsSilent() const override { return false; }
};

// A silent buffer, or one of which no profile could be made.
class SilentPartition : public SongPartition
{
public:
    SilentPartition(std::int64_t start, std::int64_t end);
    bool IsSilent() const override { return true; }
};

// The partitions of a song in time order, index i for buffer i; the holder owns them.
using PartitionList = std::vector<std::unique_ptr<SongPartition>>;
