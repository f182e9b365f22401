/*
 * Produces a chord-and-lyrics video by driving a frame loop. It builds time-stamped chord and
 * lyric events and hands them to the shared event trigger. For each 67 ms step, the trigger
 * updates the instrument and panels, which are drawn into a fresh bitmap in one memory device
 * context and appended to the shared VideoExporter. After the song it appends one closing picture
 * until five more seconds have passed, then clears the events, deselects and frees the frame
 * bitmap and closes the writer. The progress function can stop either loop, and then the writer is
 * cancelled before Close.
 */
#include "editor/core/VideoGenerator.h"

#include "chords/core/ChordClass.h"
#include "chords/core/FretboardChordDatabase.h"
#include "drawing/ChordLabelPanel.h"
#include "drawing/EventTrigger.h"
#include "drawing/GdiImage.h"
#include "drawing/GdiImageBuffer.h"
#include "drawing/Keyboard.h"
#include "drawing/LyricsLabelPanel.h"
#include "drawing/VisualInstrument.h"
#include "editor/core/ChordVideoEvent.h"
#include "editor/core/FileNames.h"
#include "editor/core/LyricsVideoEvent.h"
#include "editor/core/VideoExporter.h"
#include "language/Lexicant.h"
#include "platform/util/Util.h"

namespace {

// The whole frame, given to the instrument and to the closing picture's buffer.
constexpr gdi::RECT FrameRect{0, 0, VideoGenerator::FrameWidth, VideoGenerator::FrameHeight};

// Layout of a frame: the chord names' bottom line and the centre of the lyric line.
constexpr int ChordNamesX = 95;
constexpr int ChordNamesBottom = 200;
constexpr int CurrentNameHeight = 20;
constexpr int ComingNameHeight = 18;
constexpr int LyricsCentreX = 160;
constexpr int LyricsCentreY = 229;
constexpr int LyricsHeight = 17;
constexpr int ChordSpacing = 5;
constexpr int ChordPixelsPerSecond = 50;

const char* const ClosingPicture = "data036.dat";

// Owns events until the trigger takes them, so that a video that never opens still frees them
// (and the chords handed in with the items).
struct EventList {
    std::vector<Event*> events;
    ~EventList()
    {
        for (Event* event : events)
            delete event;
    }
    // Empties the list, so its destructor frees nothing that was handed on.
    std::vector<Event*> Release()
    {
        std::vector<Event*> released;
        released.swap(events);
        return released;
    }
};

// True when the user asked to stop.
bool Report(const VideoProgress& progress, unsigned t)
{
    // progress is tested first because calling an empty std::function throws bad_function_call.
    return progress && !progress(t);
}

}  // namespace

VideoGenerator* VideoGenerator::GetInstance()
{
    static VideoGenerator* instance = new VideoGenerator();
    return instance;
}

// Members are initialised in declaration order, which creates frameDc before frameDcStock reads
// the bitmap the new context starts with, kept to be selected back later.
VideoGenerator::VideoGenerator()
    : trigger(new EventTrigger()), frameDc(gdi::CreateCompatibleDC(nullptr)),
      frameDcStock(gdi::GetCurrentBitmap(frameDc.get()))
{
}

harmokit::FretboardChordDatabase* VideoGenerator::GetChordDatabase()
{
    if (!chordDatabase) {
        chordDatabase = std::make_unique<harmokit::FretboardChordDatabase>();
        // The database file is picked by comparing the language name with one exact string; any
        // other language gets the international file.
        const bool brazilian =
            Lexicant::GetInstance()->GetText("EspecificacaoIdioma", "nomeIdioma") == "Português (Brasil)";
        const std::string file =
            brazilian ? "Velorin Database - Brazilian.dat" : "Velorin Database - International.dat";
        // A database that cannot be read just has no chords: the video is still made.
        chordDatabase->LoadFromFile(Util::GetModulePath("Velorin Editor.exe") + file);
    }
    return chordDatabase.get();
}

