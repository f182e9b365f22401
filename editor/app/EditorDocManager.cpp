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
