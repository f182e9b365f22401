#pragma once
// The part of the player window where the visualisation shows: it holds the last frame the
// effect drew and hands left clicks back to the player.

#include <wx/bitmap.h>
#include <wx/panel.h>

#include <functional>

namespace wmp {

class VisualPanel final : public wxPanel {
public:
    using ClickHandler = std::function<void(int x, int y)>;

    VisualPanel(wxWindow* parent, ClickHandler onClick);
    // Shows a frame of packed R, G, B rows.
    void ShowFrame(int width, int height, const unsigned char* rgb);
    const wxBitmap& Frame() const { return m_frame; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);

    wxBitmap m_frame;
    ClickHandler m_onClick;
};

} // namespace wmp
