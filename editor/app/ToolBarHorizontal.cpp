#include "editor/app/ToolBarHorizontal.h"

#include "editor/app/EditorIds.h"
#include "editor/app/EditorText.h"

#include <wx/bitmap.h>
#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/menuitem.h>

using editor::GetText;

ToolBarHorizontal::ToolBarHorizontal(wxWindow* parent, wxWindowID id, const std::string& pictureFolder)
    : wxToolBar(parent, id, wxDefaultPosition, wxDefaultSize, wxTB_HORIZONTAL | wxTB_FLAT, "panel"),
      m_pictureFolder(pictureFolder)
{
    SetToolBitmapSize(wxSize(kToolSide, kToolSide));
}

void ToolBarHorizontal::AddEditorTool(int id, const char* picture, const wxString& text)
{
    const wxString path = wxString::FromUTF8(m_pictureFolder + "editor-tool-" + picture + ".png");
    wxImage image;
    if (!wxFileExists(path) || !image.LoadFile(path, wxBITMAP_TYPE_PNG)) {
        // A missing picture leaves a blank tool rather than no tool.
        image.Create(kToolSide, kToolSide);
        image.SetRGB(wxRect(0, 0, kToolSide, kToolSide), 224, 224, 224);
    }
    const wxString label = wxStripMenuCodes(text);
    AddTool(id, label, wxBitmap(image), label);
}

void ToolBarHorizontal::CreateTools(bool file, bool view, bool player)
{
    if (file) {
        AddEditorTool(wxID_NEW, "new", GetText("MenuFile", "New"));
        AddEditorTool(wxID_OPEN, "import", GetText("MenuFile", "Open"));
        AddEditorTool(wxID_SAVE, "export", GetText("MenuFile", "Save"));
        AddEditorTool(ID_PRINT, "print", GetText("MenuFile", "Print"));
        AddEditorTool(ID_EXPORT_TO_VIDEO, "exportToVideo", GetText("MenuFile", "ExportToVideo"));
    }
    if (file && view) AddSeparator();
    if (view) {
        AddEditorTool(ID_ZOOM_IN, "zoomin", GetText("ViewBar", "ZoomIn"));
        AddEditorTool(ID_ZOOM_OUT, "zoomout", GetText("ViewBar", "ZoomOut"));
    }
    if ((file || view) && player) AddSeparator();
    if (player) {
        AddEditorTool(ID_PLAY, "play", GetText("PlayerBar", "PlayButton"));
        AddEditorTool(ID_PAUSE, "pause", GetText("PlayerBar", "PauseButton"));
        AddEditorTool(ID_STOP, "stop", GetText("PlayerBar", "StopButton"));
    }
    Realize();
}

void ToolBarHorizontal::RebuildTools(bool file, bool view, bool player)
{
    ClearTools();
    CreateTools(file, view, player);
}
