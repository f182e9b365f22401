/*
 * Turns each RGB frame given to ShowFrame into a bitmap and paints it through a buffered paint
 * handler. Left clicks are reported to the owner's handler.
 */
#include "platform/player/app/VisualPanel.h"

#include <wx/dcbuffer.h>
#include <wx/image.h>

#include <cstring>

namespace wmp {

VisualPanel::VisualPanel(wxWindow* parent, ClickHandler onClick)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(922, 567)), m_onClick(std::move(onClick))
{
    // Required by wxAutoBufferedPaintDC; OnPaint clears and draws everything itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetBackgroundColour(*wxBLACK);
    Bind(wxEVT_PAINT, &VisualPanel::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &VisualPanel::OnLeftDown, this);
}

void VisualPanel::ShowFrame(int width, int height, const unsigned char* rgb)
{
    if (width <= 0 || height <= 0 || !rgb) return;
    // wxImage takes a malloc'ed buffer it then owns.
    auto* pixels = static_cast<unsigned char*>(malloc(std::size_t(width) * height * 3));
    if (!pixels) return;
    std::memcpy(pixels, rgb, std::size_t(width) * height * 3);
    wxImage image(width, height, pixels);
    m_frame = wxBitmap(image);
    // false: the background is not erased first, since OnPaint clears it.
    Refresh(false);
}

void VisualPanel::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(*wxBLACK_BRUSH);
    dc.Clear();
    if (m_frame.IsOk()) dc.DrawBitmap(m_frame, 0, 0);
}

void VisualPanel::OnLeftDown(wxMouseEvent& event)
{
    if (m_onClick) m_onClick(event.GetX(), event.GetY());
    // Skip lets wx's default handling of the click still run.
    event.Skip();
}

} // namespace wmp
