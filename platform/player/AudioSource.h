#pragma once
// A song's sound as it is decoded, piece by piece: interleaved signed 16-bit samples at one
// rate, channel by channel within each frame. The player never holds a whole song; it reads
// what it plays, and seeks.

#include <cstddef>
#include <cstdint>
#include <string>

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
    // Moves the read position to frame (counted from the first frame Read gives after
    // opening); false when the source cannot go there.
    virtual bool Seek(std::size_t frame) = 0;
};

} // namespace wmp
