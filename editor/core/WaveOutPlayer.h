#pragma once
// Writes the loaded song's 16-bit PCM to the wave output one sonora buffer at a time (one or
// two tracks, interleaved first track first). The device is opened without a callback; the
// caller polls through FeedNext, which collects the blocks the device has finished, queues the
// next buffer and moves the audio player's position to the end of the latest finished block.
//
// Times are in milliseconds from the song's start, sample counts are frames (one sample of
// each track). Owned by the AudioPlayer, whose song it reads and whose state it sets.

#include <cstdint>
#include <list>
#include <memory>

#include "platform/waveout/WaveOut.h"

class WaveOutPlayer {
public:
    WaveOutPlayer() = default;
    // Silences the device, releases every block and closes the device.
    ~WaveOutPlayer();
    WaveOutPlayer(const WaveOutPlayer&) = delete;
    WaveOutPlayer& operator=(const WaveOutPlayer&) = delete;

    // Starts accounting at startMs and queues from the buffer holding it (the device opens on
    // the first call). False when the start is beyond the song or the device cannot open.
    bool Start(std::uint64_t startMs);
    bool FeedNext();
    bool Stop();
    bool Pause();
    bool Resume();

    std::uint64_t QueuedEndMs() const;
    std::uint64_t PlayedSamples() const;
    std::int32_t StartBlockIndex() const;

    bool IsDeviceOpen() const { return m_device != nullptr; }
    std::uint64_t GetPlayedMs() const { return m_playedMs; }
    std::int32_t GetNextBlock() const { return m_nextBlock; }
    std::uint64_t GetSamplesQueued() const { return m_samplesQueued; }
    std::size_t QueuedBlockCount() const { return m_queue.size(); }
    // The index-th block still queued (oldest first), or null.
    const win::WAVEHDR* GetQueuedBlock(std::size_t index) const;

private:
    // A block is one allocation: the header followed at once by its PCM data.
    struct BlockDeleter {
        void operator()(win::WAVEHDR* header) const;
    };
    using Block = std::unique_ptr<win::WAVEHDR, BlockDeleter>;
    static Block NewBlock(std::uint32_t bytes);

    bool OpenDevice();
    // Unprepares and releases every queued block; call only when none is in the device.
    void ReleaseQueue();

    std::uint64_t m_playedMs = 0;
    win::HWAVEOUT m_device = nullptr;
    std::int32_t m_nextBlock = 0;
    std::uint64_t m_samplesQueued = 0;
    std::list<Block> m_queue;
};
