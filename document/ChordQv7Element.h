#pragma once
// ChordQv7Element: one chord of the song; its children are a TimestampQv7Element, an
// IdQv7Element and a NameQv7Element in any order, found by their class.

#include "document/CompositeQv7Element.h"

class TimestampQv7Element;
class IdQv7Element;
class NameQv7Element;

class ChordQv7Element : public CompositeQv7Element {
public:
    ChordQv7Element();
    ~ChordQv7Element() override;

    // The first child of that exact class, in child order; null when there is none.
    TimestampQv7Element* GetChordTimestamp() const;
    IdQv7Element* GetChordId() const;
    NameQv7Element* GetChordName() const;

    void Accept(Qv7ElementVisitor& visitor) override;
};
