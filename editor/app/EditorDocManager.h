#pragma once
// The editor's document manager: the framework's, except that File > Open asks for the
// document through the editor's file question (bytes of the name kept, scripted by tests) and
// refuses a file of another kind in the editor's box instead of the toolkit's own; and that
// File > New asks its questions (the open document's save question, then the new one's song)
// before the open document is closed, so that a Cancel leaves that document as it was.

#include <wx/docview.h>

// The file-dialog wildcard of a document template: its description, then its filter.
wxString DocumentsWildcard(const wxDocTemplate& documents);

class EditorDocManager : public wxDocManager {
public:
    EditorDocManager() : wxDocManager(0, true) {}

    wxDocTemplate* SelectDocumentPath(wxDocTemplate** templates, int count, wxString& path, long flags,
                                      bool save) override;
    wxDocument* CreateDocument(const wxString& path, long flags = 0) override;

    // The song chosen for the new document being made; empty outside File > New.
    const wxString& GetSongForNew() const { return m_songForNew; }

private:
    wxString m_songForNew;
};
