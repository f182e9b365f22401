#pragma once
// The audio band of the timeline: the song's waveform and the play cursor. The waveform is drawn
// into off-screen tiles (kTileWidth x 100 pixels each, side by side from x 0, centre line at
// y 50) and then copied at each paint. Only every 50th sample of a buffer is visited, joined by
// lines; a sample at the song's peak amplitude reaches the band's edge.
//
// Only the tiles that a paint shows are built, on demand, and only those within one tile of the
// painted columns are kept: the cache's memory depends on the window's width, never on the
// song's length or the zoom (a long song at a fine zoom is millions of pixels wide). Columns are
// 64-bit throughout. The song's peak amplitude is worked out once per song, and a tile reads only
// the buffers that reach its columns.

#include <cstdint>
#include <map>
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

    // Copies the waveform over the columns that dc shows (building missing tiles first) to
    // y 15 of dc, then draws the cursor.
    void Draw(wxDC& dc);
    // Drops every tile; the next Draw rebuilds what it shows.
    void InvalidateCache();
    // Pixels per sample unit: 50 divided by the peak amplitude of the tracks (averaged over two
    // tracks); 0 for a silent song, which so draws its centre line. second may be null.
    float AmplitudeScale(const sonora::AudioTrack* first, const sonora::AudioTrack* second) const;

    // True while any tile is cached.
    bool IsCached() const { return !m_tiles.empty(); }
    // Width in pixels of all cached tiles together; 0 when there is none.
    std::int64_t GetCachedWidth() const;
    std::size_t GetTileCount() const { return m_tiles.size(); }
    // The cached tile with the given index (its left column is index x kTileWidth); null when
    // it is not cached.
    const wxBitmap* GetTile(std::int64_t index) const;

    static constexpr int kSampleStep = 50;
    static constexpr int kTileWidth = 1024;

private:
    // Builds the tiles over columns left .. right - 1 and drops those farther away.
    void UpdateTiles(std::int64_t left, std::int64_t right, std::int64_t pictureWidth);
    std::unique_ptr<wxBitmap> BuildTile(std::int64_t left, int width, std::int64_t pictureWidth);
    // Draws the lines of the waveform that reach columns left .. right - 1.
    void DrawWaveform(wxDC& dc, std::int64_t left, std::int64_t right);
    void DrawCursor(wxDC& dc);

    // What every tile needs of the whole song, worked out once per song: the amplitude scale (a
    // walk over every sample) and the first sample of each buffer, so that a tile starts its walk
    // at the buffer holding its first column.
    struct SongShape {
        std::uint64_t songSerial = 0; // AudioPlayer's serial; 0 before any song
        float scale = 0.0f;
        std::vector<std::int64_t> bufferStarts;
    };
    const SongShape& ShapeOf(const sonora::AudioTrack& first, const sonora::AudioTrack* second);

    AudioDocument& m_document;
    SongShape m_shape;
    // Made at the first build: a memory context needs the running GUI, the picture's logic
    // (widths, boxes) does not.
    std::unique_ptr<wxMemoryDC> m_cacheDc;
    std::map<std::int64_t, std::unique_ptr<wxBitmap>> m_tiles;
};
