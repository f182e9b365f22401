/*
 * GetVerses returns only exact VerseQv7Element children, sorted by their signed time. Other
 * elements in the block are left out, and the block's own child order stays as inserted.
 */
#include "document/LyricsQv7Element.h"

#include "document/ElementsOfClass.h"
#include "document/Qv7ElementVisitor.h"
#include "document/UtilEditor.h"
#include "document/VerseQv7Element.h"

LyricsQv7Element::LyricsQv7Element() = default;

LyricsQv7Element::~LyricsQv7Element() = default;

wxList LyricsQv7Element::GetVerses() const
{
    return SortedChildrenOfClass<VerseQv7Element>(*this, &UtilEditor::CompareVerses);
}

void LyricsQv7Element::Accept(Qv7ElementVisitor& visitor) { visitor.Visit(*this); }
