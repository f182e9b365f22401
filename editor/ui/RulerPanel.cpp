/*
 * Paints the time ruler: on each paint it asks RulerScale for the ticks across the client width,
 * starting at the canvas's scroll offset and using the player's zoom, then draws them with labels
 * on the major ones.
 */
#include "editor/ui/RulerPanel.h"

#include <wx/dcclient.h>
#include <wx/settings.h>

#include "editor/core/AudioPlayer.h"
#include "editor/core/RulerScale.h"

namespace {

constexpr int kLabelPointSize = 7;
// Tick lines run from these tops down to kHeight, so major ticks are the longer ones.
constexpr int kMajorTickTop = 15;
constexpr int kMinorTickTop = 20;

} // namespace

RulerPanel::RulerPanel(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxDOUBLE_BORDER, "panel") {
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    Bind(wxEVT_PAINT, &RulerPanel::OnPaint, this);
}

void RulerPanel::SetOffset(std::int64_t px) {
    // The canvas passes its offset on every draw, so an unchanged one must not trigger another
    // refresh.
    if (px == m_offset) return;
    m_offset = px;
    Refresh();
}

void RulerPanel::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    Draw(dc, GetClientSize().GetWidth());
}

void RulerPanel::Draw(wxDC& dc, int width) {
    dc.SetFont(wxFont(kLabelPointSize, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_LIGHT));
    dc.SetPen(*wxBLACK_PEN);
    dc.SetTextForeground(*wxBLACK);
    AudioPlayer* player = AudioPlayer::GetInstance();
    if (!player->IsLoaded()) return;
    for (const RulerTick& tick : RulerScale::Ticks(m_offset, width, player->PixelsPerMs())) {
        dc.DrawLine(tick.x, tick.major ? kMajorTickTop : kMinorTickTop, tick.x, kHeight);
        if (tick.major) dc.DrawText(tick.label, tick.x, 0);
    }
}
