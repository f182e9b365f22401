#pragma once
// LyrabookExporter: writes the current chord document as a plain-text chord sheet (UTF-8)
// that the chord-sheet program opens like any sheet to print it.
//
// With verses: each verse's lyric line, with the names of the chords that fall within it
// placed above it in proportion to their time. Chords outside the verses (or all chords when
// there are none) are written as chord lines in time order. Stretches without a chord (id 0)
// are left out.

#include <wx/string.h>

class LyrabookExporter {
public:
    LyrabookExporter();
    virtual ~LyrabookExporter();

    // Writes the sheet into file (temporary file + rename). False when nothing was written.
    bool BuildPrintTempFile(const wxString& file);
};
