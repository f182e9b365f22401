/*
 * Holds a chord name. SetName moves the tree revision so that measured labels are rebuilt, and
 * GetName hands out a reference that stays valid while the element lives.
 */
#include "document/NameQv7Element.h"

#include "document/Qv7ElementVisitor.h"

NameQv7Element::NameQv7Element() = default;

NameQv7Element::~NameQv7Element() = default;

const wxString& NameQv7Element::GetName() const { return m_name; }

void NameQv7Element::SetName(const wxString& name) {
    m_name = name;
    NoteTreeChange();
}

void NameQv7Element::Accept(Qv7ElementVisitor& visitor) { visitor.Visit(*this); }
