/*
 * Plays a StreamedSong through an SDL audio device, or keeps a wall-clock position when no device
 * opened. Load opens one device per song with Fill as its callback. Fill runs on SDL's audio
 * thread, copies samples from m_frame onward and moves m_frame on. So with a device, every
 * main-thread access to m_frame and m_playing happens under the device lock. Without a device,
 * m_clockBase and m_clockStart take m_frame's place, and Position reads whichever clock applies.
 */
#include "platform/player/app/SdlTransport.h"

#include <algorithm>
#include <cstring>

namespace wmp {

SdlTransport::SdlTransport()
{
    // SIGINT and SIGTERM are the program's to handle; left to SDL they would only queue a
    // quit event that nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    m_sdlStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // The error stays for DeviceError; Load then opens no device, so the wall clock is used.
    if (!m_sdlStarted) m_deviceError = SDL_GetError();
}

SdlTransport::~SdlTransport()
{
    CloseDevice();
    if (m_sdlStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlTransport::CloseDevice()
{
    if (m_device != 0) {
        SDL_CloseAudioDevice(m_device);
        m_device = 0;
    }
}

void SdlTransport::Fill(void* self, Uint8* stream, int length)
{
    auto* transport = static_cast<SdlTransport*>(self);
    // Silence is written first, so a paused or empty transport and a short read leave zeros
    // instead of stale bytes.
    std::memset(stream, 0, static_cast<std::size_t>(length));
    StreamedSong* song = transport->m_song.get();
    if (!song || !transport->m_playing) return;
    const std::size_t bytesPerFrame = sizeof(std::int16_t) * static_cast<std::size_t>(song->Channels());
    // For stereo and SDL's 1024-sample buffer, length is 4096 bytes, bytesPerFrame 4 and wanted
    // 1024 frames.
    const std::size_t wanted = static_cast<std::size_t>(length) / bytesPerFrame;
    const std::size_t count = song->Read(transport->m_frame, reinterpret_cast<std::int16_t*>(stream), wanted);
    // A file that gives out before its measured end (cut short meanwhile) ends the song there.
    transport->m_frame = count < wanted ? song->FrameCount() : transport->m_frame + count;
}

void SdlTransport::Load(std::shared_ptr<StreamedSong> song)
{
    // Closed before the song is replaced so that Fill cannot run against the old song.
    CloseDevice();
    m_song = std::move(song);
    m_frame = 0;
    m_playing = false;
    m_clockBase = 0.0;
    if (!m_song || !m_sdlStarted) return;
    SDL_AudioSpec wanted{};
    wanted.freq = m_song->SampleRate();
    wanted.format = AUDIO_S16SYS;
    wanted.channels = static_cast<Uint8>(m_song->Channels());
    wanted.samples = 1024;
    wanted.callback = &SdlTransport::Fill;
    wanted.userdata = this;
    // The device opens paused, and Play unpauses it; each song gets a device with its own rate and
    // channel count.
    m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (m_device == 0) m_deviceError = SDL_GetError();
    else m_deviceError.clear();
}

void SdlTransport::Play()
{
    if (!m_song || m_playing) return;
    if (m_device != 0) {
        SDL_LockAudioDevice(m_device);
        // The flag is set under the lock before unpausing, so the first Fill already sees it.
        m_playing = true;
        SDL_UnlockAudioDevice(m_device);
        SDL_PauseAudioDevice(m_device, 0);
    } else {
        m_clockStart = std::chrono::steady_clock::now();
        m_playing = true;
    }
}

void SdlTransport::Pause()
{
    if (!m_playing) return;
    if (m_device != 0) {
        // Pausing first stops further callbacks before the flag is cleared.
        SDL_PauseAudioDevice(m_device, 1);
        SDL_LockAudioDevice(m_device);
        m_playing = false;
        SDL_UnlockAudioDevice(m_device);
    } else {
        m_clockBase = WallClockPosition();
        m_playing = false;
    }
}

void SdlTransport::Stop()
{
    Pause();
    Seek(0.0);
}

void SdlTransport::Seek(double seconds)
{
    if (!m_song) return;
    const double clamped = std::clamp(seconds, 0.0, m_song->DurationSeconds());
    if (m_device != 0) {
        SDL_LockAudioDevice(m_device);
        // At 44100 Hz, 2.5 s gives frame 110250; the min keeps rounding from passing the last
        // frame.
        m_frame = std::min(m_song->FrameCount(), static_cast<std::size_t>(clamped * m_song->SampleRate()));
        SDL_UnlockAudioDevice(m_device);
    } else {
        m_clockBase = clamped;
        m_clockStart = std::chrono::steady_clock::now();
    }
}

double SdlTransport::WallClockPosition() const
{
    if (!m_song) return 0.0;
    double position = m_clockBase;
    if (m_playing)
        position += std::chrono::duration<double>(std::chrono::steady_clock::now() - m_clockStart).count();
    return std::min(position, m_song->DurationSeconds());
}

double SdlTransport::Position() const
{
    if (!m_song) return 0.0;
    if (m_device == 0) return WallClockPosition();
    SDL_LockAudioDevice(m_device);
    const std::size_t frame = m_frame;
    SDL_UnlockAudioDevice(m_device);
    return static_cast<double>(frame) / m_song->SampleRate();
}

bool SdlTransport::AtEnd() const
{
    return m_song && Position() >= m_song->DurationSeconds();
}

} // namespace wmp
