#pragma once
// The editor's document manager: the framework's, except that File > Open asks for the
// document through the editor's file question (bytes of the name kept, scripted by tests) and
// refuses a file of another kind in the editor's box instead of the toolkit's own; and that
// File > New and Open ask their questions (the open document's save question, then the song
// of the one coming) before the open document is closed, so that a Cancel leaves that
// document as it was.

#include <wx/docview.h>

class VelorinEditorDocument;

// The file-dialog wildcard of a document template: its description, then its filter.
wxString DocumentsWildcard(const wxDocTemplate& documents);

class EditorDocManager : public wxDocManager {
public:
    EditorDocManager() : wxDocManager(0, true) {}

    wxDocTemplate* SelectDocumentPath(wxDocTemplate** templates, int count, wxString& path, long flags,
                                      bool save) override;
    wxDocument* CreateDocument(const wxString& path, long flags = 0) override;

    // The song chosen for the document being made or opened; empty outside File > New and
    // Open, and for a document that will not open.
    const wxString& GetChosenSong() const { return m_chosenSong; }

private:
    wxDocument* Open(wxString path, long flags);
    // The one document open, which a new or opened one replaces; null when there is none.
    VelorinEditorDocument* DocumentAlreadyOpen();
    // Lets the open document go (its save question answered) for the one the framework makes
    // or opens at path with song.
    wxDocument* Replace(VelorinEditorDocument* open, const wxString& path, long flags, const wxString& song);

    wxString m_chosenSong;
};
