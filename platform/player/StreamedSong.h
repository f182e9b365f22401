#pragma once
// A song played straight from its file: the source decodes on demand and the song keeps only a
// small window of decoded frames around the last ones read, so that what the player holds does
// not grow with the song's length. Reading where the window is goes on decoding; reading far
// from it seeks.
//
// Its length is the decoder's exact count of frames, which takes reading the whole file:
// Measure() does that a slice at a time, so that the caller can keep its window answering
// between slices. Read is safe from two threads (the sound card's and the window's).

#include "platform/player/AudioSource.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace wmp {

class StreamedSong {
public:
    // windowSeconds: how much decoded sound is kept at most (twice that while it slides).
    explicit StreamedSong(std::unique_ptr<AudioSource> source, double windowSeconds = 2.0);
    StreamedSong(const StreamedSong&) = delete;
    StreamedSong& operator=(const StreamedSong&) = delete;

    // Counts one more slice of the song's frames; true while more remains. When it has
    // finished, the song is back at its start and FrameCount() is exact.
    bool Measure();
    bool Measured() const { return m_measured; }

    int SampleRate() const { return m_sampleRate; }
    int Channels() const { return m_channels; }
    const std::string& Title() const { return m_title; }
    std::size_t FrameCount() const { return m_frameCount; }
    double DurationSeconds() const { return m_sampleRate > 0 ? double(m_frameCount) / m_sampleRate : 0.0; }

    // Copies the frames from first on into out (count * Channels() samples); returns how many
    // it copied: fewer at the end of the song, or where the file fails.
    std::size_t Read(std::size_t first, std::int16_t* out, std::size_t count);
    // The frames decoded and held now (for tests and benchmarks of what playback keeps).
    std::size_t HeldFrames() const;

private:
    bool Cover(std::size_t first, std::size_t count);
    void Restart(std::size_t frame);

    std::unique_ptr<AudioSource> m_source;
    int m_sampleRate;
    int m_channels;
    std::string m_title;
    std::size_t m_frameCount = 0;
    bool m_measured = false;
    std::size_t m_windowFrames;
    mutable std::mutex m_mutex;
    std::vector<std::int16_t> m_window;  // the decoded frames from m_windowStart on
    std::size_t m_windowStart = 0;
    bool m_sourceEnded = false;  // the source gave out before the end of the window asked for
};

} // namespace wmp
