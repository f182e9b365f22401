#include "editor/app/EditorDocManager.h"

#include "editor/app/EditorDocument.h"
#include "editor/app/EditorText.h"
#include "platform/win/MessageBox.h"

#include <wx/filename.h>
#include <wx/intl.h>

#include <vector>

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
    if (!(flags & wxDOC_NEW)) return Open(path, flags);
    // One document at a time: the framework would close the open one before the new one asks
    // for its song. Asked first, a Cancel leaves it open with its changes; it is let go only
    // once the new document has a song.
    VelorinEditorDocument* open = DocumentAlreadyOpen();
    if (open && !open->AskToSave()) return nullptr;
    const wxString song = VelorinEditorDocument::AskForSong();
    if (song.empty()) return nullptr;
    return Replace(open, path, flags, song);
}

wxDocument* EditorDocManager::Open(wxString path, long flags)
{
    if (path.empty() && !(flags & wxDOC_SILENT)) {
        std::vector<wxDocTemplate*> templates;
        for (auto node = GetTemplates().GetFirst(); node; node = node->GetNext()) {
            auto* documents = static_cast<wxDocTemplate*>(node->GetData());
            if (documents->IsVisible()) templates.push_back(documents);
        }
        if (!SelectDocumentPath(templates.data(), static_cast<int>(templates.size()), path, flags, false))
            return nullptr;
    }
    // A path relative to the working folder (the command line's) made whole, so that the
    // document's folder is known to its file questions (File > Open, the song's, the video's).
    if (!path.empty()) {
        wxFileName whole(path);
        whole.MakeAbsolute();
        path = whole.GetFullPath();
    }
    // No path, the open document's own, or a file of another kind: the framework's answer.
    if (path.empty() || FindDocumentByPath(path) || !FindTemplateForPath(path))
        return wxDocManager::CreateDocument(path, flags);
    // A file that will not open is refused before anything is asked, the open document kept;
    // as for New, the song is looked for, and asked for, while the open document is open.
    if (!VelorinEditorDocument::WillOpen(path)) return nullptr;
    VelorinEditorDocument* open = DocumentAlreadyOpen();
    if (open && !open->AskToSave()) return nullptr;
    const wxString song = VelorinEditorDocument::SongBesideOrAskedFor(path);
    if (song.empty()) return nullptr;
    return Replace(open, path, flags, song);
}

VelorinEditorDocument* EditorDocManager::DocumentAlreadyOpen()
{
    const wxList& documents = GetDocuments();
    return documents.IsEmpty() ? nullptr : wxDynamicCast(documents.GetFirst()->GetData(), VelorinEditorDocument);
}

wxDocument* EditorDocManager::Replace(VelorinEditorDocument* open, const wxString& path, long flags,
                                      const wxString& song)
{
    if (open) open->Modify(false);  // answered No: its changes go with it, unasked again
    m_chosenSong = song;
    wxDocument* created = wxDocManager::CreateDocument(path, flags);
    m_chosenSong.clear();
    return created;
}
