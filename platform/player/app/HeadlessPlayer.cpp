/*
 * Drives the player without a window. HeadlessRun builds a PlaylistPlayer on a VirtualClock and
 * moves that clock 1/fps second per frame. At each frame it renders, writes the requested PNG
 * frames and prints song, chord and stop events. HeadlessHooks installs, for the length of the
 * run, scripted message-box answers, a message pump that never finds anything, and a chord
 * listener that forwards to the run. Its destructor puts back the previous pump and listener.
 * RunHeadless builds the run before the hooks, so the hooks are destroyed first and their listener
 * never reaches a destroyed run.
 */
#include "platform/player/app/HeadlessPlayer.h"

#include "platform/player/ChordReport.h"
#include "platform/player/PlaylistPlayer.h"
#include "platform/player/PlayerRegistry.h"
#include "platform/player/app/AudioFile.h"
#include "platform/player/app/ScriptedAnswers.h"
#include "platform/win/MessagePump.h"

#include <cmath>
#include <cstdio>

namespace wmp {

namespace {

// Restores the hooks of platform/win and the chord listener when the run ends.
class HeadlessHooks {
public:
    // Once the scripted answers run out, each message box is answered by its default button.
    HeadlessHooks(const std::vector<int>& answers, ChordShownListener chordShown)
        : m_answers(answers, ScriptedAnswers::WhenUsedUp::DefaultButton)
    {
        // Nothing is ever pending without a window system.
        m_previousPump = win::SetMessagePumpHook([] { return false; });
        m_previousChord = SetChordShownListener(std::move(chordShown));
    }
    ~HeadlessHooks()
    {
        win::SetMessagePumpHook(m_previousPump);
        SetChordShownListener(m_previousChord);
    }
    // A copy would restore the previous hooks a second time when it was destroyed.
    HeadlessHooks(const HeadlessHooks&) = delete;
    HeadlessHooks& operator=(const HeadlessHooks&) = delete;

private:
    ScriptedAnswers m_answers;
    win::MessagePumpHook m_previousPump;
    ChordShownListener m_previousChord;
};

class HeadlessRun {
public:
    explicit HeadlessRun(const PlayerOptions& options)
        : m_options(options), m_written(options.frames.size(), false)
    {
        // A raw pointer to the clock is kept before ownership moves into the player, so the loop
        // can advance it.
        auto clock = std::make_unique<VirtualClock>();
        m_clock = clock.get();
        m_player = std::make_unique<PlaylistPlayer>(std::move(clock), &OpenAudioFile);
        PlaylistPlayer::Listener listener;
        listener.songChanged = [this] { AnnounceSong(); };
        // An error marks the run as failed, so the exit code becomes 1, but playback goes on with
        // whatever the player does next.
        listener.error = [this](const std::string& message) {
            std::fprintf(stderr, "wmplayer: %s\n", message.c_str());
            m_failed = true;
        };
        m_player->SetListener(listener);
    }

    // What the effect shows: the chord at the position played, or, once the player has stopped
    // and the effect has cleared its chord, that the song stopped.
    void ReportChord(const std::string& chord) const
    {
        if (chord.empty() && m_player->PlayState() != wmppsPlaying)
            std::printf("song %d stopped\n", m_playingSong + 1);
        else
            std::printf("chord %u ms: %s\n", m_nowMs, chord.empty() ? "-" : chord.c_str());
        std::fflush(stdout);
    }

