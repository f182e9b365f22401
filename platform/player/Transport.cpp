/*
 * Implements the headless clock. Load takes the song's length in whole microseconds and stops,
 * while Seek and Advance keep the position between 0 and that length. Advance moves it only while
 * playing, and with no song the length is 0.
 */
#include "platform/player/Transport.h"

#include <algorithm>
#include <cmath>

namespace wmp {

namespace {

long long Microseconds(double seconds) { return std::llround(seconds * 1e6); }

} // namespace

void VirtualClock::Load(std::shared_ptr<StreamedSong> song)
{
    m_durationUs = song ? Microseconds(song->DurationSeconds()) : 0;
    Stop();
}

void VirtualClock::Stop()
{
    m_playing = false;
    m_positionUs = 0;
}

void VirtualClock::Seek(double seconds) { m_positionUs = std::clamp(Microseconds(seconds), 0LL, m_durationUs); }

double VirtualClock::Position() const
{
    constexpr double kReportLate = 1e-9;
    // Position 0 stays exactly 0.0, so only a moved position carries the nanosecond.
    return m_positionUs == 0 ? 0.0 : m_positionUs / 1e6 + kReportLate;
}

bool VirtualClock::AtEnd() const { return m_positionUs >= m_durationUs; }

void VirtualClock::Advance(double seconds)
{
    if (m_playing) m_positionUs = std::min(m_durationUs, m_positionUs + Microseconds(seconds));
}

} // namespace wmp
