/*
 * Ties a document's view to the main frame, which the view takes from the application instead of
 * creating one. The view draws the AudioDocument picture, refreshes the frame and refills the grid
 * on updates, and retitles the frame when the file name changes. Closing the view closes its
 * document first and leaves the frame showing no document.
 */
#include "editor/app/EditorView.h"

#include "editor/app/EditorFrame.h"
#include "editor/app/EditorText.h"
#include "editor/app/VelorinEditorApp.h"
#include "editor/core/AudioDocument.h"
#include "editor/ui/TimelineCanvas.h"

#include <wx/dc.h>

wxIMPLEMENT_DYNAMIC_CLASS(VelorinEditorView, wxView);

bool VelorinEditorView::OnCreate(wxDocument* document, long flags)
{
    if (!wxView::OnCreate(document, flags)) return false;
    m_frame = VelorinEditorApp::GetInstance()->GetFrame();
    SetFrame(m_frame);
    if (m_frame && m_frame->GetCanvas()) m_frame->GetCanvas()->Scroll(0, 0);
    Activate(true);
    return true;
}

void VelorinEditorView::OnDraw(wxDC* dc)
{
    AudioDocument* picture = AudioDocument::GetInstance();
    // While a zoom change is being drawn the frame shows an hourglass; afterwards the canvas
    // scroll is reset and the flag cleared, so later draws skip this step.
    const bool zoomChanged = picture->IsZoomChanged();
    if (zoomChanged && m_frame) m_frame->SetCursor(*wxHOURGLASS_CURSOR);
    picture->Draw(*dc);
    if (!zoomChanged) return;
    if (m_frame && m_frame->GetCanvas()) {
        // The scroll range follows the picture's new width; the left edge stays where it was.
        TimelineCanvas* canvas = m_frame->GetCanvas();
        int startUnits = 0;
        canvas->GetViewStart(&startUnits, nullptr);
        // The view start is counted in scroll units; multiplying by kScrollUnit gives the pixel
        // position, done in 64 bits so the product cannot overflow an int.
        canvas->ScrollTo(static_cast<std::int64_t>(startUnits) * TimelineCanvas::kScrollUnit);
    }
    picture->SetZoomChanged(false);
    if (m_frame) m_frame->SetCursor(*wxSTANDARD_CURSOR);
}

void VelorinEditorView::OnUpdate(wxView*, wxObject*)
{
    if (!m_frame) return;
    m_frame->Refresh();
    if (m_frame->GetCanvas()) {
        m_frame->GetCanvas()->Update();
        m_frame->GetCanvas()->Refresh();
    }
    m_frame->RefillGrid();
}

void VelorinEditorView::OnChangeFilename()
{
    if (!m_frame || !GetDocument()) return;
    m_frame->SetTitle(GetDocument()->GetUserReadableName() + " - " + editor::Caption());
}

bool VelorinEditorView::OnClose(bool)
{
    // A false Close, such as a Cancel on the save question, keeps both the view and its document
    // open.
    if (GetDocument() && !GetDocument()->Close()) return false;
    if (m_frame) {
        // The frame stays, showing no document (its tree was emptied as it closed).
        m_frame->SetTitle(editor::Caption());
        m_frame->Refresh();
    }
    SetFrame(nullptr);
    Activate(false);
    m_frame = nullptr;
    return true;
}
