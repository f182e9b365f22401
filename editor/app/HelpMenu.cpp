// The Help menu of the main frame.
#include "editor/app/EditorFrame.h"
#include "editor/app/EditorText.h"
#include "editor/ui/EditingDialogs.h"

void VelorinEditorFrame::BindHelpMenu()
{
    Bind(wxEVT_MENU, &VelorinEditorFrame::OnAbout, this, wxID_ABOUT);
}

void VelorinEditorFrame::OnAbout(wxCommandEvent&)
{
    AboutDlg dialog(this, 1, editor::Caption());
    dialog.ShowModal();
}
