/*
 * Holds one verse's signed millisecond time and its text, 0 and empty on construction. Both
 * setters move the tree revision so that derived layouts are rebuilt, and GetText returns a
 * reference valid while the element lives.
 */
#include "document/VerseQv7Element.h"

#include "document/Qv7ElementVisitor.h"

VerseQv7Element::VerseQv7Element() : m_timestamp(0) {}

VerseQv7Element::~VerseQv7Element() = default;

int VerseQv7Element::GetTimestamp() const { return m_timestamp; }

void VerseQv7Element::SetTimestamp(int milliseconds) {
    m_timestamp = milliseconds;
    NoteTreeChange();
}

const wxString& VerseQv7Element::GetText() const { return m_text; }

void VerseQv7Element::SetText(const wxString& text) {
    m_text = text;
    NoteTreeChange();
}

void VerseQv7Element::Accept(Qv7ElementVisitor& visitor) { visitor.Visit(*this); }
