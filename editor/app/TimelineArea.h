#pragma once
// The window where the timeline shows: a plain scrolled window that paints the current view
// (the timeline picture of AudioDocument) and follows the play cursor. The interactive timeline
// canvas takes this place. Scroll units are 100 pixels wide.

#include <wx/scrolwin.h>

#include <cstdint>

class TimelineArea : public wxScrolledWindow {
public:
    explicit TimelineArea(wxWindow* parent);

    // Scrolls so that the pixel of the picture is in view (the window's left edge stays when it
    // already is), after adapting the scroll range to the picture's width.
    void ScrollTo(std::int64_t px);
    // Repaints the waveform band (where the play cursor moves).
    void RefreshAudioBand();

    static constexpr int kScrollUnit = 100;

private:
    void OnPaint(wxPaintEvent& event);
    void UpdateVirtualSize();
};
