#include "editor/app/EditorMenus.h"

#include "editor/app/EditorIds.h"
#include "editor/app/EditorText.h"

#include <wx/menu.h>

using editor::GetText;

namespace {

// A normal item whose help text (shown in the status bar) is its label.
void AppendCommand(wxMenu* menu, int id, const wxString& label)
{
    menu->Append(id, label, wxStripMenuCodes(label));
}

} // namespace

void MenuFile::BuildMenu()
{
    auto* menu = new wxMenu();
    m_menuBar->Append(menu, GetText("MenuFile", "File"));
    AppendCommand(menu, wxID_NEW, GetText("MenuFile", "New"));
    AppendCommand(menu, wxID_OPEN, GetText("MenuFile", "Open"));
    AppendCommand(menu, wxID_SAVE, GetText("MenuFile", "Save"));
    AppendCommand(menu, wxID_SAVEAS, GetText("MenuFile", "SaveAs"));
    menu->AppendSeparator();
    AppendCommand(menu, ID_PRINT, GetText("MenuFile", "Print"));
    menu->AppendSeparator();
    AppendCommand(menu, ID_EXPORT_TO_VIDEO, GetText("MenuFile", "ExportToVideo"));
    menu->AppendSeparator();
    AppendCommand(menu, wxID_EXIT, GetText("MenuFile", "FileExit"));
}

void MenuView::BuildMenu()
{
    auto* menu = new wxMenu();
    m_menuBar->Append(menu, GetText("MenuView", "View"));
    menu->AppendCheckItem(ID_VIEW_FILE_TOOLS, GetText("MenuView", "FileBar"));
    menu->AppendCheckItem(ID_VIEW_ZOOM_TOOLS, GetText("MenuView", "ViewBar"));
    menu->AppendCheckItem(ID_VIEW_PLAYER_TOOLS, GetText("MenuView", "PlayerBar"));
    for (int id : {ID_VIEW_FILE_TOOLS, ID_VIEW_ZOOM_TOOLS, ID_VIEW_PLAYER_TOOLS}) menu->Check(id, true);
}

void MenuHelpAbout::BuildMenu()
{
    auto* menu = new wxMenu();
    m_menuBar->Append(menu, GetText("MenuHelpAbout", "Help"));
    menu->Append(wxID_HELP, GetText("MenuHelpAbout", "Index"));
    menu->Append(wxID_ABOUT, GetText("MenuHelpAbout", "About"));
}
