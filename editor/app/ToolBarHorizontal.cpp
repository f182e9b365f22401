/*
 * Builds the tool bar's tools from PNG pictures in a given folder and labels each with its menu
 * text, stripped of mnemonic and accelerator codes. CreateTools adds the groups asked for in the
 * order file, zoom, player, puts a separator only between two groups that are both there, and ends
 * with Realize so the tools show. RebuildTools clears the bar first, so changing the groups adds
 * no duplicates.
 */
#include "editor/app/ToolBarHorizontal.h"

#include "editor/app/EditorIds.h"
#include "editor/ui/MenuLabel.h"

#include <wx/bitmap.h>
#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/menuitem.h>

ToolBarHorizontal::ToolBarHorizontal(wxWindow* parent, wxWindowID id, const std::string& pictureFolder)
    : wxToolBar(parent, id, wxDefaultPosition, wxDefaultSize, wxTB_HORIZONTAL | wxTB_FLAT, "panel"),
      m_pictureFolder(pictureFolder)
{
    SetToolBitmapSize(wxSize(kToolSide, kToolSide));
}

void ToolBarHorizontal::AddEditorTool(int id, const char* picture, const wxString& text)
{
    // The folder is joined with no separator, so it must end in '/': picture "zoomin" loads
    // "<folder>editor-tool-zoomin.png".
    const wxString path = wxString::FromUTF8(m_pictureFolder + "editor-tool-" + picture + ".png");
    wxImage image;
    if (!wxFileExists(path) || !image.LoadFile(path, wxBITMAP_TYPE_PNG)) {
        // A missing picture leaves a blank tool rather than no tool.
        image.Create(kToolSide, kToolSide);
        // Fills the whole tool square with light grey.
        image.SetRGB(wxRect(0, 0, kToolSide, kToolSide), 224, 224, 224);
    }
    // The same stripped label serves as the tool's text and its tooltip.
    const wxString label = wxStripMenuCodes(text);
    AddTool(id, label, wxBitmap(image), label);
}

void ToolBarHorizontal::CreateTools(bool file, bool view, bool player)
{
    if (file) {
        AddEditorTool(wxID_NEW, "new", MenuLabel("MenuFile", "New"));
        AddEditorTool(wxID_OPEN, "import", MenuLabel("MenuFile", "Open"));
        AddEditorTool(wxID_SAVE, "export", MenuLabel("MenuFile", "Save"));
        AddEditorTool(ID_PRINT, "print", MenuLabel("MenuFile", "Print"));
        AddEditorTool(ID_EXPORT_TO_VIDEO, "exportToVideo", MenuLabel("MenuFile", "ExportToVideo"));
    }
    if (file && view) AddSeparator();
    if (view) {
        AddEditorTool(ID_ZOOM_IN, "zoomin", MenuLabel("ViewBar", "ZoomIn"));
        AddEditorTool(ID_ZOOM_OUT, "zoomout", MenuLabel("ViewBar", "ZoomOut"));
    }
    // With only the file and player groups, one separator stands between them.
    if ((file || view) && player) AddSeparator();
    if (player) {
        AddEditorTool(ID_PLAY, "play", MenuLabel("PlayerBar", "PlayButton"));
        AddEditorTool(ID_PAUSE, "pause", MenuLabel("PlayerBar", "PauseButton"));
        AddEditorTool(ID_STOP, "stop", MenuLabel("PlayerBar", "StopButton"));
    }
    Realize();
}

void ToolBarHorizontal::RebuildTools(bool file, bool view, bool player)
{
    ClearTools();
    CreateTools(file, view, player);
}
