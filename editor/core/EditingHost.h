#pragma once
// EditingHost: what the editing commands need from the editor's windows, which this library does
// not hold: the open document (for its modified flag) and the two modal editing dialogs. The
// editor program installs its host at start-up; tests install fakes. Without an installed host
// the commands find the document manager's current document and no dialog ever confirms.

#include <cstdint>

#include <wx/string.h>

class wxDocument;
class ChordQv7Element;
class VerseQv7Element;

class EditingHost {
public:
    virtual ~EditingHost();

    // The document the commands edit; null when none is open. By default the document
    // manager's current document.
    virtual wxDocument* GetDocument();

    // Shows the chord dialog modally with the chord's current name (empty for a new chord) and
    // the timeline pixel of the double-click. Returns the dialog's end code (wxID_OK when
    // confirmed); chord receives the chord the dialog made, owned by the caller, or null.
    virtual int ShowChordDialog(const wxString& name, std::int64_t positionPx, ChordQv7Element*& chord);
    // The same for the verse dialog with the verse's current text.
    virtual int ShowVerseDialog(const wxString& text, std::int64_t positionPx, VerseQv7Element*& verse);

    // The installed host; a default one when none is installed.
    static EditingHost* Get();
    // Installs a host (not owned; null for the default) and returns the one installed before.
    static EditingHost* Install(EditingHost* host);
};
