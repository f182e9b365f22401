/*
 * Builds the main window's controls and lays them out: one panel fills the client area, with the
 * ruler on top, the canvas below it up to the picture's height plus its scroll bar, and the grid
 * taking whatever height is left. The constructor creates the controls before it binds the menu,
 * tool and update handlers, then starts the playback timer and copies the chord names. TryBefore
 * commits a lyric still being typed in the grid before any menu command or close is handled.
 * Whether the document manager has a current view decides which commands are enabled.
 */
#include "editor/app/EditorFrame.h"

#include "chords/core/ChordExpert.h"
#include "editor/app/EditorIds.h"
#include "editor/app/EditorMenus.h"
#include "editor/app/EditorText.h"
#include "editor/app/ToolBarHorizontal.h"
#include "editor/app/VelorinEditorApp.h"
#include "editor/core/AudioDocument.h"
#include "editor/ui/LyricsGrid.h"
#include "editor/ui/RulerPanel.h"
#include "editor/ui/TimelineCanvas.h"
#include "platform/win/Process.h"

#include <wx/icon.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/statusbr.h>

#include <algorithm>

namespace {

constexpr int kRulerHeight = 30;
constexpr int kCanvasMaxHeight = AudioDocument::kHeight + 20;  // the picture and its scroll bar

// The application-workspace colour around the picture. This toolkit keeps none of its own (it
// answers white, on which the picture's edge is lost): the classic workspace grey stands in.
wxColour WorkspaceColour()
{
    const wxColour system = wxSystemSettings::GetColour(wxSYS_COLOUR_APPWORKSPACE);
    return system == *wxWHITE ? wxColour(171, 171, 171) : system;
}

} // namespace

VelorinEditorFrame::VelorinEditorFrame(wxDocManager* manager, wxFrame* parent, wxWindowID id, const wxString& title,
                                       const wxPoint& position, const wxSize& size, long style)
    : wxDocParentFrame(manager, parent, id, title, position, size, style, "frame")
{
    // The controls come first, because the handlers bound next and OnSize reach the panel, ruler,
    // canvas and grid.
    CreateControls();
    BindFileMenu();
    BindViewMenu();
    BindPlayerBar();
    BindHelpMenu();
    Bind(wxEVT_SIZE, &VelorinEditorFrame::OnSize, this);
    // Print, export, zoom and the player commands are enabled only while the document manager has
    // a current view.
    for (int id : {ID_PRINT, ID_EXPORT_TO_VIDEO, ID_ZOOM_IN, ID_ZOOM_OUT, ID_PLAY, ID_PAUSE, ID_STOP}) {
        Bind(wxEVT_UPDATE_UI, &VelorinEditorFrame::OnUpdateUI, this, id);
    }
    m_timer = std::make_unique<wxTimer>(this, ID_PLAYBACK_TIMER);
    m_timer->Start(60);
    // Copied once at start, as wx strings, from the chord database's UTF-8 names.
    for (const std::string& name : harmokit::ChordExpert::Instance().GetChordDatabaseNamesList()) {
        m_chordNames.Add(wxString::FromUTF8(name));
    }
}

VelorinEditorFrame::~VelorinEditorFrame()
{
    // Both timers are stopped before the application forgets the frame, so no tick reaches a frame
    // that is being destroyed.
    m_timer->Stop();
    m_helpWatch.Stop();
    VelorinEditorApp::GetInstance()->ForgetFrame(this);
}

void VelorinEditorFrame::CreateControls()
{
    SetTitle(editor::GetText("VelorinEditor", "Title"));
    SetFrameIcon();
    m_panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER, "panel");

    auto* menuBar = new wxMenuBar();
    MenuFile(menuBar).BuildMenu();
    MenuView(menuBar).BuildMenu();
    MenuHelpAbout(menuBar).BuildMenu();
    SetMenuBar(menuBar);

    m_toolBar = MakeToolBar(true, true, true);

    m_ruler = new RulerPanel(m_panel);
    m_canvas = new TimelineCanvas(m_panel);
    m_grid = new LyricsGrid(m_panel);
    // The three windows are linked before any layout, so each can keep the others in step.
    m_canvas->SetRuler(m_ruler);
    m_canvas->SetLyricsGrid(m_grid);
    m_grid->SetCanvas(m_canvas);
    m_canvas->SetBackgroundColour(WorkspaceColour());
    m_canvas->ClearBackground();

    m_statusBar = CreateStatusBar(1, wxSTB_DEFAULT_STYLE, ID_STATUS_BAR, "statusBar");
}

