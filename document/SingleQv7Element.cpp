/*
 * Leaves ignore every child operation, so no parent is set and no revision moves. Lookups answer
 * null, 0 or -1.
 */
#include "document/SingleQv7Element.h"

void SingleQv7Element::Add(Qv7Element*) {}

void SingleQv7Element::Remove(Qv7Element*) {}

void SingleQv7Element::ReplaceElement(Qv7Element*, wxList*) {}

void SingleQv7Element::ReplaceElement(Qv7Element*, Qv7Element*) {}

void SingleQv7Element::InsertAtPosition(wxPoint, Qv7Element*) {}

Qv7Element* SingleQv7Element::GetChild(int) const { return nullptr; }

int SingleQv7Element::GetChildrenCount() const { return 0; }

int SingleQv7Element::GetChildIndex(Qv7Element*) const { return -1; }
