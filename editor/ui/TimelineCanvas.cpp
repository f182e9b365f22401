/*
 * Turns mouse, menu and key events on the scrolled timeline into editor commands, and paints the
 * visible part of the picture through an off-screen bitmap. Mouse, menu and key handlers act only
 * while there is a current view. Presses store the picture point in m_lastPoint and select through
 * a Select command; the element it returns becomes m_selected, which double-click, release, Edit
 * and Remove then act on. Submit builds each VelorinEditorCommand and hands it to the document's
 * command processor, or runs it directly when the document has none. Verse edits refill the lyrics
 * grid, and each draw passes the scroll start to the ruler.
 */
#include "editor/ui/TimelineCanvas.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/docview.h>
#include <wx/menu.h>
#include <wx/settings.h>

#include "document/Qv7.h"
#include "editor/core/AudioDocument.h"
#include "editor/core/AudioPlayer.h"
#include "editor/core/VelorinEditorCommand.h"
#include "editor/ui/ControlIds.h"
#include "editor/ui/LyricsGrid.h"
#include "editor/ui/MenuLabel.h"
#include "editor/ui/RulerPanel.h"

namespace {

// x must fall within the picture's width: a negative x, or one past the last column, is outside
// every band whatever y is.
bool InBand(int x, int y, int top, int height) {
    return x >= 0 && x < AudioDocument::GetInstance()->WidthPx() && y >= top && y < top + height;
}

// Leaves the right and middle buttons to the toolkit.
bool OtherButtonHeld(const wxMouseEvent& event) {
    return event.RightIsDown() || event.MiddleIsDown();
}

} // namespace

TimelineCanvas::TimelineCanvas(wxWindow* parent)
    : wxScrolledWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                       wxSUNKEN_BORDER | wxCLIP_CHILDREN | wxWANTS_CHARS | wxHSCROLL, "panel"),
      m_popupMenu(std::make_unique<wxMenu>()) {
    m_popupMenu->Append(ID_TIMELINE_EDIT, MenuLabel("MenuEdit", "Edit"));
    m_popupMenu->Append(ID_TIMELINE_REMOVE, MenuLabel("MenuEdit", "Remove"));
    // The default popup is the toolkit's modal one; OnRightDown goes through m_popup, so
    // SetPopupHandler can replace it.
    m_popup = [this](wxMenu& menu, const wxPoint& where) { PopupMenu(&menu, where); };
    // Painting covers every pixel: the toolkit erases nothing.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // Only the step is set here; ShowFrom sets the range once the picture's width is known.
    SetScrollRate(kScrollUnit, kScrollUnit);

    Bind(wxEVT_PAINT, &TimelineCanvas::OnPaint, this);
    // The left, motion and right handlers call event.Skip first, so the toolkit's own handling
    // still runs after them.
    Bind(wxEVT_LEFT_DOWN, &TimelineCanvas::OnLeftDown, this);
    Bind(wxEVT_LEFT_DCLICK, &TimelineCanvas::OnLeftDClick, this);
    Bind(wxEVT_LEFT_UP, &TimelineCanvas::OnLeftUp, this);
    Bind(wxEVT_MOTION, &TimelineCanvas::OnMotion, this);
    Bind(wxEVT_RIGHT_DOWN, &TimelineCanvas::OnRightDown, this);
    Bind(wxEVT_KEY_DOWN, &TimelineCanvas::OnKeyDown, this);
    Bind(wxEVT_MENU, &TimelineCanvas::OnEdit, this, ID_TIMELINE_EDIT);
    Bind(wxEVT_MENU, &TimelineCanvas::OnRemove, this, ID_TIMELINE_REMOVE);
}

// Defined here, where wxMenu is complete, so that the unique_ptr can delete it.
TimelineCanvas::~TimelineCanvas() = default;

bool TimelineCanvas::IsInVerseBand(int x, int y) {
    return InBand(x, y, AudioDocument::kVerseBandTop, AudioDocument::kVerseBandHeight);
}