void VelorinEditorFrame::SetFrameIcon()
{
    // The path is the program folder followed by the icon file name from the language table.
    const wxString path = wxString::FromUTF8(VelorinEditorApp::GetInstance()->GetProgramFolder()) +
                          editor::GetText("VelorinEditor", "Icon");
    wxImage picture;
    if (!wxFileExists(path) || !picture.LoadFile(path, wxBITMAP_TYPE_ANY)) return;  // no icon rather than a box
    wxIcon icon;
    icon.CopyFromBitmap(wxBitmap(picture));
    SetIcon(icon);
}

ToolBarHorizontal* VelorinEditorFrame::MakeToolBar(bool file, bool view, bool player)
{
    auto* toolBar = new ToolBarHorizontal(this, ID_TOOL_BAR, VelorinEditorApp::GetInstance()->GetProgramFolder());
    toolBar->CreateTools(file, view, player);
    SetToolBar(toolBar);
    return toolBar;
}

bool VelorinEditorFrame::TryBefore(wxEvent& event)
{
    // The document framework answers its commands here too, before any handler of the frame.
    const wxEventType type = event.GetEventType();
    // Any menu command or close first commits the grid's edit, which may mark the document
    // modified before the framework looks at it.
    if (m_grid && (type == wxEVT_MENU || type == wxEVT_CLOSE_WINDOW)) m_grid->CommitEdit();
    if (m_grid && type == wxEVT_UPDATE_UI && event.GetId() == wxID_SAVE && m_grid->IsEditing() &&
        GetDocumentManager()->GetCurrentDocument()) {
        // Returning true ends the update here, so the framework's own Save handler cannot disable
        // the item again while text is being typed.
        static_cast<wxUpdateUIEvent&>(event).Enable(true);
        return true;
    }
    return wxDocParentFrame::TryBefore(event);
}

void VelorinEditorFrame::OnUpdateUI(wxUpdateUIEvent& event)
{
    event.Enable(GetDocumentManager() && GetDocumentManager()->GetCurrentView() != nullptr);
}

void VelorinEditorFrame::OnSize(wxSizeEvent& event)
{
    // Skip lets the default size handling run as well.
    event.Skip();
    if (!m_panel) return;
    // The client area already excludes the tool bar and the status bar.
    const wxSize client = GetClientSize();
    const int width = std::max(0, client.GetWidth());
    const int height = std::max(0, client.GetHeight());
    // Example: a client height of 400 leaves 370 below the ruler; when kCanvasMaxHeight is larger,
    // the canvas takes all 370 and the grid gets a height of 0. A client shorter than the ruler
    // gives below a value of 0.
    const int below = std::max(0, height - kRulerHeight);
    const int canvasHeight = std::min(below, kCanvasMaxHeight);
    m_panel->SetSize(0, 0, width, height);
    m_ruler->SetSize(0, 0, width, kRulerHeight);
    m_canvas->SetSize(0, kRulerHeight, width, canvasHeight);
    m_grid->SetSize(0, kRulerHeight + canvasHeight, width, std::max(0, below - canvasHeight));
    m_ruler->Refresh();
    m_canvas->Refresh();
    m_grid->Refresh();
}

void VelorinEditorFrame::RefillGrid()
{
    m_grid->Refill();
}

void VelorinEditorFrame::ForgetDocumentTree()
{
    // The canvas's selection and drag and the grid's rows point at elements of the tree.
    m_canvas->ForgetElements();
    m_grid->Forget();
}
