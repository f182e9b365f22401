#include "platform/player/StreamedSong.h"

#include <algorithm>
#include <cstring>

namespace wmp {

namespace {

// Decoded in one go when the window must grow: the look-ahead past what was asked for.
constexpr std::size_t kChunkFrames = 4096;
// Counted between two chances for the caller to answer its window.
constexpr double kMeasureSliceSeconds = 10.0;

} // namespace

StreamedSong::StreamedSong(std::unique_ptr<AudioSource> source, double windowSeconds)
    : m_source(std::move(source)), m_sampleRate(m_source->SampleRate()), m_channels(m_source->Channels()),
      m_title(m_source->Title()),
      m_windowFrames(std::max<std::size_t>(kChunkFrames, static_cast<std::size_t>(windowSeconds * m_sampleRate)))
{
}

bool StreamedSong::Measure()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_measured) return false;
    const auto slice = static_cast<std::size_t>(kMeasureSliceSeconds * m_sampleRate);
    const std::size_t counted = m_source->Skip(slice);
    m_frameCount += counted;
    if (counted == slice) return true;
    m_measured = true;
    Restart(0);
    return false;
}

std::size_t StreamedSong::Read(std::size_t first, std::int16_t* out, std::size_t count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_measured || first >= m_frameCount) return 0;
    count = std::min(count, m_frameCount - first);
    if (!Cover(first, count)) return 0;
    const std::size_t held = m_window.size() / static_cast<std::size_t>(m_channels);
    const std::size_t available = std::min(count, m_windowStart + held - first);
    const std::size_t channels = static_cast<std::size_t>(m_channels);
    std::memcpy(out, m_window.data() + (first - m_windowStart) * channels, available * channels * sizeof(std::int16_t));
    return available;
}

std::size_t StreamedSong::HeldFrames() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_window.capacity() / static_cast<std::size_t>(m_channels);
}

// Makes the window hold as much of [first, first + count) as the source gives; false when it
// holds none of it.
bool StreamedSong::Cover(std::size_t first, std::size_t count)
{
    const std::size_t channels = static_cast<std::size_t>(m_channels);
    auto windowEnd = [&] { return m_windowStart + m_window.size() / channels; };
    // Behind the window, or so far ahead that decoding up to it costs more than a seek.
    if (first < m_windowStart || first > windowEnd() + m_windowFrames) Restart(first);
    while (windowEnd() < first + count && !m_sourceEnded) {
        // Forget what lies behind the frames asked for, keeping at most one window of it.
        const std::size_t held = m_window.size() / channels;
        if (held > m_windowFrames) {
            const std::size_t drop = std::min(held - m_windowFrames / 2, first - m_windowStart);
            m_window.erase(m_window.begin(), m_window.begin() + static_cast<std::ptrdiff_t>(drop * channels));
            m_windowStart += drop;
        }
        const std::size_t wanted = std::max(kChunkFrames, first + count - windowEnd());
        const std::size_t start = m_window.size();
        m_window.resize(start + wanted * channels);
        const std::size_t read = m_source->Read(m_window.data() + start, wanted);
        m_window.resize(start + read * channels);
        if (read == 0) m_sourceEnded = true;
    }
    return windowEnd() > first;
}

void StreamedSong::Restart(std::size_t frame)
{
    m_window.clear();
    m_windowStart = frame;
    m_sourceEnded = !m_source->Seek(frame);
}

} // namespace wmp