bool TimelineCanvas::IsInAudioBand(int x, int y) {
    return InBand(x, y, AudioDocument::kAudioBandTop, AudioDocument::kAudioBandHeight);
}

bool TimelineCanvas::IsInChordBand(int x, int y) {
    return InBand(x, y, AudioDocument::kChordBandTop, AudioDocument::kChordBandHeight);
}

wxView* TimelineCanvas::CurrentView() {
    wxDocManager* manager = wxDocManager::GetDocumentManager();
    return manager != nullptr ? manager->GetCurrentView() : nullptr;
}

std::int64_t TimelineCanvas::GetViewStartPx() const {
    // The view start is in scroll units; it is widened to 64 bits before multiplying by 100,
    // because a start of 30,000,000 units is 3,000,000,000 pixels, beyond int.
    return static_cast<std::int64_t>(GetViewStart().x) * kScrollUnit;
}

void TimelineCanvas::ScrollTo(std::int64_t px) {
    if (CurrentView() == nullptr) return;
    // Only whole units count: a remainder under 100 pixels is left out of the range.
    const int units = AudioDocument::GetInstance()->WidthPx() / kScrollUnit;
    const std::int64_t start = GetViewStartPx();
    const int clientWidth = GetClientSize().GetWidth();
    // A point exactly on the left edge counts as outside. Example: with start 500 and width 800,
    // px 1300 and px 500 restart the view, while px 900 does not.
    const bool outside = px >= start + clientWidth || px <= start;
    int virtualUnits = 0;
    GetVirtualSize(&virtualUnits, nullptr);
    virtualUnits /= kScrollUnit;
    // When px is visible and the range already matches, nothing changes; otherwise ShowFrom also
    // refreshes the range, keeping the current start if px was visible.
    if (!outside && virtualUnits == units) return;
    ShowFrom(outside ? px : start);
}

void TimelineCanvas::ShowFrom(std::int64_t px) {
    if (CurrentView() == nullptr) return;
    const int units = AudioDocument::GetInstance()->WidthPx() / kScrollUnit;
    // Clamping keeps the start within 0..units, so a negative px or one past the end starts at the
    // nearest end. Example: px 12345 gives unit 123.
    const auto unit = static_cast<int>(std::clamp<std::int64_t>(px / kScrollUnit, 0, units));
    // The vertical range is the picture's fixed height in units, and the vertical start is 0.
    SetScrollbars(kScrollUnit, kScrollUnit, units, AudioDocument::kHeight / kScrollUnit, unit, 0);
}

void TimelineCanvas::ScrollToOrigin() {
    Scroll(0, 0);
}

void TimelineCanvas::RefreshAudioBand() {
    // The band plus two pixels, across the visible width; false leaves the background unerased,
    // since painting covers every pixel.
    RefreshRect(wxRect(0, AudioDocument::kAudioBandTop, GetClientSize().GetWidth(),
                       AudioDocument::kAudioBandHeight + 2),
                false);
}

void TimelineCanvas::ForgetElements() {
    m_selected = nullptr;
    m_dragging = false;
}

void TimelineCanvas::OnPaint(wxPaintEvent&) {
    wxPaintDC target(this);
    PaintWindow(target);
}

void TimelineCanvas::PaintWindow(wxDC& target) {
    const wxSize client = GetClientSize();
    // A zero-sized client area has nothing to paint and could not size the bitmap.
    if (client.x <= 0 || client.y <= 0) return;
    // The bitmap is rebuilt only when the client size changes, so repaints while scrolling or
    // playing reuse it.
    if (!m_buffer.IsOk() || m_buffer.GetSize() != client) m_buffer = wxBitmap(client);
    wxMemoryDC buffer(m_buffer);
    PaintVisible(buffer);
    // PaintVisible moved the buffer's origin to the scroll position; the copy takes the buffer's
    // pixels from its first column, whatever the view shows.
    buffer.SetDeviceOrigin(0, 0);
    target.Blit(0, 0, client.x, client.y, &buffer, 0, 0);
}

