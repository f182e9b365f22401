#pragma once
// The editor's tool bar: up to three groups (file, zoom, player) of 19 x 19 tools, separated
// when two groups stand side by side. Tools send the same commands as the menu items of the
// same identifier. Their pictures are "editor-tool-<name>.png" in the program's folder.

#include <wx/toolbar.h>

#include <string>

class ToolBarHorizontal : public wxToolBar {
public:
    ToolBarHorizontal(wxWindow* parent, wxWindowID id, const std::string& pictureFolder);

    void CreateTools(bool file, bool view, bool player);
    // Removes every tool, then CreateTools.
    void RebuildTools(bool file, bool view, bool player);

    static constexpr int kToolSide = 19;

private:
    void AddEditorTool(int id, const char* picture, const wxString& text);

    std::string m_pictureFolder;
};
