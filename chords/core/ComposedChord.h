#pragma once

// A chord together with the ways to play it. The chord owns its positions: copies and
// clones get clones of them, and the destructor deletes them.

#include <string>
#include <vector>

#include "chords/core/ChordClass.h"

namespace harmokit {

class ComposedChord : public ChordClass
{
public:
    ComposedChord();
    explicit ComposedChord(unsigned id);
    explicit ComposedChord(const std::string& name);
    // These take over the positions of the list.
    ComposedChord(unsigned id, const std::vector<ChordPosition*>& positions);
    ComposedChord(const std::string& name, const std::vector<ChordPosition*>& positions);
    ComposedChord(const ComposedChord& other);
    ~ComposedChord() override;

    ComposedChord* Clone() const override;
    // Same chord, and the other is a ComposedChord with equal positions in the same order.
    bool Equals(const ChordClass& other) const override;
    // The positions are replaced by clones of the other's when it is a ComposedChord.
    void operator=(const ChordClass& other) override;
    void operator=(const ComposedChord& other);

    std::vector<ChordPosition*>& GetChordPositions();
    const std::vector<ChordPosition*>& GetChordPositions() const;
    unsigned GetChordPositionCount() const;
    // Null when the index is out of range.
    ChordPosition* GetChordPosition(int index) const;

    // The chord owns the positions of the new list. Those of the old list are let go, not
    // deleted: the caller that handed them over keeps them.
    void SetChordPositions(const std::vector<ChordPosition*>& positions);
    // Index -1 appends; 0 to count - 1 inserts before that position. False (and the caller
    // keeps the position) for a null position or any other index.
    bool AddChordPosition(ChordPosition* position, int index = -1);
    // The position leaves the list without being deleted: the caller takes it over.
    bool RemoveChordPosition(int index);

private:
    void DeletePositions();
    void ClonePositionsOf(const ComposedChord& other);

    std::vector<ChordPosition*> m_positions; // owned
};

} // namespace harmokit
