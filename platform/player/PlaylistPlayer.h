#pragma once
// The media player without its window: a playlist of local song files, a transport that
// moves the play position, the core object its effect talks to, the hosted effect, and the
// frames the effect draws. The windowed program and the headless one drive it the same way:
//
//   PlaylistPlayer player(transport, decoder);
//   player.SetPlaylist(files);
//   player.HostEffect(name, &error);      // SetCore, Create
//   player.PlayItem(0);                   // open, measure, NotifyNewMedia, play
//   every ~40 ms: player.Tick();          // end of song -> next song or stop
//                 player.RenderFrame(w, h);   // Render into the frame context
//                 ... show or save player.FrameDC()
//
// Songs are streamed from their files (see StreamedSong). Opening a song pumps messages while
// it reads the whole file: to measure the song's length, and in the effect's analysis inside
// NotifyNewMedia. A song chosen while one is being opened is remembered (the latest wins) and
// opened right after; one chosen while the song is being measured replaces it at once.

#include "platform/gdi/Gdi.h"
#include "platform/player/EffectHost.h"
#include "platform/player/FrameWindow.h"
#include "platform/player/PlayerCore.h"
#include "platform/player/PlayerMedia.h"
#include "platform/player/StreamedSong.h"
#include "platform/player/Transport.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace wmp {

class PlaylistPlayer final : public CoreCommands {
public:
    // Opens a song file for streaming; null with a message when it cannot.
    using Opener = std::function<std::unique_ptr<AudioSource>(const std::string& path, std::string* error)>;
    // Told of every change the window may show (song, play state, errors).
    struct Listener {
        std::function<void()> songChanged;
        std::function<void()> stateChanged;
        std::function<void(const std::string& message)> error;
    };

    PlaylistPlayer(std::unique_ptr<Transport> transport, Opener opener);
    ~PlaylistPlayer();
    PlaylistPlayer(const PlaylistPlayer&) = delete;
    PlaylistPlayer& operator=(const PlaylistPlayer&) = delete;

    void SetListener(Listener listener) { m_listener = std::move(listener); }

    // Playlist.
    void SetPlaylist(std::vector<std::string> paths);
    const std::vector<std::string>& Playlist() const { return m_playlist; }
    // The index of the song opened last (also when it failed to open), or -1.
    int CurrentIndex() const { return m_current; }
    // Opens the song (measuring it and telling the effect) and plays it when play is set.
    bool OpenItem(std::size_t index, bool play);
    bool PlayItem(std::size_t index) { return OpenItem(index, true); }
    // A song is being opened (messages are pumped meanwhile).
    bool IsOpening() const { return m_opening; }

    // The hosted effect.
    bool HostEffect(const std::string& key, std::string* error);
    void DropEffect();
    EffectHost& Effect() { return m_effect; }
    FrameWindow& Window() { return m_window; }

    // CoreCommands: what the window's buttons and the effect's core call.
    void Play() override;
    void Pause() override;
    void Stop() override;
    void Seek(double seconds) override;
    bool Next() override;
    bool Previous() override;
    bool OpenPath(const std::string& path) override;
    void Close() override;
    double Position() const override;
    LONG PlayState() const override { return m_playState; }
    LONG OpenState() const override { return m_openState; }

    double Duration() const { return m_song ? m_song->DurationSeconds() : 0.0; }
    // The song opened last, or null.
    const PlayerMedia* CurrentMedia() const { return m_media.Get(); }
    const StreamedSong* Song() const { return m_song.get(); }
    Transport& GetTransport() { return *m_transport; }
    PlayerCore& Core() { return *m_core; }

    // Moves on to the next song (or stops) when the current one has played out.
    void Tick();
    // Has the effect draw one frame of width x height into the frame context. False without
    // an effect (the frame is then black).
    bool RenderFrame(int width, int height);
    gdi::HDC FrameDC() const { return m_frameDC.get(); }
    // A left click at (x, y) of the frame: to the effect, and as events to its sinks.
    void Click(int x, int y);

private:
    void SetPlayState(WMPPlayState state);
    void SetOpenState(WMPOpenState state);
    bool OpenNow(std::size_t index);
    // Closes the song open, if any, leaving the player stopped with nothing to play.
    void Unload();
    // The song measured, or null: with *error, or because another song was chosen meanwhile.
    std::shared_ptr<StreamedSong> OpenSong(const std::string& path, std::string* error);
    void FillLevels(TimedLevel& levels) const;
    void ReportError(const std::string& message);

    std::unique_ptr<Transport> m_transport;
    Opener m_opener;
    Listener m_listener;
    PlayerCore* m_core;  // one reference held; detached and released by the destructor
    EffectHost m_effect;
    FrameWindow m_window;
    std::vector<std::string> m_playlist;
    int m_current = -1;
    std::shared_ptr<StreamedSong> m_song;
    com::ComPtr<PlayerMedia> m_media;
    WMPPlayState m_playState = wmppsUndefined;
    WMPOpenState m_openState = wmposUndefined;
    bool m_opening = false;
    bool m_measuring = false;
    int m_pendingIndex = -1;
    bool m_pendingPlay = false;
    gdi::UniqueDC m_frameDC;
    gdi::UniqueBitmap m_frameBitmap;
    int m_frameWidth = 0;
    int m_frameHeight = 0;
};

} // namespace wmp
