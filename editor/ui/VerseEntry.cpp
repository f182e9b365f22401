/*
 * Builds a verse from the dialog's text, timestamped at the pixel's millisecond through MsAtPixel;
 * an empty text makes nothing.
 */
#include "editor/ui/VerseEntry.h"

#include "document/VerseQv7Element.h"
#include "editor/ui/PixelTime.h"

VerseQv7Element* VerseEntry::CreateElement(const wxString& text, std::int64_t positionPx, float pixelsPerMs) {
    if (text.empty()) return nullptr;
    auto* verse = new VerseQv7Element();
    verse->SetTimestamp(MsAtPixel(positionPx, pixelsPerMs));
    verse->SetText(text);
    return verse;
}
