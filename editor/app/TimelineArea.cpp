/*
 * Paints the current document view into a window that scrolls only horizontally, and keeps the
 * scroll range matched to the timeline picture's width. ScrollTo and OnPaint both set the virtual
 * size first, so the range follows the zoom and the loaded audio; with no current view the width
 * is 0, and painting only clears the background.
 */
#include "editor/app/TimelineArea.h"

#include "editor/core/AudioDocument.h"

#include <wx/dcbuffer.h>
#include <wx/docview.h>

#include <algorithm>
#include <limits>

namespace {

wxView* CurrentView()
{
    wxDocManager* manager = wxDocManager::GetDocumentManager();
    return manager ? manager->GetCurrentView() : nullptr;
}

} // namespace

TimelineArea::TimelineArea(wxWindow* parent)
    : wxScrolledWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxNO_BORDER, "canvas")
{
    // The buffered paint DC needs this style, and OnPaint clears the background itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetScrollRate(kScrollUnit, 0);
    Bind(wxEVT_PAINT, &TimelineArea::OnPaint, this);
}

void TimelineArea::UpdateVirtualSize()
{
    const int width = CurrentView() ? AudioDocument::GetInstance()->WidthPx() : 0;
    SetVirtualSize(std::max(width, 0), AudioDocument::kHeight);
}

void TimelineArea::ScrollTo(std::int64_t px)
{
    UpdateVirtualSize();
    int startUnits = 0;
    GetViewStart(&startUnits, nullptr);
    const std::int64_t left = static_cast<std::int64_t>(startUnits) * kScrollUnit;
    const int visible = GetClientSize().GetWidth();
    // Example: a view start of 3 units shows from pixel 300; with 800 visible pixels, pixels 300
    // to 1099 leave the window where it is, and pixel 1234 scrolls it to unit 12.
    if (px >= left && px < left + visible) return;
    const std::int64_t units = std::max<std::int64_t>(0, px) / kScrollUnit;
    Scroll(static_cast<int>(std::min<std::int64_t>(units, std::numeric_limits<int>::max())), -1);
}

void TimelineArea::RefreshAudioBand()
{
    RefreshRect(wxRect(0, AudioDocument::kAudioBandTop, GetClientSize().GetWidth(), AudioDocument::kAudioBandHeight));
}

void TimelineArea::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    wxView* view = CurrentView();
    if (!view) return;
    UpdateVirtualSize();
    // Shifts the origin by the scroll position, so the view draws in picture coordinates.
    DoPrepareDC(dc);
    view->OnDraw(&dc);
}
