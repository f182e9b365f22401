#pragma once
// LyricsQv7Element: the block that holds the verses of the song.

#include "document/CompositeQv7Element.h"

class LyricsQv7Element : public CompositeQv7Element {
public:
    LyricsQv7Element();
    ~LyricsQv7Element() override;

    // A new list of the VerseQv7Element children sorted by time (UtilEditor::CompareVerses;
    // equal times in no defined order). The list belongs to the caller, the verses to the tree.
    wxList GetVerses() const;

    void Accept(Qv7ElementVisitor& visitor) override;
};
