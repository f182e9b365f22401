#pragma once

// Draws the frames of an exported video and hands them, with the song's audio, to the video
// writer: 320 x 240 pixels at 15 frames per second (one frame every 67 ms), each showing the
// instrument playing the current chord, the current and coming chord names and the current
// lyric line; after the song, about five seconds of the closing picture. Times are
// milliseconds from the start of the song, compared unsigned.

#include <functional>
#include <memory>
#include <vector>

#include <wx/string.h>

#include "drawing/Fretboard.h"
#include "editor/core/VideoItems.h"
#include "platform/gdi/Gdi.h"

class ChordLabelPanel;
class Event;
class EventTrigger;
class LyricsLabelPanel;
class VisualInstrument;

namespace harmokit {
class FretboardChordDatabase;
}
namespace sonora {
class AudioFile;
}

// Told the time (ms) of each frame as it is made; answers false when the user cancelled.
// An empty function: nobody watches and nothing can cancel.
using VideoProgress = std::function<bool(unsigned timeMs)>;

class VideoGenerator {
public:
    static constexpr int FrameWidth = 320;
    static constexpr int FrameHeight = 240;
    static constexpr int FramesPerSecond = 15;
    static constexpr unsigned FrameStepMs = 67;
    static constexpr unsigned ClosingMs = 5000;

    static VideoGenerator* GetInstance();

    // The chord database next to the editor, in the language's spelling, loaded on first use.
    // A database that cannot be read is kept empty.
    harmokit::FretboardChordDatabase* GetChordDatabase();

    // Both take the chords of the items (see ChordVideoItem) and answer true when the video
    // was written whole to path (a ".wmv" file); on failure or cancel no file is left there.
    // labelType: 0 fingers, 1 notes, 2 intervals.
    bool MakeFretboardVideo(const wxString& path, const ChordVideoItems& chordItems,
                            const LyricVideoItems& lyricItems, int durationMs, EFretboardPosition position,
                            int labelType, const VideoProgress& progress, sonora::AudioFile* audio);
    bool MakeKeyboardVideo(const wxString& path, const ChordVideoItems& chordItems,
                           const LyricVideoItems& lyricItems, int durationMs, int labelType,
                           const VideoProgress& progress, sonora::AudioFile* audio);

    // The events of the video being made; empty between videos.
    EventTrigger* GetTrigger() const { return trigger.get(); }

    // The steps of a video, open for tests.
    bool RenderVideo(const wxString& path, const ChordVideoItems& chordItems, const LyricVideoItems& lyricItems,
                     VisualInstrument* instrument, int durationMs, const VideoProgress& progress,
                     sonora::AudioFile* audio);
    // New events that belong to the caller: the chord events, then the lyric events.
    std::vector<Event*> BuildEvents(VisualInstrument* instrument, const ChordVideoItems& chordItems,
                                    ChordLabelPanel* chordPanel, const LyricVideoItems& lyricItems,
                                    LyricsLabelPanel* lyricsPanel);
    std::vector<Event*> BuildChordEvents(const ChordVideoItems& chordItems, VisualInstrument* instrument,
                                         ChordLabelPanel* chordPanel);
    std::vector<Event*> BuildLyricEvents(const LyricVideoItems& lyricItems, LyricsLabelPanel* lyricsPanel);
    // A fresh black frame selected in the frame context, the instrument drawing into it.
    void PrepareFrame(VisualInstrument* instrument);
    // Draws the frame of time t and appends it to the writer.
    void DrawFrame(VisualInstrument* instrument, ChordLabelPanel* chordPanel, LyricsLabelPanel* lyricsPanel,
                   unsigned t);
    // The closing picture as a new 320 x 240 bitmap that belongs to the caller.
    gdi::UniqueBitmap MakeClosingFrame();

private:
    VideoGenerator();

    std::unique_ptr<EventTrigger> trigger;
    std::unique_ptr<harmokit::FretboardChordDatabase> chordDatabase;
    gdi::UniqueDC frameDc;
    gdi::HBITMAP frameDcStock = nullptr;  // selected back to deselect a frame
    gdi::UniqueBitmap frameBitmap;
    // The instrument last given the frame context: it keeps drawing into it, so it is set up
    // once per video rather than recomposed on every frame.
    VisualInstrument* preparedInstrument = nullptr;
};
