#pragma once
// The editing commands' host in the editor program: the chord and verse dialogs shown modally
// over the main frame, the chord dialog offering the frame's list of chord database names.

#include <wx/arrstr.h>

#include "editor/core/EditingHost.h"

class wxWindow;

class DialogEditingHost : public EditingHost {
public:
    // parent: the main frame; chordNames: the names the chord dialog offers (copied).
    DialogEditingHost(wxWindow* parent, const wxArrayString& chordNames);

    int ShowChordDialog(const wxString& name, std::int64_t positionPx, ChordQv7Element*& chord) override;
    int ShowVerseDialog(const wxString& text, std::int64_t positionPx, VerseQv7Element*& verse) override;

private:
    wxWindow* m_parent;
    wxArrayString m_chordNames;
};
