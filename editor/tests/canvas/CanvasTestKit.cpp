/*
 * Builds the timeline test fixture: a document manager whose active view draws the AudioDocument
 * instance, and a frame holding a ruler, a timeline canvas and a lyrics grid wired to one another.
 * The helpers send made-up mouse, key and menu events straight to the canvas's event handler, and
 * Shown paints the canvas into a bitmap for pixel checks. SetUp must run before any helper, and
 * TearDown takes the fixture down again.
 */
#include "editor/tests/canvas/CanvasTestKit.h"

#include <cstdlib>

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>

#include "editor/core/AudioDocument.h"
#include "editor/ui/LyricsGrid.h"
#include "editor/ui/RulerPanel.h"
#include "editor/ui/TimelineCanvas.h"

namespace canvas_testing {
namespace {

// Play and Pause need a sound device; tests have none.
const bool kDummyDriver = setenv("SDL_AUDIODRIVER", "dummy", 1) == 0;

// Draws the timeline picture, as the editor's view does.
class PictureView : public wxView {
public:
    void OnDraw(wxDC* dc) override { AudioDocument::GetInstance()->Draw(*dc); }
};

void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg) {
    ADD_FAILURE_AT(file.utf8_str(), line) << func << ": " << cond << " " << msg;
}

} // namespace

void CanvasTest::SetUp() {
    // The variable is set during static initialisation, before any test opens audio; this checks
    // that setting it worked.
    ASSERT_TRUE(kDummyDriver);
    ChordCommandTest::SetUp();
    // From here on, wx assertions become gtest failures at the asserting file and line.
    wxSetAssertHandler(FailOnAssert);
    manager = std::make_unique<wxDocManager>();
    view = std::make_unique<PictureView>();
    view->SetDocument(&host.document);
    manager->ActivateView(view.get(), true);

    frame = new wxFrame(nullptr, wxID_ANY, "timeline", wxDefaultPosition, wxSize(840, 520));
    ruler = new RulerPanel(frame);
    ruler->SetSize(0, 0, 800, RulerPanel::kHeight);
    canvas = new TimelineCanvas(frame);
    canvas->SetPosition(wxPoint(0, RulerPanel::kHeight));
    canvas->SetClientSize(800, 170);
    grid = new LyricsGrid(frame);
    // The grid starts 15 pixels below the 170-high canvas, at kHeight + 185.
    grid->SetSize(0, RulerPanel::kHeight + 185, 800, 250);
    canvas->SetRuler(ruler);
    canvas->SetLyricsGrid(grid);
    grid->SetCanvas(canvas);
    canvas->SetPopupHandler([this](wxMenu&, const wxPoint&) { ++popups; });
    frame->Show();
    canvas->ScrollTo(0);
}

void CanvasTest::TearDown() {
    // The canvas and grid drop their elements before the frame destroys them as its children.
    canvas->ForgetElements();
    grid->Forget();
    frame->Destroy();
    // The view is deactivated before its document is detached.
    manager->ActivateView(view.get(), false);
    view->SetDocument(nullptr);
    view.reset();
    manager.reset();
    wxSetDefaultAssertHandler();
    ChordCommandTest::TearDown();
}

void CanvasTest::Mouse(wxEventType type, int x, int y, bool left) {
    wxMouseEvent event(type);
    event.SetPosition(wxPoint(x, y));
    event.m_leftDown = left;
    event.SetEventObject(canvas);
    canvas->GetEventHandler()->ProcessEvent(event);
}

void CanvasTest::Click(int x, int y) {
    Mouse(wxEVT_LEFT_DOWN, x, y, true);
    Mouse(wxEVT_LEFT_UP, x, y);
}

// wx sends a whole click before the double-click event, so the same order is used here.
void CanvasTest::DoubleClick(int x, int y) {
    Click(x, y);
    Mouse(wxEVT_LEFT_DCLICK, x, y, true);
    Mouse(wxEVT_LEFT_UP, x, y);
}

void CanvasTest::RightClick(int x, int y) {
    Mouse(wxEVT_RIGHT_DOWN, x, y);
    Mouse(wxEVT_RIGHT_UP, x, y);
}

void CanvasTest::Key(int keyCode) {
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.m_keyCode = keyCode;
    event.SetEventObject(canvas);
    canvas->GetEventHandler()->ProcessEvent(event);
}

void CanvasTest::Menu(int id) {
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(canvas);
    canvas->GetEventHandler()->ProcessEvent(event);
}

wxImage CanvasTest::Shown() {
    wxBitmap bitmap(canvas->GetClientSize());
    {
        wxMemoryDC dc(bitmap);
        canvas->PaintWindow(dc);
        // The bitmap is released from the DC before it is converted to an image.
        dc.SelectObject(wxNullBitmap);
    }
    return bitmap.ConvertToImage();
}

} // namespace canvas_testing