void TimelineCanvas::PaintVisible(wxDC& dc) {
    // Shifts the origin by the scroll position, so everything below draws in picture coordinates.
    DoPrepareDC(dc);
    wxColour background = GetBackgroundColour();
    if (!background.IsOk()) background = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    dc.SetBrush(wxBrush(background, wxBRUSHSTYLE_SOLID));
    dc.SetPen(wxPen(background, 1, wxPENSTYLE_SOLID));
    // The client area's top-left in picture coordinates: the fill covers exactly the visible part.
    const wxPoint origin = CalcUnscrolledPosition(wxPoint(0, 0));
    dc.DrawRectangle(origin, GetClientSize());
    OnDraw(dc);
}

void TimelineCanvas::OnDraw(wxDC& dc) {
    // The view draws in picture coordinates; only what falls within the window-sized buffer is
    // kept.
    if (wxView* view = CurrentView()) view->OnDraw(&dc);
    // Runs on every draw so the ruler follows each scroll.
    if (m_ruler != nullptr) m_ruler->SetOffset(GetViewStartPx());
}

wxPoint TimelineCanvas::PicturePoint(const wxMouseEvent& event) {
    return CalcUnscrolledPosition(event.GetPosition());
}

Qv7Element* TimelineCanvas::Submit(int kind, const wxPoint* point, Qv7Element* element) {
    wxView* view = CurrentView();
    wxDocument* document = view != nullptr ? view->GetDocument() : nullptr;
    if (document == nullptr) return nullptr;
    auto command = std::make_unique<VelorinEditorCommand>(kind);
    if (point != nullptr) command->SetPoint(point->x, point->y);
    command->SetElement(element);
    wxCommandProcessor* processor = document->GetCommandProcessor();
    if (processor == nullptr) {
        // No processor to keep it: the command runs and goes at once.
        command->Do();
        return command->GetElement();
    }
    // The processor owns the command from here on (it always succeeds, so it is kept).
    VelorinEditorCommand* submitted = command.release();
    // True asks the processor to keep it for undo; the element is read back through the pointer
    // the processor now holds.
    processor->Submit(submitted, true);
    return submitted->GetElement();
}

void TimelineCanvas::SelectAt(const wxPoint& point) {
    // The selection becomes whatever element the Select command reports afterwards, possibly null.
    m_selected = Submit(VelorinEditorCommand::Select, &point, nullptr);
}

void TimelineCanvas::Erase() {
    Submit(VelorinEditorCommand::Erase, nullptr, nullptr);
    // The erased element may be a verse, so the grid is rebuilt either way.
    RefillGrid();
    Refresh();
}

void TimelineCanvas::RefillGrid() {
    if (m_grid != nullptr) m_grid->Refill();
}

void TimelineCanvas::SetFrameCursor(const wxCursor& cursor) {
    // Set on the top-level window holding the canvas, not on the canvas; OnLeftUp restores the
    // standard one.
    if (wxWindow* frame = wxGetTopLevelParent(this)) frame->SetCursor(cursor);
}

void TimelineCanvas::OnLeftDown(wxMouseEvent& event) {
    event.Skip();
    SetFocus();
    if (CurrentView() == nullptr) return;
    m_lastPoint = PicturePoint(event);
    AudioPlayer* player = AudioPlayer::GetInstance();
    // While the song plays, a click does not move the cursor.
    if (IsInAudioBand(m_lastPoint.x, m_lastPoint.y) && player->GetState() != Playing) {
        player->SetPositionPx(m_lastPoint.x);
        player->SetState(Cued);
    }
    SelectAt(m_lastPoint);
    Refresh();
}

void TimelineCanvas::OnLeftDClick(wxMouseEvent& event) {
    event.Skip();
    if (CurrentView() == nullptr) return;
    // The toolkit delivered a press first: the selection is what lies under the point.
    m_lastPoint = PicturePoint(event);
    if (IsInChordBand(m_lastPoint.x, m_lastPoint.y)) {
        Submit(VelorinEditorCommand::Chord, &m_lastPoint, m_selected);
    } else if (IsInVerseBand(m_lastPoint.x, m_lastPoint.y)) {
        Submit(VelorinEditorCommand::Verse, &m_lastPoint, m_selected);
        // Only verse edits touch the lyrics grid, so only this branch refills it.
        RefillGrid();
    }
    Refresh();
}

