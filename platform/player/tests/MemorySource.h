#pragma once
// A song source over samples held in memory, counting what it is asked to do: the player's
// tests use it where no file is needed.

#include "platform/player/AudioSource.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace playertest {

class MemorySource final : public wmp::AudioSource {
public:
    MemorySource(std::vector<std::int16_t> samples, int sampleRate, int channels)
        : m_samples(std::move(samples)), m_sampleRate(sampleRate), m_channels(channels)
    {
    }

    int SampleRate() const override { return m_sampleRate; }
    int Channels() const override { return m_channels; }
    std::string Title() const override { return std::string(); }
    std::size_t Read(std::int16_t* out, std::size_t frames) override
    {
        const std::size_t total = m_samples.size() / static_cast<std::size_t>(m_channels);
        const std::size_t count = std::min(frames, total - std::min(total, m_position));
        std::memcpy(out, m_samples.data() + std::min(total, m_position) * m_channels, count * m_channels * sizeof(std::int16_t));
        m_position += count;
        m_framesRead += count;
        return count;
    }
    bool Seek(std::size_t frame) override
    {
        ++m_seeks;
        m_position = frame;
        return true;
    }

    // The file was cut short: only the first frames are left.
    void CutAfter(std::size_t frames) { m_samples.resize(std::min(m_samples.size(), frames * m_channels)); }
    std::size_t FramesRead() const { return m_framesRead; }
    int Seeks() const { return m_seeks; }

private:
    std::vector<std::int16_t> m_samples;
    int m_sampleRate;
    int m_channels;
    std::size_t m_position = 0;
    std::size_t m_framesRead = 0;
    int m_seeks = 0;
};

} // namespace playertest
