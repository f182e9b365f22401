// The View menu and the zoom tools of the main frame.
#include "editor/app/EditorFrame.h"
#include "editor/app/EditorIds.h"
#include "editor/app/EditorText.h"
#include "editor/app/ToolBarHorizontal.h"
#include "editor/app/Zoom.h"
#include "editor/core/AudioPlayer.h"
#include "editor/ui/RulerPanel.h"
#include "editor/ui/TimelineCanvas.h"

#include <wx/menu.h>
#include <wx/panel.h>

#include <cmath>

void VelorinEditorFrame::BindViewMenu()
{
    // A single handler covers the whole range of tool-bar check items; it reads all three check
    // marks rather than the event.
    Bind(wxEVT_MENU, &VelorinEditorFrame::OnViewBars, this, ID_VIEW_FILE_TOOLS, ID_VIEW_PLAYER_TOOLS);
    Bind(wxEVT_MENU, &VelorinEditorFrame::OnZoomIn, this, ID_ZOOM_IN);
    Bind(wxEVT_MENU, &VelorinEditorFrame::OnZoomOut, this, ID_ZOOM_OUT);
}

void VelorinEditorFrame::OnViewBars(wxCommandEvent&)
{
    wxMenuBar* menuBar = GetMenuBar();
    const bool file = menuBar->IsChecked(ID_VIEW_FILE_TOOLS);
    const bool view = menuBar->IsChecked(ID_VIEW_ZOOM_TOOLS);
    const bool player = menuBar->IsChecked(ID_VIEW_PLAYER_TOOLS);
    if (!file && !view && !player) {
        if (m_toolBar) {
            // The frame lets go of the bar before it is destroyed, so its layout no longer keeps
            // room for it.
            SetToolBar(nullptr);
            m_toolBar->Destroy();
            m_toolBar = nullptr;
        }
    } else if (!m_toolBar) {
        m_toolBar = MakeToolBar(file, view, player);
    } else {
        m_toolBar->RebuildTools(file, view, player);
    }
    // The size event lays the frame out again around the bar that appeared, changed or went away.
    SendSizeEvent();
}

double VelorinEditorFrame::LeftEdgeMs() const
{
    // Turns the pixels scrolled past into song time at the current zoom. It is taken before the
    // zoom step, because afterwards the same pixels stand for another time. Example: 4000 px at
    // 0.5 px/ms is 8000 ms.
    return static_cast<double>(m_canvas->GetViewStartPx()) / AudioPlayer::GetInstance()->PixelsPerMs();
}

void VelorinEditorFrame::ZoomChanged(double leftMs)
{
    // A musician zooms into the part of the song in view, not into the one at its pixels.
    m_canvas->ShowFrom(std::llround(leftMs * AudioPlayer::GetInstance()->PixelsPerMs()));
    m_ruler->Refresh();
    // Updating the document's views repaints the timeline with the new picture; with no current
    // view there is nothing to repaint.
    if (wxView* view = GetDocumentManager()->GetCurrentView()) view->GetDocument()->UpdateAllViews();
}

void VelorinEditorFrame::OnZoomIn(wxCommandEvent&)
{
    const double leftMs = LeftEdgeMs();
    if (editor::ZoomIn()) ZoomChanged(leftMs);
}

void VelorinEditorFrame::OnZoomOut(wxCommandEvent&)
{
    const double leftMs = LeftEdgeMs();
    switch (editor::ZoomOut()) {
    case editor::ZoomOutResult::Zoomed:
        ZoomChanged(leftMs);
        break;
    case editor::ZoomOutResult::Collision:
        editor::ShowMessage(editor::GetText("EditInformation", "zoomCollision"));
        break;
    // Doubling would overflow, so the zoom stays as it was and no message is shown.
    case editor::ZoomOutResult::AtLimit:
        break;
    }
}
