#pragma once
// A frame holding the ruler, the timeline canvas (800 x 185) and the lyrics grid, a document
// manager whose current view draws the timeline picture, and helpers that send the canvas
// synthetic mouse and key events. Built on the editing commands' kit (fake dialogs, a song at
// one pixel per millisecond, message boxes recorded).

#include <memory>

#include <wx/docview.h>

#include "editor/tests/commands/CommandTestKit.h"

class wxFrame;
class LyricsGrid;
class RulerPanel;
class TimelineCanvas;

namespace canvas_testing {

using namespace commands_testing;

class CanvasTest : public ChordCommandTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Mouse events at a client point of the canvas; `left` holds the left button down.
    void Mouse(wxEventType type, int x, int y, bool left = false);
    void Click(int x, int y);
    void DoubleClick(int x, int y);
    void RightClick(int x, int y);
    void Key(int keyCode);
    void Menu(int id);
    // What the canvas shows, read back: painted as a paint event paints the screen.
    wxImage Shown();

    wxFrame* frame = nullptr;
    TimelineCanvas* canvas = nullptr;
    RulerPanel* ruler = nullptr;
    LyricsGrid* grid = nullptr;
    std::unique_ptr<wxDocManager> manager;
    std::unique_ptr<wxView> view;
    int popups = 0;
};

} // namespace canvas_testing
