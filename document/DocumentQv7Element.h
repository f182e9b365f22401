#pragma once
// DocumentQv7Element: the root of the one chord document of the process. Below it: chord
// entries and at most one lyrics block, in insertion order. Version "0.0" until set; stored
// documents carry "2.0".

#include <wx/string.h>

#include "document/CompositeQv7Element.h"

class LyricsQv7Element;

class DocumentQv7Element : public CompositeQv7Element {
public:
    // The root, created on the first call and never destroyed.
    static DocumentQv7Element* GetInstance();

    ~DocumentQv7Element() override;

    wxString GetVersion() const;
    void SetVersion(const wxString& version);

    // The first lyrics block; when there is none, a new empty one is appended and returned.
    LyricsQv7Element* GetLyrics();

    // A new list of the ChordQv7Element children sorted by time (UtilEditor::CompareChords;
    // times compared as signed 32-bit values, equal times in no defined order). The list
    // belongs to the caller, the chords to the tree.
    wxList GetChords() const;

    // The latest time of any chord or verse, compared as signed 32-bit values; 0 for an empty
    // document or one whose times are all negative. A chord without a timestamp counts as 0.
    int GetMaxTimestamp() const;

    void Accept(Qv7ElementVisitor& visitor) override;

private:
    DocumentQv7Element();

    static DocumentQv7Element* m_spInstance;
    wxString m_version;
};
