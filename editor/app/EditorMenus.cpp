/*
 * Fills the menu bar with File, View and Help in that order, with every label taken from the
 * language table. The standard commands use the toolkit's identifiers, so the document framework
 * and the frame answer them, while the editor's own items use the EditorIds values.
 */
#include "editor/app/EditorMenus.h"

#include "editor/app/EditorIds.h"
#include "editor/ui/MenuLabel.h"

#include <wx/menu.h>

namespace {

// A normal item whose help text (shown in the status bar) is its label.
void AppendCommand(wxMenu* menu, int id, const wxString& label)
{
    // wxStripMenuCodes drops the mnemonic ampersand and any accelerator after a tab, e.g.
    // "&Open\tCtrl+O" gives the help text "Open".
    menu->Append(id, label, wxStripMenuCodes(label));
}

} // namespace

void MenuFile::BuildMenu()
{
    auto* menu = new wxMenu();
    m_menuBar->Append(menu, MenuLabel("MenuFile", "File"));
    AppendCommand(menu, wxID_NEW, MenuLabel("MenuFile", "New"));
    AppendCommand(menu, wxID_OPEN, MenuLabel("MenuFile", "Open"));
    AppendCommand(menu, wxID_SAVE, MenuLabel("MenuFile", "Save"));
    AppendCommand(menu, wxID_SAVEAS, MenuLabel("MenuFile", "SaveAs"));
    menu->AppendSeparator();
    AppendCommand(menu, ID_PRINT, MenuLabel("MenuFile", "Print"));
    menu->AppendSeparator();
    AppendCommand(menu, ID_EXPORT_TO_VIDEO, MenuLabel("MenuFile", "ExportToVideo"));
    menu->AppendSeparator();
    AppendCommand(menu, wxID_EXIT, MenuLabel("MenuFile", "FileExit"));
}

void MenuView::BuildMenu()
{
    auto* menu = new wxMenu();
    m_menuBar->Append(menu, MenuLabel("MenuView", "View"));
    menu->AppendCheckItem(ID_VIEW_FILE_TOOLS, MenuLabel("MenuView", "FileBar"));
    menu->AppendCheckItem(ID_VIEW_ZOOM_TOOLS, MenuLabel("MenuView", "ViewBar"));
    menu->AppendCheckItem(ID_VIEW_PLAYER_TOOLS, MenuLabel("MenuView", "PlayerBar"));
    // Ticked at start, to match the frame's tool bar, which is made with all three tool groups.
    for (int id : {ID_VIEW_FILE_TOOLS, ID_VIEW_ZOOM_TOOLS, ID_VIEW_PLAYER_TOOLS}) menu->Check(id, true);
}

void MenuHelpAbout::BuildMenu()
{
    auto* menu = new wxMenu();
    m_menuBar->Append(menu, MenuLabel("MenuHelpAbout", "Help"));
    menu->Append(wxID_HELP, MenuLabel("MenuHelpAbout", "Index"));
    menu->Append(wxID_ABOUT, MenuLabel("MenuHelpAbout", "About"));
}