bool VideoGenerator::MakeFretboardVideo(const wxString& path, const ChordVideoItems& chordItems,
                                        const LyricVideoItems& lyricItems, int durationMs,
                                        EFretboardPosition position, int labelType, const VideoProgress& progress,
                                        sonora::AudioFile* audio)
{
    VideoFretboard fretboard(GetChordDatabase());
    fretboard.SetPosition(position);
    fretboard.SetLabelType(static_cast<EFretboardLabel>(labelType));
    // The instrument is a local of this call; RenderVideo clears preparedInstrument before
    // returning, so a later instrument at the same address is still set up.
    return RenderVideo(path, chordItems, lyricItems, &fretboard, durationMs, progress, audio);
}

bool VideoGenerator::MakeKeyboardVideo(const wxString& path, const ChordVideoItems& chordItems,
                                       const LyricVideoItems& lyricItems, int durationMs, int labelType,
                                       const VideoProgress& progress, sonora::AudioFile* audio)
{
    VideoKeyboard keyboard;
    keyboard.SetLabelType(static_cast<EKeyboardLabel>(labelType));
    return RenderVideo(path, chordItems, lyricItems, &keyboard, durationMs, progress, audio);
}

bool VideoGenerator::RenderVideo(const wxString& path, const ChordVideoItems& chordItems,
                                 const LyricVideoItems& lyricItems, VisualInstrument* instrument, int durationMs,
                                 const VideoProgress& progress, sonora::AudioFile* audio)
{
    ChordLabelPanel chordPanel;
    chordPanel.SetChordSpacing(ChordSpacing);
    chordPanel.SetPixelsPerSecond(ChordPixelsPerSecond);
    LyricsLabelPanel lyricsPanel;

    // Events are built before any check, so an early return still frees them, and the chords they
    // hold, through the list's destructor.
    EventList events;
    events.events = BuildEvents(instrument, chordItems, &chordPanel, lyricItems, &lyricsPanel);
    if (!trigger || !instrument)
        return false;
    VideoExporter* writer = VideoExporter::GetInstance();
    if (!writer->Open(editor::FileNameBytes(path), FramesPerSecond, audio))
        return false;
    // From here the trigger holds the events and the list frees nothing.
    trigger->SetEvents(events.Release());

    // A negative length is taken as an empty song, not as some billions of milliseconds.
    const unsigned songEnd = durationMs > 0 ? static_cast<unsigned>(durationMs) : 0u;
    bool cancelled = false;
    unsigned t = 0;
    // Frames fall at 0, 67, 134, … while below songEnd: a 200 ms song gives three frames, and t
    // leaves the loop at 201.
    for (; t < songEnd; t += FrameStepMs) {
        PrepareFrame(instrument);
        trigger->TriggerEvents(t);
        DrawFrame(instrument, &chordPanel, &lyricsPanel, t);
        // Asked after the frame of time t has been appended.
        if (Report(progress, t)) {
            cancelled = true;
            break;
        }
    }

    if (!cancelled) {
        // The closing loop continues from the t the song loop reached, so reported times keep
        // rising: from 201 up to 5200 it appends the same bitmap 75 times.
        const unsigned end = songEnd + ClosingMs;
        gdi::UniqueBitmap closing = MakeClosingFrame();
        for (; t < end; t += FrameStepMs) {
            writer->AppendFrame(closing.get());
            if (Report(progress, t)) {
                cancelled = true;
                break;
            }
        }
    }

    trigger->ClearEvents();
    // Cleared so the next video sets its instrument up again.
    preparedInstrument = nullptr;
    // The frame bitmap is deselected before it is freed, because GDI does not delete a bitmap
    // still selected into a device context.
    gdi::SelectObject(frameDc.get(), frameDcStock);
    frameBitmap.reset();
    // A cancelled video is dropped whole by the writer's Close.
    if (cancelled)
        writer->Cancel();
    const bool closed = writer->Close();
    // Close runs even after a cancel so the partial file is dropped; the result is true only for a
    // whole, uncancelled video.
    return closed && !cancelled;
}

