// The File menu's own commands (New, Open, Save, Save As and Exit are the document
// framework's).
#include "editor/app/EditorFrame.h"
#include "editor/app/EditorIds.h"
#include "editor/core/EditorHandOffs.h"
#include "editor/core/VideoExportCommand.h"
#include "editor/ui/WizardExportHost.h"

void VelorinEditorFrame::BindFileMenu()
{
    Bind(wxEVT_MENU, &VelorinEditorFrame::OnExportToVideo, this, ID_EXPORT_TO_VIDEO);
    Bind(wxEVT_MENU, &VelorinEditorFrame::OnPrint, this, ID_PRINT);
}

void VelorinEditorFrame::OnExportToVideo(wxCommandEvent&)
{
    const wxDocument* document = GetDocumentManager()->GetCurrentDocument();
    WizardExportHost host(this, document ? document->GetFilename() : wxString());
    VideoExportCommand(&host).OnExportToVideo();
}

void VelorinEditorFrame::OnPrint(wxCommandEvent&)
{
    EditorHandOffs::Print();  // says so itself when the chord-sheet program cannot take it
}
