// The Help menu of the main frame.
#include "editor/app/EditorFrame.h"
#include "editor/app/EditorIds.h"
#include "editor/app/EditorText.h"
#include "editor/core/EditorHandOffs.h"
#include "editor/ui/EditingDialogs.h"
#include "platform/win/MessageBox.h"

void VelorinEditorFrame::BindHelpMenu()
{
    Bind(wxEVT_MENU, &VelorinEditorFrame::OnAbout, this, wxID_ABOUT);
    Bind(wxEVT_MENU, &VelorinEditorFrame::OnHelp, this, wxID_HELP);
}

void VelorinEditorFrame::OnAbout(wxCommandEvent&)
{
    AboutDlg dialog(this, 1, editor::Caption());
    dialog.ShowModal();
}

void VelorinEditorFrame::OnHelp(wxCommandEvent&)
{
    if (!EditorHandOffs::OpenHelp()) {
        editor::ShowMessage(editor::GetText("MenuHelpAbout", "HelpError"), win::MB_OK | win::MB_ICONERROR);
    }
}
