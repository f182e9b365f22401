/*
 * Plays a playlist of local files through a Transport and acts as the CoreCommands behind the
 * PlayerCore lent to the hosted effect. Opening stops the transport, measures the whole file while
 * still pumping window messages, then loads it, publishes a new PlayerMedia and tells the core's
 * sinks, the listener and the effect; a request that arrives during the pumping is parked and
 * opened afterwards. RenderFrame draws into an off-screen context sized by its arguments, and the
 * window's presenter copies effect drawings into that same context. State setters fire events only
 * on change.
 */
#include "platform/player/PlaylistPlayer.h"

#include "platform/win/MessagePump.h"

#include <algorithm>
#include <cstring>

namespace wmp {

PlaylistPlayer::PlaylistPlayer(std::unique_ptr<Transport> transport, Opener opener)
    : m_transport(std::move(transport)), m_opener(std::move(opener)), m_core(new PlayerCore(*this))
{
    // The player holds one reference for its whole life and drops it in the destructor, after
    // Detach.
    m_core->AddRef();
    // What an effect draws through the window (RenderWindowed) becomes the frame.
    m_window.SetPresenter([this](gdi::HDC drawn) {
        const gdi::RECT area = m_window.GetClientRect();
        // Before the first RenderFrame there is no frame context, and the drawing is dropped.
        if (m_frameDC) gdi::BitBlt(m_frameDC.get(), 0, 0, area.right, area.bottom, drawn, 0, 0);
    });
}

PlaylistPlayer::~PlaylistPlayer()
{
    // The effect is shut down while the core still answers, then sound stops, then the core is
    // detached before the last reference is released.
    m_effect.Shutdown();
    m_transport->Stop();
    m_core->Detach();
    m_core->Release();
}

void PlaylistPlayer::SetPlaylist(std::vector<std::string> paths)
{
    m_playlist = std::move(paths);
    // No item is current until one is opened, so Next and Previous do nothing.
    m_current = -1;
}

bool PlaylistPlayer::HostEffect(const std::string& key, std::string* error)
{
    const bool hosted = m_effect.Activate(key, m_core, &m_window, error);
    // An effect chosen while a song is open learns of it at once.
    if (hosted && m_media)
        m_effect.NotifyNewMedia(m_media.Get(), m_song->Channels(), m_song->SampleRate(), m_media->Name());
    return hosted;
}

void PlaylistPlayer::DropEffect() { m_effect.Shutdown(); }

bool PlaylistPlayer::OpenItem(std::size_t index, bool play)
{
    if (index >= m_playlist.size()) return false;
    // Re-entered from a message pumped while a song is measured: only the latest request is kept,
    // and true means only that it was accepted.
    if (m_opening) {
        m_pendingIndex = static_cast<int>(index);
        m_pendingPlay = play;
        return true;
    }
    m_opening = true;
    bool opened = OpenNow(index);
    if (opened && play) Play();
    // Requests parked during each open are served in turn until none is left; the result is that
    // of the last open.
    while (m_pendingIndex >= 0) {
        const std::size_t next = static_cast<std::size_t>(m_pendingIndex);
        const bool playNext = m_pendingPlay;
        m_pendingIndex = -1;
        opened = OpenNow(next);
        if (opened && playNext) Play();
    }
    m_opening = false;
    return opened;
}

bool PlaylistPlayer::OpenNow(std::size_t index)
{
    m_transport->Stop();
    // Only a playing or paused song passes through transitioning; other states stay until the open
    // sets a new one.
    if (m_playState == wmppsPlaying || m_playState == wmppsPaused) SetPlayState(wmppsTransitioning);
    SetOpenState(wmposMediaChanging);
    const std::string& path = m_playlist[index];

    std::string error;
    const std::shared_ptr<StreamedSong> song = OpenSong(path, &error);
    // Another song was chosen while this one was being measured: that one is opened instead.
    if (!song && m_pendingIndex >= 0) return false;
    if (!song) {
        // The song before is closed, not left behind to play under the name of this one.
        m_current = static_cast<int>(index);
        Unload();
        ReportError(path + ": " + (error.empty() ? "cannot be played" : error));
        return false;
    }
    m_current = static_cast<int>(index);
    m_song = song;
    // The player and the core each hold their own reference to the medium, so an effect still
    // holding it keeps a usable object after the next song replaces it.
    m_media = com::ComPtr<PlayerMedia>(new PlayerMedia(path, song->DurationSeconds(), song->Title()));
    m_core->SetCurrentMedia(m_media.Get());
    m_transport->Load(m_song);
    SetOpenState(wmposMediaOpen);
    m_core->Events().Fire([this](IWMPEvents* sink) {
        sink->CurrentItemChange(m_media.Get());
        sink->MediaChange(m_media.Get());
    });
    if (m_listener.songChanged) m_listener.songChanged();

    // Keep our own reference: a message pumped during the call may open another song.
    const com::ComPtr<PlayerMedia> media = m_media;
    m_effect.NotifyNewMedia(media.Get(), song->Channels(), song->SampleRate(), media->Name());
    // Ready is set only if no other song replaced this one while the effect was being notified.
    if (m_media.Get() == media.Get()) SetPlayState(wmppsReady);
    return true;
}

std::shared_ptr<StreamedSong> PlaylistPlayer::OpenSong(const std::string& path, std::string* error)
{
    std::unique_ptr<AudioSource> source = m_opener ? m_opener(path, error) : nullptr;
    if (!source) return nullptr;
    auto song = std::make_shared<StreamedSong>(std::move(source));
    // Measuring reads the whole file: the window goes on answering meanwhile.
    m_measuring = true;
    while (song->Measure() && m_pendingIndex < 0) win::DispatchOnePendingMessage();
    m_measuring = false;
    // A parked request makes this open give up without reporting an error.
    if (m_pendingIndex >= 0) return nullptr;
    if (song->FrameCount() == 0) {
        *error = "the file holds no sound";
        return nullptr;
    }
    return song;
}

void PlaylistPlayer::Play()
{
    // While a song is measured, the one still loaded is not the one the user chose.
    if (!m_song || m_measuring) return;
    if (m_transport->AtEnd()) m_transport->Seek(0.0);
    m_transport->Play();
    SetPlayState(wmppsPlaying);
}

void PlaylistPlayer::Pause()
{
    if (m_playState != wmppsPlaying) return;
    m_transport->Pause();
    SetPlayState(wmppsPaused);
}

void PlaylistPlayer::Stop()
{
    m_transport->Stop();
    if (m_song) SetPlayState(wmppsStopped);
}

void PlaylistPlayer::Seek(double seconds)
{
    if (!m_song) return;
    const double before = m_transport->Position();
    // Clamped to the song, e.g. seeking to 500 on a 215-second song goes to 215; the event reports
    // the positions read back from the transport.
    m_transport->Seek(std::clamp(seconds, 0.0, Duration()));
    const double after = m_transport->Position();
    m_core->Events().Fire([&](IWMPEvents* sink) { sink->PositionChange(before, after); });
}

bool PlaylistPlayer::Next()
{
    // At the last item, or with no current item, there is no next, and the false result lets Tick
    // stop playback.
    if (m_current < 0 || static_cast<std::size_t>(m_current) + 1 >= m_playlist.size()) return false;
    return PlayItem(static_cast<std::size_t>(m_current) + 1);
}

bool PlaylistPlayer::Previous()
{
    if (m_current <= 0) return false;
    return PlayItem(static_cast<std::size_t>(m_current) - 1);
}

bool PlaylistPlayer::OpenPath(const std::string& path)
{
    const auto found = std::find(m_playlist.begin(), m_playlist.end(), path);
    // A known path reuses its index; a new one is appended, so the index equals the old size.
    std::size_t index = static_cast<std::size_t>(found - m_playlist.begin());
    if (found == m_playlist.end()) m_playlist.push_back(path);
    return PlayItem(index);
}

void PlaylistPlayer::Close()
{
    Unload();
    if (m_listener.songChanged) m_listener.songChanged();
}

void PlaylistPlayer::Unload()
{
    m_transport->Stop();
    m_transport->Load(nullptr);
    m_song.reset();
    m_media.Reset();
    m_core->SetCurrentMedia(nullptr);
    SetOpenState(wmposUndefined);
    SetPlayState(wmppsStopped);
}

double PlaylistPlayer::Position() const { return m_song ? m_transport->Position() : 0.0; }

void PlaylistPlayer::Tick()
{
    // Acts once per song end: after MediaEnded the state is no longer playing, and ticks during an
    // open are skipped.
    if (m_playState != wmppsPlaying || !m_transport->AtEnd() || m_opening) return;
    m_core->Events().Fire([](IWMPEvents* sink) { sink->EndOfStream(0); });
    SetPlayState(wmppsMediaEnded);
    if (!Next()) {
        m_transport->Stop();
        SetPlayState(wmppsStopped);
    }
}

void PlaylistPlayer::FillLevels(TimedLevel& levels) const
{
    std::memset(levels.frequency, 0, sizeof levels.frequency);
    // 128 is the midpoint of the unsigned waveform, so with no song the waveform is a flat line.
    std::memset(levels.waveform, 128, sizeof levels.waveform);
    levels.state = m_playState == wmppsPlaying ? play_state : m_playState == wmppsPaused ? pause_state : stop_state;
    const double position = Position();
    // The time stamp is in 100-nanosecond units: 1.5 seconds gives 15,000,000.
    levels.timeStamp = static_cast<LONGLONG>(position * 1e7);
    if (!m_song) return;
    // The frames from the position on, as the sound card is about to play them.
    const std::size_t channels = static_cast<std::size_t>(m_song->Channels());
    std::vector<std::int16_t> samples(SA_BUFFER_SIZE * channels);
    const std::size_t first = static_cast<std::size_t>(position * m_song->SampleRate());
    const std::size_t count = m_song->Read(first, samples.data(), SA_BUFFER_SIZE);
    // Both waveform channels are always filled; a mono song copies its one channel to both.
    for (std::size_t channel = 0; channel < 2; ++channel) {
        const std::size_t source = std::min(channel, channels - 1);
        for (std::size_t i = 0; i < count; ++i)
            levels.waveform[channel][i] = static_cast<unsigned char>(128 + samples[i * channels + source] / 256);
    }
}

bool PlaylistPlayer::RenderFrame(int width, int height)
{
    width = std::max(width, 1);
    height = std::max(height, 1);
    // The context and bitmap are remade only when the size changes; the old bitmap is dropped
    // before its context.
    if (!m_frameDC || width != m_frameWidth || height != m_frameHeight) {
        m_frameBitmap.reset();
        m_frameDC.reset(gdi::CreateCompatibleDC(nullptr));
        m_frameBitmap.reset(gdi::CreateCompatibleBitmap(m_frameDC.get(), width, height));
        gdi::SelectObject(m_frameDC.get(), m_frameBitmap.get());
        m_frameWidth = width;
        m_frameHeight = height;
        m_window.SetClientSize(width, height);
    }
    gdi::RECT area;
    area.right = width;
    area.bottom = height;
    // Cleared to black each frame, so an effect that draws nothing leaves a black frame.
    gdi::FillRect(m_frameDC.get(), area, gdi::Rgb(0, 0, 0));
    TimedLevel levels;
    FillLevels(levels);
    return m_effect.Render(levels, m_frameDC.get(), area);
}

void PlaylistPlayer::Click(int x, int y)
{
    constexpr short kLeftButton = 1;
    // Sinks hear MouseDown and then Click, with the left button and no shift state, before the
    // effect itself is told.
    m_core->Events().Fire([&](IWMPEvents* sink) {
        sink->MouseDown(kLeftButton, 0, x, y);
        sink->Click(kLeftButton, 0, x, y);
    });
    m_effect.Click(x, y);
}

void PlaylistPlayer::SetPlayState(WMPPlayState state)
{
    // Repeated states are ignored, so sinks and the listener see each change only once.
    if (state == m_playState) return;
    m_playState = state;
    m_core->Events().Fire([state](IWMPEvents* sink) { sink->PlayStateChange(state); });
    if (m_listener.stateChanged) m_listener.stateChanged();
}

void PlaylistPlayer::SetOpenState(WMPOpenState state)
{
    if (state == m_openState) return;
    m_openState = state;
    m_core->Events().Fire([state](IWMPEvents* sink) { sink->OpenStateChange(state); });
}

void PlaylistPlayer::ReportError(const std::string& message)
{
    if (m_listener.error) m_listener.error(message);
}

} // namespace wmp
