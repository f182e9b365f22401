#pragma once
// The editor's working surface: the timeline picture (AudioDocument) in a horizontally scrolled
// window. Mouse and keys become editing commands (VelorinEditorCommand) submitted to the open
// document's command processor:
//
// - left press: selects the chord or verse under the pointer; on the audio band, while the song
//   does not play, places the play cursor there (state Cued);
// - double-click: on the chord band asks for a chord (a new one, or the name of the one hit),
//   on the verse band for a verse;
// - drag a chord and release it over the chord band, or release over the verse band with a
//   verse selected: moves it to the release time;
// - right press on a chord or verse: selects it and opens the popup menu (Edit, Remove);
// - Delete erases the selection; Space plays or pauses. A click gives the canvas the keyboard
//   focus, so that these keys reach it.
//
// Painting covers only the visible part of the picture, through a buffer the size of the
// window: the picture itself can be millions of pixels wide. Scroll units are 100 pixels; while
// the song plays the view jumps a page when the cursor leaves it. The document manager's current
// view draws the picture (its OnDraw); without a current view the canvas does nothing.
//
// The selection points into the document's tree: whoever empties the tree calls
// ForgetElements first.

#include <cstdint>
#include <functional>
#include <memory>

#include <wx/bitmap.h>
#include <wx/scrolwin.h>

class wxMenu;
class wxView;
class LyricsGrid;
class Qv7Element;
class RulerPanel;

class TimelineCanvas : public wxScrolledWindow {
public:
    explicit TimelineCanvas(wxWindow* parent);
    ~TimelineCanvas() override;

    // The ruler that follows the horizontal scroll position, and the grid rebuilt after verse
    // edits; either may be null.
    void SetRuler(RulerPanel* ruler) { m_ruler = ruler; }
    void SetLyricsGrid(LyricsGrid* grid) { m_grid = grid; }

    // Keeps the picture's pixel px in view: when it lies outside the visible part, the view
    // restarts at px's 100-pixel unit. Also adapts the scroll range to the picture's width.
    void ScrollTo(std::int64_t px);
    void ScrollToOrigin();
    // Adapts the scroll range to the picture's width and starts the view at px's 100-pixel unit,
    // within the range.
    void ShowFrom(std::int64_t px);
    // Repaints the audio band (where the play cursor moves) without erasing.
    void RefreshAudioBand();
    // The left edge of the visible part, in picture pixels.
    std::int64_t GetViewStartPx() const;

    // The document's tree is about to be emptied: drops the selection and any drag.
    void ForgetElements();
    Qv7Element* GetSelected() const { return m_selected; }
    bool IsDragging() const { return m_dragging; }

    // Paints what the window shows into dc (a context the size of the client area).
    void PaintVisible(wxDC& dc);
    // The same through the window-sized buffer, copied to target at the client area's origin:
    // what a paint event puts on the screen.
    void PaintWindow(wxDC& target);
    // The view's drawing, then the ruler's offset; dc prepared for the scroll position.
    void OnDraw(wxDC& dc) override;

    // Shows the popup menu at a client point; by default the toolkit's modal popup. Tests
    // replace it.
    using PopupHandler = std::function<void(wxMenu& menu, const wxPoint& where)>;
    void SetPopupHandler(PopupHandler handler) { m_popup = std::move(handler); }
    wxMenu& GetPopupMenu() { return *m_popupMenu; }

    static constexpr int kScrollUnit = 100;

    // Band tests in picture pixels, against the picture's current width.
    static bool IsInVerseBand(int x, int y);
    static bool IsInAudioBand(int x, int y);
    static bool IsInChordBand(int x, int y);

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftDClick(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnEdit(wxCommandEvent& event);
    void OnRemove(wxCommandEvent& event);

    // The picture point under a mouse event.
    wxPoint PicturePoint(const wxMouseEvent& event);
    // Runs a command on the current document (its processor keeps it); returns the command's
    // element afterwards, null without a document. A null point keeps the command's (-1, -1).
    Qv7Element* Submit(int kind, const wxPoint* point, Qv7Element* element);
    void SelectAt(const wxPoint& point);
    void Erase();
    void RefillGrid();
    void SetFrameCursor(const wxCursor& cursor);
    static wxView* CurrentView();

    wxPoint m_lastPoint = wxPoint(-1, -1);
    Qv7Element* m_selected = nullptr;
    bool m_dragging = false;
    std::unique_ptr<wxMenu> m_popupMenu;
    PopupHandler m_popup;
    RulerPanel* m_ruler = nullptr;
    LyricsGrid* m_grid = nullptr;
    wxBitmap m_buffer;
};
