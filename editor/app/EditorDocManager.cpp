#include "editor/app/EditorDocManager.h"

#include "editor/app/EditorDocument.h"
#include "editor/app/EditorText.h"
#include "platform/win/MessageBox.h"

#include <wx/filename.h>
#include <wx/intl.h>

wxString DocumentsWildcard(const wxDocTemplate& documents)
{
    return documents.GetDescription() + " (" + documents.GetFileFilter() + ")|" + documents.GetFileFilter();
}

wxDocTemplate* EditorDocManager::SelectDocumentPath(wxDocTemplate** templates, int count, wxString& path, long,
                                                    bool)
{
    path.clear();
    if (count < 1) return nullptr;
    VelorinEditorDocument::FileQuestion question;
    question.message = _("Open File");
    question.folder = GetLastDirectory();
    question.wildcard = DocumentsWildcard(*templates[0]);
    const wxString chosen = VelorinEditorDocument::AskForFile(question);
    if (chosen.empty()) return nullptr;
    SetLastDirectory(wxPathOnly(chosen));
    wxDocTemplate* found = FindTemplateForPath(chosen);
    if (!found) {
        editor::ShowMessage(_("Sorry, the format for this file is unknown."), win::MB_OK | win::MB_ICONWARNING);
        return nullptr;
    }
    path = chosen;
    return found;
}

wxDocument* EditorDocManager::CreateDocument(const wxString& path, long flags)
{
    if (!(flags & wxDOC_NEW)) return wxDocManager::CreateDocument(path, flags);
    // One document at a time: the framework would close the open one before the new one asks
    // for its song. Asked first, a Cancel leaves it open with its changes; it is let go only
    // once the new document has a song.
    const wxList& documents = GetDocuments();
    auto* open = documents.IsEmpty() ? nullptr : wxDynamicCast(documents.GetFirst()->GetData(), VelorinEditorDocument);
    if (open && !open->AskToSave()) return nullptr;
    const wxString song = VelorinEditorDocument::AskForSong();
    if (song.empty()) return nullptr;
    if (open) open->Modify(false);  // answered No: its changes go with it, unasked again
    m_songForNew = song;
    wxDocument* created = wxDocManager::CreateDocument(path, flags);
    m_songForNew.clear();
    return created;
}
