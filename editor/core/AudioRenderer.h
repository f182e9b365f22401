#pragma once
// The audio band of the timeline: the song's waveform and the play cursor. The waveform is drawn
// once into off-screen bitmaps (together widthPx x 100 pixels, centre line at y 50) and then
// copied at each paint; it is rebuilt only after InvalidateCache. Only every 50th sample of a
// buffer is visited, joined by lines; a sample at the song's peak amplitude reaches the band's
// edge.
//
// The toolkit cannot draw into a bitmap wider than 32767 pixels (a song of a few minutes at the
// widest zoom is wider), so the waveform is kept in tiles of at most kTileWidth pixels, side by
// side from x 0.

#include <memory>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

class wxDC;
class AudioDocument;

namespace sonora {
class AudioTrack;
}

class AudioRenderer {
public:
    explicit AudioRenderer(AudioDocument& document);
    virtual ~AudioRenderer();

    AudioRenderer(const AudioRenderer&) = delete;
    AudioRenderer& operator=(const AudioRenderer&) = delete;

    // Copies the waveform (building it first when needed) to y 15 of dc, then draws the cursor.
    void Draw(wxDC& dc);
    // Drops the waveform bitmaps; the next Draw rebuilds them.
    void InvalidateCache();
    // Pixels per sample unit: 50 divided by the peak amplitude of the tracks (averaged over two
    // tracks); 0 for a silent song, which so draws its centre line. second may be null.
    float AmplitudeScale(const sonora::AudioTrack* first, const sonora::AudioTrack* second) const;

    // The cached waveform: false when it must be rebuilt.
    bool IsCached() const { return !m_tiles.empty(); }
    // Width in pixels of the cached waveform; 0 when there is none.
    int GetCachedWidth() const;
    // The cached tiles, left to right.
    const std::vector<std::unique_ptr<wxBitmap>>& GetTiles() const { return m_tiles; }

    static constexpr int kSampleStep = 50;
    static constexpr int kTileWidth = 16384;

private:
    void DrawCached();
    // Draws the lines of the waveform that reach columns left .. right - 1.
    void DrawWaveform(wxDC& dc, int left, int right);
    void DrawCursor();

    AudioDocument& m_document;
    wxDC* m_target = nullptr;
    // Made at the first rebuild: a memory context needs the running GUI, the picture's logic
    // (widths, boxes) does not.
    std::unique_ptr<wxMemoryDC> m_cacheDc;
    std::vector<std::unique_ptr<wxBitmap>> m_tiles;
};
