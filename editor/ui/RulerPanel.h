#pragma once
// The time ruler above the timeline canvas: minutes and seconds over the columns the canvas
// shows (RulerScale places the ticks). The canvas tells it its scroll position.

#include <cstdint>

#include <wx/panel.h>

class RulerPanel : public wxPanel {
public:
    explicit RulerPanel(wxWindow* parent);

    // The canvas's horizontal scroll position in picture pixels; repaints when it changed.
    void SetOffset(std::int64_t px);
    std::int64_t GetOffset() const { return m_offset; }

    // The ticks and labels over width columns from the offset; nothing while no song is loaded.
    void Draw(wxDC& dc, int width);

    static constexpr int kHeight = 30;

private:
    void OnPaint(wxPaintEvent& event);

    std::int64_t m_offset = 0;
};
