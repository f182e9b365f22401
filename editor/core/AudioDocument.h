#pragma once
// The editor's timeline picture: one per process. The picture is 165 pixels high and widthPx
// wide, with three bands from the top: verse marks (y 0, height 15), the song's waveform and the
// play cursor (y 15, height 100), chord names (y 115, height 50). Time runs left to right at the
// AudioPlayer's zoom, so a time of t milliseconds lies at x = t * AudioPlayer::PixelsPerMs.
//
// Besides drawing, it computes the label boxes (the canvas's hit areas, stored in each element's
// Appearance), the overlap test that keeps two labels of one parent apart, and ZoomToFit, which
// picks the largest zoom at which no labels overlap.
//
// A document may hold thousands of chords: the tests on a whole band sort its labels by their
// left column and compare each with the nearest one before it that has a width (labels start
// at their time and extend right, so any overlap shows there), and measure each name once per
// pass, not at every zoom tried.

#include <cstddef>
#include <cstdint>
#include <memory>

#include <wx/gdicmn.h>

class wxDC;
class AudioRenderer;
class Qv7Renderer;
class Qv7Element;

class AudioDocument {
public:
    // Created on first use; lives for the process.
    static AudioDocument* GetInstance();

    virtual ~AudioDocument();

    AudioDocument(const AudioDocument&) = delete;
    AudioDocument& operator=(const AudioDocument&) = delete;

    // The picture's width: the song at the current zoom, and at least 100 pixels past the
    // latest chord or verse, but never more than kMaxWidthPx (timestamps come from a file).
    // Stored as well as returned.
    int WidthPx();

    // The column of a time in milliseconds at the current zoom, truncated, within
    // 0 .. kMaxWidthPx.
    static int PixelOfMs(double milliseconds);
    // The same at a given zoom.
    static int ColumnOf(float pixelsPerMs, double milliseconds);
    // The logical columns left .. right - 1 that dc shows: its clipping box when it has one,
    // else its whole size.
    static void VisibleColumns(const wxDC& dc, std::int64_t& left, std::int64_t& right);
    // A chord named "None" marks a stretch without a chord: it has no label, so no box, and it
    // is never hit, moved against or counted in an overlap.
    static bool IsSilence(const Qv7Element* element);
    // The box of an element without a label, which nothing hits or overlaps.
    static wxRect NoBox() { return wxRect(-1, -1, -1, -1); }
    // What the editor shows of a chord's name or a verse's text: its first kShownCharacters
    // characters, far wider than any window. A text read from a file may be megabytes long,
    // and measuring or drawing all of it would freeze the editor.
    static wxString ShownText(const wxString& text) { return text.Left(kShownCharacters); }
    static constexpr std::size_t kShownCharacters = 4096;

    bool IsZoomChanged() const { return m_zoomChanged; }
    void SetZoomChanged(bool changed) { m_zoomChanged = changed; }
    // The waveform is rebuilt at the next Draw.
    void SetWaveformDirty(bool dirty) { m_waveformDirty = dirty; }
    // Drops the cached waveform at once (a new song was opened).
    void InvalidateWaveform();

    // The whole picture: band backgrounds, waveform, cursor, chord names and verse marks.
    // Draws nothing while no song is loaded.
    void Draw(wxDC& dc);

    // The box of a chord name or a verse mark at the current zoom, stored in the element's
    // Appearance; NoBox for a silence, (0, 0, 0, 0) for any other element.
    wxRect ComputeBoundingBox(Qv7Element* element);
    // Boxes of every chord and every verse of the document.
    void ComputeAllBoundingBoxes();

    // True when the element's box shares a pixel with the stored box of another child of its
    // parent. An element without a stored box (width <= 0) is measured first.
    bool Overlaps(Qv7Element* element);
    bool AnyChordOverlap();
    bool AnyVerseOverlap();

    // Sets the largest zoom of 300, 290, ..., 10 samples per pixel at which no two chord names
    // and no two verse marks overlap. False, with the zoom left at 10, when none fits. Either
    // way every box is stored at the zoom left.
    bool ZoomToFit();

    // What the overlap tests have cost since the process started: label texts measured and
    // pairs of boxes compared (for tests and benchmarks).
    struct OverlapWork {
        std::uint64_t measured = 0;
        std::uint64_t compared = 0;
    };
    static OverlapWork GetOverlapWork();

    AudioRenderer* GetAudioRenderer() const { return m_audioRenderer.get(); }
    Qv7Renderer* GetQv7Renderer() const { return m_qv7Renderer.get(); }

    // Heights of the bands, from the top of the picture.
    static constexpr int kVerseBandTop = 0;
    static constexpr int kVerseBandHeight = 15;
    static constexpr int kAudioBandTop = 15;
    static constexpr int kAudioBandHeight = 100;
    static constexpr int kChordBandTop = 115;
    static constexpr int kChordBandHeight = 50;
    static constexpr int kHeight = 165;
    // Far wider than any real song at the finest zoom, and far from overflowing a column.
    static constexpr int kMaxWidthPx = 1 << 30;

private:
    AudioDocument();

    static AudioDocument* m_spInstance;

    bool m_zoomChanged = true;
    std::unique_ptr<AudioRenderer> m_audioRenderer;
    std::unique_ptr<Qv7Renderer> m_qv7Renderer;
    int m_widthPx = 0;
    bool m_waveformDirty = false;
};
