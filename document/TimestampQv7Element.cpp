/*
 * Holds a chord's start as an unsigned millisecond count, 0 on construction. SetTimestamp moves
 * the tree revision, while sorting and GetMaxTimestamp read the value back as a signed int.
 */
#include "document/TimestampQv7Element.h"

#include "document/Qv7ElementVisitor.h"

TimestampQv7Element::TimestampQv7Element() : m_timestamp(0) {}

TimestampQv7Element::~TimestampQv7Element() = default;

unsigned int TimestampQv7Element::GetTimestamp() const { return m_timestamp; }

void TimestampQv7Element::SetTimestamp(unsigned int milliseconds) {
    m_timestamp = milliseconds;
    NoteTreeChange();
}

void TimestampQv7Element::Accept(Qv7ElementVisitor& visitor) { visitor.Visit(*this); }
