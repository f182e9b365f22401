/*
 * Finds a chord's three leaves through FirstChildOfClass, which matches the exact run-time class
 * only. A leaf of a derived class is therefore not found, and when two leaves of one class are
 * present these getters return only the earlier one. Accept dispatches to the chord overload and
 * does not visit the leaves.
 */
#include "document/ChordQv7Element.h"

#include "document/ElementsOfClass.h"
#include "document/IdQv7Element.h"
#include "document/NameQv7Element.h"
#include "document/Qv7ElementVisitor.h"
#include "document/TimestampQv7Element.h"

ChordQv7Element::ChordQv7Element() = default;

ChordQv7Element::~ChordQv7Element() = default;

TimestampQv7Element* ChordQv7Element::GetChordTimestamp() const
{
    return FirstChildOfClass<TimestampQv7Element>(*this);
}

IdQv7Element* ChordQv7Element::GetChordId() const { return FirstChildOfClass<IdQv7Element>(*this); }

NameQv7Element* ChordQv7Element::GetChordName() const
{
    return FirstChildOfClass<NameQv7Element>(*this);
}

void ChordQv7Element::Accept(Qv7ElementVisitor& visitor) { visitor.Visit(*this); }
