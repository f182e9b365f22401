#pragma once
// Plays a song on the sound card through SDL2 audio, decoding it as the device asks for sound;
// the play position is what the device has taken. Where no audio device can be opened
// (SDL_AUDIODRIVER=dummy works everywhere; a machine without one may fail), the position
// follows the wall clock instead, so the picture still runs in time. SDL's audio thread is the only other thread; it reads
// the song and the frame counter under SDL's device lock.

#include "platform/player/Transport.h"

#include <SDL.h>

#include <chrono>
#include <string>

namespace wmp {

class SdlTransport final : public Transport {
public:
    SdlTransport();
    ~SdlTransport() override;
    SdlTransport(const SdlTransport&) = delete;
    SdlTransport& operator=(const SdlTransport&) = delete;

    void Load(std::shared_ptr<StreamedSong> song) override;
    void Play() override;
    void Pause() override;
    void Stop() override;
    void Seek(double seconds) override;
    double Position() const override;
    bool AtEnd() const override;

    // Why there is no sound, or empty.
    const std::string& DeviceError() const { return m_deviceError; }

private:
    static void Fill(void* self, Uint8* stream, int length);
    void CloseDevice();
    double WallClockPosition() const;

    bool m_sdlStarted = false;
    SDL_AudioDeviceID m_device = 0;
    std::string m_deviceError;
    std::shared_ptr<StreamedSong> m_song;
    std::size_t m_frame = 0;  // next frame the device takes; under the device lock
    bool m_playing = false;
    // Without a device: the position at the last start or seek, and when that was.
    double m_clockBase = 0.0;
    std::chrono::steady_clock::time_point m_clockStart;
};

} // namespace wmp
