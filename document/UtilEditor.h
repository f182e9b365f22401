#pragma once
// UtilEditor: sort comparisons for element pointer arrays and a time text.

#include <wx/string.h>

class UtilEditor {
public:
    UtilEditor() = delete;

    // qsort comparisons: each argument points to an array slot holding a ChordQv7Element*
    // (respectively a VerseQv7Element*). Times compare as signed 32-bit values: -1 earlier,
    // 1 later, 0 equal. A chord without a timestamp leaf counts as time 0.
    static int CompareChords(const void* a, const void* b);
    static int CompareVerses(const void* a, const void* b);

    // "m:M:SS.h": minutes within the hour, total minutes (two digits at least), seconds (two
    // digits), hundredths without a leading zero; 65430 -> "1:01:05.43". A negative time is
    // written as "-" followed by the text of its magnitude.
    static wxString TimeToString(int milliseconds);
};
