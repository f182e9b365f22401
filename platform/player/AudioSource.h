#pragma once
// A song's sound as it is decoded, piece by piece: interleaved signed 16-bit samples at one
// rate, channel by channel within each frame. The player never holds a whole song; it reads
// what it plays, and seeks.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace wmp {

class AudioSource {
public:
    virtual ~AudioSource() = default;
    virtual int SampleRate() const = 0;
    virtual int Channels() const = 0;
    // From the file's tags, or empty.
    virtual std::string Title() const = 0;
    // Decodes up to frames frames at the read position into out (frames * Channels() samples)
    // and moves on; fewer only at the end of the sound, 0 there (or when the file fails).
    virtual std::size_t Read(std::int16_t* out, std::size_t frames) = 0;
    // Moves on by up to frames frames without handing them out; returns how many (fewer only at
    // the end). Sources that can count their sound without decoding it do so.
    virtual std::size_t Skip(std::size_t frames)
    {
        constexpr std::size_t kPiece = 4096;
        std::vector<std::int16_t> scratch(kPiece * static_cast<std::size_t>(Channels()));
        std::size_t skipped = 0;
        while (skipped < frames) {
            const std::size_t read = Read(scratch.data(), std::min(kPiece, frames - skipped));
            if (read == 0) break;
            skipped += read;
        }
        return skipped;
    }
    // Moves the read position to frame (counted from the first frame Read gives after
    // opening); false when the source cannot go there.
    virtual bool Seek(std::size_t frame) = 0;
};

} // namespace wmp
