/*
 * Supplies the default editing host, which falls back to the document manager's current document
 * and cancels both dialogs. It also holds one global slot through which an installed host replaces
 * the default.
 */
#include "editor/core/EditingHost.h"

#include <wx/defs.h>
#include <wx/docview.h>

namespace {

EditingHost* g_installedHost = nullptr;

} // namespace

EditingHost::~EditingHost() = default;

wxDocument* EditingHost::GetDocument() {
    wxDocManager* manager = wxDocManager::GetDocumentManager();
    return manager != nullptr ? manager->GetCurrentDocument() : nullptr;
}

int EditingHost::ShowChordDialog(const wxString&, std::int64_t, ChordQv7Element*& chord) {
    // The out parameter is cleared so that a caller reading it after wxID_CANCEL never uses a
    // stale pointer.
    chord = nullptr;
    return wxID_CANCEL;
}

int EditingHost::ShowVerseDialog(const wxString&, std::int64_t, VerseQv7Element*& verse) {
    verse = nullptr;
    return wxID_CANCEL;
}

EditingHost* EditingHost::Get() {
    static EditingHost defaultHost;
    return g_installedHost != nullptr ? g_installedHost : &defaultHost;
}

EditingHost* EditingHost::Install(EditingHost* host) {
    EditingHost* previous = g_installedHost;
    g_installedHost = host;
    return previous;
}
