#pragma once
// The editor's audio player: one per process. It owns the loaded song (decoded by sonora, every
// channel kept, 6000 samples per buffer) and its wave output, holds the playback state and the
// play position, both in milliseconds and in timeline pixels, and the timeline zoom in samples
// of one track per pixel. Pixels and milliseconds convert through PixelsPerMs, which depends on
// the first track's sample rate and the zoom.
//
// Playback never runs on a thread of the editor: the main frame's 60 ms timer calls FeedNext
// while the state is Playing, which hands the next block to the device and moves the position
// to the end of the latest block the device has finished. Failures show a message box captioned
// with the editor's title.

#include <cstdint>
#include <memory>

#include <wx/string.h>

#include "editor/core/PlayerState.h"

namespace sonora {
class AudioFile;
}

class WaveOutPlayer;

class AudioPlayer {
public:
    static AudioPlayer* GetInstance();

    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    // Opens a WAV, MP3 or WMA song, or a CD track ("wmpcd://" in the path). The caller closes
    // the previous song first. False, after a message, when the song cannot be loaded.
    bool Load(wxString path);
    // Releases the song and its output, back to the state at creation.
    void Close();

    bool Play();
    bool Pause();
    bool Stop();

    bool IsLoaded() const { return m_loaded; }
    // The loaded song is a rights-protected WMA file.
    bool IsProtected() const { return m_protected; }
    sonora::AudioFile* GetAudioFile() const { return m_audioFile.get(); }
    // Changes with every song loaded: what is worked out once per song is kept under it.
    std::uint64_t GetSongSerial() const { return m_songSerial; }
    const wxString& GetPath() const { return m_path; }
    // The current song's output; null before the first successful Load and after Close.
    WaveOutPlayer* GetOutput() const { return m_output.get(); }

    int GetState() const { return m_state; }
    void SetState(int state) { m_state = state; }

    std::int64_t GetPositionPx() const { return m_positionPx; }
    std::int64_t GetPositionMs() const { return m_positionMs; }
    void SetPositionPx(std::int64_t px);
    // Moves the position; at or beyond the song's end it stops playback instead.
    void SetPositionMs(std::int64_t ms);
    void UpdatePositionPx();

    float PixelsPerMs() const;
    int GetSamplesPerPixel() const { return m_samplesPerPixel; }
    // Ignores n <= 0.
    void SetSamplesPerPixel(int n);

    // One timer tick while Playing; see WaveOutPlayer::FeedNext.
    bool FeedNext();

    // Length of the loaded song in whole seconds, in milliseconds; 0 without a song.
    static std::uint64_t DurationMs();

    static constexpr int kDefaultSamplesPerPixel = 300;
    // Samples per sonora buffer, and so per block written to the device.
    static constexpr int kSamplesPerBuffer = 6000;

private:
    AudioPlayer();
    ~AudioPlayer();
    void ReleaseOutput();
    static void ShowError(const std::string& text);

    std::unique_ptr<sonora::AudioFile> m_audioFile;
    std::unique_ptr<WaveOutPlayer> m_output;
    wxString m_path;
    bool m_loaded = false;
    bool m_protected = false;
    std::int32_t m_state = Stopped;
    std::int64_t m_positionMs = 0;
    std::int64_t m_positionPx = 0;
    std::int32_t m_samplesPerPixel = kDefaultSamplesPerPixel;
    std::uint64_t m_songSerial = 0;
};
