#pragma once
// The editor's main window: menus File, View and Help, the tool bar, and a client panel holding
// the ruler, the timeline canvas and the lyrics grid one above the other, over a status bar.
// A 60 ms timer drives playback. The handlers of each menu live in a file of their own
// (FileMenu.cpp, ViewMenu.cpp, PlayerBar.cpp, HelpMenu.cpp).
//
// The timeline's windows: the time ruler (RulerPanel), the canvas where chords and verses are
// edited (TimelineCanvas, named "canvas") and the lyrics grid (LyricsGrid), which keep each
// other in step.

#include <wx/arrstr.h>
#include <wx/docview.h>
#include <wx/timer.h>

#include <memory>
#include <vector>

namespace win {
class RunningProgram;
}
class LyricsGrid;
class RulerPanel;
class TimelineCanvas;
class ToolBarHorizontal;
class wxPanel;
class wxStatusBar;

class VelorinEditorFrame : public wxDocParentFrame {
public:
    VelorinEditorFrame(wxDocManager* manager, wxFrame* parent, wxWindowID id, const wxString& title,
                       const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                       long style = wxDEFAULT_FRAME_STYLE);
    ~VelorinEditorFrame() override;

    TimelineCanvas* GetCanvas() const { return m_canvas; }
    RulerPanel* GetRuler() const { return m_ruler; }
    LyricsGrid* GetLyricsGrid() const { return m_grid; }
    ToolBarHorizontal* GetEditorToolBar() const { return m_toolBar; }
    const wxArrayString& GetChordNameArray() const { return m_chordNames; }

    // Rebuilds the lyrics grid from the document's verses.
    void RefillGrid();
    // The document's tree is about to be emptied: nothing may keep pointing into it.
    void ForgetDocumentTree();

    // The handlers (public so that the application can run the export as if chosen).
    void OnExportToVideo(wxCommandEvent& event);
    void OnViewBars(wxCommandEvent& event);
    void OnZoomIn(wxCommandEvent& event);
    void OnZoomOut(wxCommandEvent& event);
    void OnPlay(wxCommandEvent& event);
    void OnPause(wxCommandEvent& event);
    void OnStop(wxCommandEvent& event);
    void OnTimer(wxTimerEvent& event);
    void OnAbout(wxCommandEvent& event);
    void OnPrint(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);
    // Looks whether the help page's openers have ended, and says so when one failed.
    void OnHelpWatch(wxTimerEvent& event);

protected:
    // Before any command or the close acts on the document, a lyric still being typed in the
    // grid becomes the document's (marking it modified); and Save is offered while one is.
    bool TryBefore(wxEvent& event) override;

private:
    void CreateControls();
    void SetFrameIcon();
    void BindFileMenu();
    void BindViewMenu();
    void BindPlayerBar();
    void BindHelpMenu();
    void OnUpdateUI(wxUpdateUIEvent& event);
    void OnSize(wxSizeEvent& event);
    // The song's time at the timeline's left edge, in milliseconds.
    double LeftEdgeMs() const;
    // After the zoom changed: the view starts again at the time it started at before (leftMs),
    // the picture is rebuilt, the ruler and the views refreshed.
    void ZoomChanged(double leftMs);
    ToolBarHorizontal* MakeToolBar(bool file, bool view, bool player);
    // The view brought to the stopped player's cursor (the start), the frame redrawn.
    void ShowStopped();

    TimelineCanvas* m_canvas = nullptr;
    ToolBarHorizontal* m_toolBar = nullptr;
    wxStatusBar* m_statusBar = nullptr;
    std::unique_ptr<wxTimer> m_timer;
    RulerPanel* m_ruler = nullptr;
    wxPanel* m_panel = nullptr;
    LyricsGrid* m_grid = nullptr;
    wxArrayString m_chordNames;
    // The help page's openers still running, looked at by m_helpWatch until they end: whether
    // the desktop found a browser is known only then, and the window must not wait for it.
    std::vector<std::unique_ptr<win::RunningProgram>> m_helpOpeners;
    wxTimer m_helpWatch;
};
