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
    std::memset(stream, 0, static_cast<std::size_t>(length));
    const DecodedAudio* audio = transport->m_audio.get();
    if (!audio || !transport->m_playing) return;
    const std::size_t bytesPerFrame = sizeof(std::int16_t) * audio->channels;
    const std::size_t wanted = static_cast<std::size_t>(length) / bytesPerFrame;
    const std::size_t frames = audio->FrameCount();
    const std::size_t available = transport->m_frame < frames ? frames - transport->m_frame : 0;
    const std::size_t count = std::min(wanted, available);
    std::memcpy(stream, audio->samples.data() + transport->m_frame * audio->channels, count * bytesPerFrame);
    transport->m_frame += count;
}

void SdlTransport::Load(std::shared_ptr<const DecodedAudio> audio)
{
    CloseDevice();
    m_audio = std::move(audio);
    m_frame = 0;
    m_playing = false;
    m_clockBase = 0.0;
    if (!m_audio || !m_sdlStarted) return;
    SDL_AudioSpec wanted{};
    wanted.freq = m_audio->sampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = static_cast<Uint8>(m_audio->channels);
    wanted.samples = 1024;
    wanted.callback = &SdlTransport::Fill;
    wanted.userdata = this;
    m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (m_device == 0) m_deviceError = SDL_GetError();
    else m_deviceError.clear();
}

void SdlTransport::Play()
{
    if (!m_audio || m_playing) return;
    if (m_device != 0) {
        SDL_LockAudioDevice(m_device);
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
    if (!m_audio) return;
    const double clamped = std::clamp(seconds, 0.0, m_audio->DurationSeconds());
    if (m_device != 0) {
        SDL_LockAudioDevice(m_device);
        m_frame = std::min(m_audio->FrameCount(), static_cast<std::size_t>(clamped * m_audio->sampleRate));
        SDL_UnlockAudioDevice(m_device);
    } else {
        m_clockBase = clamped;
        m_clockStart = std::chrono::steady_clock::now();
    }
}

double SdlTransport::WallClockPosition() const
{
    if (!m_audio) return 0.0;
    double position = m_clockBase;
    if (m_playing)
        position += std::chrono::duration<double>(std::chrono::steady_clock::now() - m_clockStart).count();
    return std::min(position, m_audio->DurationSeconds());
}

double SdlTransport::Position() const
{
    if (!m_audio) return 0.0;
    if (m_device == 0) return WallClockPosition();
    SDL_LockAudioDevice(m_device);
    const std::size_t frame = m_frame;
    SDL_UnlockAudioDevice(m_device);
    return static_cast<double>(frame) / m_audio->sampleRate;
}

bool SdlTransport::AtEnd() const
{
    return m_audio && Position() >= m_audio->DurationSeconds();
}

} // namespace wmp