std::vector<Event*> VideoGenerator::BuildEvents(VisualInstrument* instrument, const ChordVideoItems& chordItems,
                                                ChordLabelPanel* chordPanel, const LyricVideoItems& lyricItems,
                                                LyricsLabelPanel* lyricsPanel)
{
    std::vector<Event*> events = BuildChordEvents(chordItems, instrument, chordPanel);
    std::vector<Event*> lyricEvents = BuildLyricEvents(lyricItems, lyricsPanel);
    events.insert(events.end(), lyricEvents.begin(), lyricEvents.end());
    return events;
}

std::vector<Event*> VideoGenerator::BuildChordEvents(const ChordVideoItems& chordItems, VisualInstrument* instrument,
                                                     ChordLabelPanel* chordPanel)
{
    std::vector<Event*> events;
    for (const ChordVideoItem& item : chordItems)
        events.push_back(
            new ChordVideoEvent(static_cast<unsigned>(item.timestamp), item.chord, instrument, chordPanel));
    // The instrument stays empty until the first chord.
    if (events.empty() || events.front()->GetTimestamp() != 0)
        events.push_back(new ChordVideoEvent(0, nullptr, instrument, chordPanel));
    return events;
}

std::vector<Event*> VideoGenerator::BuildLyricEvents(const LyricVideoItems& lyricItems, LyricsLabelPanel* lyricsPanel)
{
    std::vector<Event*> events;
    for (const LyricVideoItem& item : lyricItems)
        events.push_back(new LyricsVideoEvent(static_cast<unsigned>(item.timestamp), item.text, lyricsPanel));
    return events;
}

void VideoGenerator::PrepareFrame(VisualInstrument* instrument)
{
    // The previous frame is deselected before its bitmap is replaced and freed, and every frame is
    // drawn into a newly created bitmap.
    gdi::SelectObject(frameDc.get(), frameDcStock);
    frameBitmap.reset(gdi::CreateCompatibleBitmap(frameDc.get(), FrameWidth, FrameHeight));
    gdi::SelectObject(frameDc.get(), frameBitmap.get());
    if (instrument && instrument != preparedInstrument) {
        instrument->SetDrawingParameters(FrameRect, frameDc.get());
        preparedInstrument = instrument;
    }
}

void VideoGenerator::DrawFrame(VisualInstrument* instrument, ChordLabelPanel* chordPanel,
                               LyricsLabelPanel* lyricsPanel, unsigned t)
{
    if (!instrument || !chordPanel || !lyricsPanel)
        return;
    gdi::HDC dc = frameDc.get();
    instrument->DrawInstrument(dc);
    chordPanel->DrawChordNames(dc, ChordNamesX, ChordNamesBottom, CurrentNameHeight, ComingNameHeight, t);
    lyricsPanel->DrawLyrics(dc, LyricsCentreX, LyricsCentreY, LyricsHeight);
    // The frame is appended only if the context still holds this call's bitmap, so a drawing step
    // that selected something else does not send a wrong bitmap.
    if (gdi::HBITMAP frame = gdi::GetCurrentBitmap(dc); frame && frame == frameBitmap.get())
        VideoExporter::GetInstance()->AppendFrame(frame);
    // Deselected again so the next PrepareFrame or the cleanup in RenderVideo can free it.
    gdi::SelectObject(dc, frameDcStock);
}

gdi::UniqueBitmap VideoGenerator::MakeClosingFrame()
{
    // A separate context keeps the closing picture away from frameDc and its current frame.
    gdi::UniqueDC dc(gdi::CreateCompatibleDC(nullptr));
    gdi::UniqueBitmap bitmap(gdi::CreateCompatibleBitmap(dc.get(), FrameWidth, FrameHeight));
    {
        // The scoped selection ends before the bitmap is returned, so the caller gets a bitmap
        // that no context holds.
        gdi::ScopedSelect<gdi::HBITMAP> selected(dc.get(), bitmap.get());
        GdiImageBuffer buffer(FrameRect, dc.get());
        GdiImage picture(ClosingPicture);
        buffer.Clear();
        buffer.SetBackgroundImage(&picture);
        buffer.Refresh();
        buffer.CopyToHDC(dc.get());
        buffer.Clear();
    }
    return bitmap;
}
