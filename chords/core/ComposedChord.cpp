/*
 * A chord (ChordClass) that owns a list of fretboard positions held as raw pointers. The
 * destructor deletes every listed position, and the copy constructor, Clone and assignment from
 * another ComposedChord give the copy its own positions through ChordPosition::Clone. Constructors
 * and SetChordPositions adopt the pointers they are handed, and Equals compares the base chord
 * first and then the positions pairwise in order.
 */
#include "chords/core/ComposedChord.h"

namespace harmokit {

ComposedChord::ComposedChord() = default;

ComposedChord::ComposedChord(unsigned id) : ChordClass(id) {}

ComposedChord::ComposedChord(const std::string& name) : ChordClass(name) {}

ComposedChord::ComposedChord(unsigned id, const std::vector<ChordPosition*>& positions)
    : ChordClass(id), m_positions(positions)
{
}

ComposedChord::ComposedChord(const std::string& name, const std::vector<ChordPosition*>& positions)
    : ChordClass(name), m_positions(positions)
{
}

ComposedChord::ComposedChord(const ComposedChord& other) : ChordClass(other)
{
    // The new list is still empty here, which ClonePositionsOf needs because it only appends.
    ClonePositionsOf(other);
}

ComposedChord::~ComposedChord()
{
    DeletePositions();
}

ComposedChord* ComposedChord::Clone() const
{
    return new ComposedChord(*this);
}

bool ComposedChord::Equals(const ChordClass& other) const
{
    if (!ChordClass::Equals(other))
        return false;
    const auto* composed = dynamic_cast<const ComposedChord*>(&other);
    if (composed == nullptr || composed->m_positions.size() != m_positions.size())
        return false;
    for (std::size_t i = 0; i < m_positions.size(); ++i)
    {
        const ChordPosition* mine = m_positions[i];
        const ChordPosition* theirs = composed->m_positions[i];
        // Any null entry makes the chords unequal, even where both sides hold null at the same
        // index.
        if (mine == nullptr || theirs == nullptr || *mine != *theirs)
            return false;
    }
    return true;
}

void ComposedChord::operator=(const ChordClass& other)
{
    // Without this check the positions would be deleted before being cloned from themselves.
    if (&other == this)
        return;
    ChordClass::operator=(other);
    // Assigning a plain ChordClass copies only the base part and keeps the current positions.
    if (const auto* composed = dynamic_cast<const ComposedChord*>(&other))
    {
        DeletePositions();
        ClonePositionsOf(*composed);
    }
}

void ComposedChord::operator=(const ComposedChord& other)
{
    operator=(static_cast<const ChordClass&>(other));
}

std::vector<ChordPosition*>& ComposedChord::GetChordPositions()
{
    return m_positions;
}

const std::vector<ChordPosition*>& ComposedChord::GetChordPositions() const
{
    return m_positions;
}

unsigned ComposedChord::GetChordPositionCount() const
{
    return static_cast<unsigned>(m_positions.size());
}

ChordPosition* ComposedChord::GetChordPosition(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_positions.size())
        return nullptr;
    return m_positions[index];
}

void ComposedChord::SetChordPositions(const std::vector<ChordPosition*>& positions)
{
    m_positions = positions;
}

bool ComposedChord::AddChordPosition(ChordPosition* position, int index)
{
    if (position == nullptr)
        return false;
    // Only -1 appends: with three positions, index 3 is refused and any index 0-2 inserts before
    // that entry.
    if (index == -1)
    {
        m_positions.push_back(position);
        return true;
    }
    if (index < 0 || static_cast<std::size_t>(index) >= m_positions.size())
        return false;
    m_positions.insert(m_positions.begin() + index, position);
    return true;
}

bool ComposedChord::RemoveChordPosition(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_positions.size())
        return false;
    // The position leaves the list without being deleted, so this chord no longer frees it.
    m_positions.erase(m_positions.begin() + index);
    return true;
}

void ComposedChord::DeletePositions()
{
    for (ChordPosition* position : m_positions)
        delete position;
    m_positions.clear();
}

void ComposedChord::ClonePositionsOf(const ComposedChord& other)
{
    m_positions.reserve(other.m_positions.size());
    // Null entries stay null in the copy, keeping the indices of both lists aligned.
    for (const ChordPosition* position : other.m_positions)
        m_positions.push_back(position == nullptr ? nullptr : position->Clone());
}

} // namespace harmokit