void TimelineCanvas::OnMotion(wxMouseEvent& event) {
    event.Skip();
    // Plain moves and right or middle drags are ignored: only a left drag changes the cursor and
    // sets m_dragging.
    if (CurrentView() == nullptr || OtherButtonHeld(event) || !event.Dragging()) return;
    const wxPoint point = PicturePoint(event);
    const bool overLabels = IsInChordBand(point.x, point.y) || IsInVerseBand(point.x, point.y);
    // Over the audio band, or with nothing selected, the standard cursor comes back.
    SetFrameCursor(m_selected != nullptr && overLabels ? wxCursor(wxCURSOR_SIZEWE) : *wxSTANDARD_CURSOR);
    m_dragging = true;
}

void TimelineCanvas::OnLeftUp(wxMouseEvent& event) {
    event.Skip();
    if (CurrentView() == nullptr || OtherButtonHeld(event)) return;
    const wxPoint point = PicturePoint(event);
    // A verse moves on release without a drag; a chord only after one.
    const bool move = (m_dragging && IsInChordBand(point.x, point.y) &&
                       dynamic_cast<ChordQv7Element*>(m_selected) != nullptr) ||
                      (IsInVerseBand(point.x, point.y) && dynamic_cast<VerseQv7Element*>(m_selected) != nullptr);
    if (move) {
        Submit(VelorinEditorCommand::Move, &point, m_selected);
        RefillGrid();
        Refresh();
    }
    // Reached on each release that has a view and no other button held: the drag ends whether or
    // not anything moved.
    SetFrameCursor(*wxSTANDARD_CURSOR);
    m_dragging = false;
}

void TimelineCanvas::OnRightDown(wxMouseEvent& event) {
    event.Skip();
    SetFocus();
    if (CurrentView() == nullptr) return;
    m_lastPoint = PicturePoint(event);
    // Selection comes first, so the popup's Edit and Remove act on what was just clicked.
    SelectAt(m_lastPoint);
    Refresh();
    if (m_selected != nullptr &&
        (IsInChordBand(m_lastPoint.x, m_lastPoint.y) || IsInVerseBand(m_lastPoint.x, m_lastPoint.y))) {
        // The menu is placed at the client position, not at the picture point.
        m_popup(*m_popupMenu, event.GetPosition());
    }
}

void TimelineCanvas::OnEdit(wxCommandEvent&) {
    if (CurrentView() == nullptr) return;
    // The popup gives no point: the command edits the selected element in place.
    if (dynamic_cast<ChordQv7Element*>(m_selected) != nullptr) {
        Submit(VelorinEditorCommand::Chord, nullptr, m_selected);
    } else if (dynamic_cast<VerseQv7Element*>(m_selected) != nullptr) {
        Submit(VelorinEditorCommand::Verse, nullptr, m_selected);
        RefillGrid();
    }
    Refresh();
}

void TimelineCanvas::OnRemove(wxCommandEvent&) {
    if (CurrentView() == nullptr) return;
    // Same path as the Delete key.
    Erase();
}

void TimelineCanvas::OnKeyDown(wxKeyEvent& event) {
    // Keys the canvas does not use go on, so that the menus' shortcuts work here too.
    if (event.GetKeyCode() != WXK_DELETE && event.GetKeyCode() != WXK_SPACE) {
        event.Skip();
        return;
    }
    // Delete and Space are not skipped even without a view, so they reach neither the menus nor
    // the player.
    if (CurrentView() == nullptr) return;
    if (event.GetKeyCode() == WXK_DELETE) {
        Erase();
    } else {
        AudioPlayer* player = AudioPlayer::GetInstance();
        // Any state other than Playing starts playback.
        if (player->GetState() == Playing)
            player->Pause();
        else
            player->Play();
    }
}