    // Returns 2 when there are no songs, 1 when the effect cannot be hosted, a song or frame
    // failed or a frame was never reached, and 0 otherwise.
    int Run()
    {
        if (m_options.songs.empty()) {
            std::fprintf(stderr, "wmplayer: no song to play\n%s", UsageText().c_str());
            return 2;
        }
        m_player->SetPlaylist(m_options.songs);
        if (!HostEffect()) return 1;

        // Virtual seconds per frame. For example, the default of 25 fps gives 0.04 s.
        const double step = 1.0 / m_options.fps;
        std::size_t first = 0;
        while (first < m_options.songs.size() && !m_player->PlayItem(first)) ++first;
        while (m_player->PlayState() == wmppsPlaying) {
            const int song = m_player->CurrentIndex();
            Render();
            // With --play 1000 at 25 fps, frames render at 0, 40, ..., 1000 ms, and the song is
            // cut at the first frame that reaches 1000. The continue skips the clock step, so the
            // next song's first frame is rendered before any time passes.
            if (m_options.playMs >= 0 && m_nowMs >= static_cast<unsigned>(m_options.playMs)) {
                if (!PlayFrom(static_cast<std::size_t>(song) + 1)) m_player->Stop();
                continue;
            }
            m_clock->Advance(step);
            m_player->Tick();
        }
        // One stopped frame, so that the effect sees the stop.
        Render();
        // AnnounceSong ends a song only when the next one starts, so the last song announced is
        // ended here.
        if (m_playingSong >= 0) EndSong(m_playingSong);
        for (std::size_t i = 0; i < m_options.frames.size(); ++i) {
            if (m_written[i]) continue;
            const FrameRequest& frame = m_options.frames[i];
            std::fprintf(stderr, "wmplayer: song %d never reached %u ms; %s not written\n", frame.song, frame.timeMs,
                         frame.path.c_str());
            m_failed = true;
        }
        // The effect is dropped while the player is still alive.
        m_player->DropEffect();
        return m_failed ? 1 : 0;
    }

private:
    bool HostEffect()
    {
        std::string key = m_options.effect;
        // Without --effect, the key comes from the preferences. An empty key there means running
        // with no visualisation, which still counts as success.
        if (key.empty()) key = PlayerRegistry::ReadPreferences().currentEffectType;
        if (key.empty()) {
            std::printf("visualisation: none chosen\n");
            return true;
        }
        std::string error;
        if (!m_player->HostEffect(key, &error)) {
            std::fprintf(stderr, "wmplayer: %s\n", error.c_str());
            return false;
        }
        std::printf("visualisation: %s (%s)\n", m_player->Effect().Key().c_str(), m_player->Effect().Title().c_str());
        std::fflush(stdout);
        return true;
    }

    // Plays the first song from index on that opens; false when none is left.
    bool PlayFrom(std::size_t index)
    {
        for (; index < m_options.songs.size(); ++index)
            if (m_player->PlayItem(index)) return true;
        return false;
    }

    void AnnounceSong()
    {
        // Prints the end of the previous song first, so "end of song N" always comes before the
        // next "song" line.
        if (m_playingSong >= 0) EndSong(m_playingSong);
        m_playingSong = m_player->CurrentIndex();
        m_nowMs = 0;
        std::printf("song %d: %s (%.1f s)\n", m_player->CurrentIndex() + 1,
                    m_options.songs[static_cast<std::size_t>(m_player->CurrentIndex())].c_str(), m_player->Duration());
        std::fflush(stdout);
    }

    void EndSong(int song)
    {
        std::printf("end of song %d\n", song + 1);
        std::fflush(stdout);
    }

    void Render()
    {
        // Position in seconds rounded to the nearest millisecond; for example, 1.2344 s becomes
        // 1234 ms.
        m_nowMs = static_cast<unsigned>(std::floor(m_player->Position() * 1000.0 + 0.5));
        m_player->RenderFrame(m_options.width, m_options.height);
        const int song = m_player->CurrentIndex() + 1;
        // Frames are written only while playing, so the stopped frame at the end writes none.
        if (m_player->PlayState() != wmppsPlaying) return;
        for (std::size_t i = 0; i < m_options.frames.size(); ++i) {
            const FrameRequest& frame = m_options.frames[i];
            // Each request is written once, at the first rendered frame of its song whose position
            // is at or after timeMs.
            if (m_written[i] || frame.song != song || frame.timeMs > m_nowMs) continue;
            // Marked as written even if saving fails, so a failed file is reported once and not
            // again as never reached.
            m_written[i] = true;
            if (gdi::SavePng(m_player->FrameDC(), frame.path)) {
                std::printf("frame %u ms: %s\n", frame.timeMs, frame.path.c_str());
            } else {
                std::fprintf(stderr, "wmplayer: cannot write %s\n", frame.path.c_str());
                m_failed = true;
            }
            std::fflush(stdout);
        }
    }

    // A reference: the caller's options must outlive the run.
    const PlayerOptions& m_options;
    std::vector<bool> m_written;
    VirtualClock* m_clock = nullptr;  // owned by the player
    std::unique_ptr<PlaylistPlayer> m_player;
    unsigned m_nowMs = 0;
    int m_playingSong = -1;  // 0-based, the song announced last
    bool m_failed = false;
};

} // namespace

int RunHeadless(const PlayerOptions& options)
{
    HeadlessRun run(options);
    HeadlessHooks hooks(options.answers, [&run](const std::string& chord) { run.ReportChord(chord); });
    return run.Run();
}

} // namespace wmp
