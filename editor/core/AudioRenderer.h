#pragma once
// The audio band of the timeline: the song's waveform and the play cursor. The waveform is drawn
// once into an off-screen bitmap (widthPx x 100 pixels, centre line at y 50) and then copied at
// each paint; it is rebuilt only after InvalidateCache. Only every 50th sample of a buffer is
// visited, joined by lines; a sample at the song's peak amplitude reaches the band's edge.

#include <memory>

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
    // Drops the waveform bitmap; the next Draw rebuilds it.
    void InvalidateCache();
    // Pixels per sample unit: 50 divided by the peak amplitude of the tracks (averaged over two
    // tracks); 0 for a silent song, which so draws its centre line. second may be null.
    float AmplitudeScale(const sonora::AudioTrack* first, const sonora::AudioTrack* second) const;

    // The cached waveform; null when it must be rebuilt.
    const wxBitmap* GetWaveform() const { return m_waveform.get(); }

    static constexpr int kSampleStep = 50;

private:
    void DrawCached();
    void DrawWaveform(wxDC& dc);
    void DrawCursor();

    AudioDocument& m_document;
    wxDC* m_target = nullptr;
    // Made at the first rebuild: a memory context needs the running GUI, the picture's logic
    // (widths, boxes) does not.
    std::unique_ptr<wxMemoryDC> m_cacheDc;
    std::unique_ptr<wxBitmap> m_waveform;
};
