#pragma once
// What moves the play position: the sound card in the windowed player, a virtual clock in
// the headless one. The player tells it what to play and reads the position back; the
// transport knows nothing of play states, songs or plug-ins.

#include "platform/player/StreamedSong.h"

#include <memory>

namespace wmp {

class Transport {
public:
    virtual ~Transport() = default;
    // Takes the song to play (shared with the player, measured), stopped at position 0.
    virtual void Load(std::shared_ptr<StreamedSong> song) = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    // Stops and goes back to position 0.
    virtual void Stop() = 0;
    // Moves to a position in seconds, kept within the song.
    virtual void Seek(double seconds) = 0;
    virtual double Position() const = 0;
    // The whole song has been played out.
    virtual bool AtEnd() const = 0;
};

// A clock that only moves when told to (Advance): the headless player's time, so that frames
// come at exact positions however long each one takes to draw. It counts whole microseconds,
// so that steps add up without drift, and reports each position a nanosecond late, so that a
// reader who truncates seconds * 1000 gets the exact millisecond.
class VirtualClock final : public Transport {
public:
    void Load(std::shared_ptr<StreamedSong> song) override;
    void Play() override { m_playing = true; }
    void Pause() override { m_playing = false; }
    void Stop() override;
    void Seek(double seconds) override;
    double Position() const override;
    bool AtEnd() const override;
    // Moves the position on by seconds while playing (up to the song's end).
    void Advance(double seconds);

private:
    long long m_durationUs = 0;
    long long m_positionUs = 0;
    bool m_playing = false;
};

} // namespace wmp
