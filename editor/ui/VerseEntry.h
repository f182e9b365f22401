#pragma once
// What the verse dialog makes of its text: a verse at the time of the double-clicked pixel.

#include <cstdint>

#include <wx/string.h>

class VerseQv7Element;

class VerseEntry {
public:
    // The longest verse the dialog lets the user type, in characters.
    static constexpr int MaxLength = 35;
    // A new verse with the text at the pixel's time; null for an empty text. The caller owns it.
    static VerseQv7Element* CreateElement(const wxString& text, std::int64_t positionPx, float pixelsPerMs);
};
