/*
 * Stores a left-hand keyboard position as five finger slots, an id and an optional tonic key, and
 * leaves every check and the id packing to the stateless KeyboardChordExpert singleton. Each
 * change to the keys builds the new key vector, asks IsValidPosition, and keeps the old state when
 * the answer is no, so a refused change leaves the position as it was. Only SetKeys and the keys
 * constructor recompute the id. The text getters turn each slot into a finger label, a sharp note
 * name or an interval above the tonic, with empty text for an unused slot.
 */
#include "chords/core/KeyboardChordPosition.h"

#include <cstdint>
#include <cstdlib>

#include "chords/core/NoteNames.h"

namespace harmokit {

// Starts with no slots at all, so InsertNote refuses until SetKeys has stored five valid ones.
KeyboardChordPosition::KeyboardChordPosition() : m_positionId(0), m_tonicKey(kUnused) {}

KeyboardChordPosition::KeyboardChordPosition(const std::string& name, long long positionId)
    : ChordPosition(name), m_positionId(positionId), m_tonicKey(kUnused)
{
    KeyboardChordExpert::Instance().GetPositionKeys(positionId, m_keys);
}

KeyboardChordPosition::KeyboardChordPosition(const std::string& name, const std::vector<int>& keys)
    : ChordPosition(name), m_positionId(0), m_tonicKey(kUnused), m_keys(kSlotCount, kUnused)
{
    const KeyboardChordExpert& expert = KeyboardChordExpert::Instance();
    if (expert.IsValidPosition(keys))
    {
        m_keys = keys;
        m_positionId = expert.GetPositionId(keys);
    }
}

KeyboardChordPosition::KeyboardChordPosition(const KeyboardChordPosition& other)
    : ChordPosition(other), m_positionId(other.m_positionId), m_tonicKey(other.m_tonicKey), m_keys(other.m_keys)
{
}

// The copy is allocated with new and carries the id, the tonic key and the keys.
KeyboardChordPosition* KeyboardChordPosition::Clone() const
{
    return new KeyboardChordPosition(*this);
}

bool KeyboardChordPosition::Equals(const ChordClass& other) const
{
    if (!ChordClass::Equals(other))
        return false;
    // Only the ids are compared here, so two positions whose different keys share an id count as
    // equal, and the keys and tonic key are not compared.
    const auto* position = dynamic_cast<const KeyboardChordPosition*>(&other);
    return position != nullptr && position->m_positionId == m_positionId;
}

void KeyboardChordPosition::operator=(const ChordClass& other)
{
    if (&other == this)
        return;
    ChordClass::operator=(other);
    // From any other kind of ChordClass only the base part is taken; the id, tonic key and keys
    // stay as they were.
    if (const auto* position = dynamic_cast<const KeyboardChordPosition*>(&other))
    {
        m_positionId = position->m_positionId;
        m_tonicKey = position->m_tonicKey;
        m_keys = position->m_keys;
    }
}

void KeyboardChordPosition::operator=(const KeyboardChordPosition& other)
{
    operator=(static_cast<const ChordClass&>(other));
}

long long KeyboardChordPosition::GetPositionId() const
{
    return m_positionId;
}

const std::vector<int>& KeyboardChordPosition::GetKeys() const
{
    return m_keys;
}

void KeyboardChordPosition::SetKeys(const std::vector<int>& keys)
{
    const KeyboardChordExpert& expert = KeyboardChordExpert::Instance();
    if (!expert.IsValidPosition(keys))
        return;
    m_keys = keys;
    m_positionId = expert.GetPositionId(keys);
}

int KeyboardChordPosition::GetTonicKey() const
{
    return m_tonicKey;
}

bool KeyboardChordPosition::HasTonicKey() const
{
    return m_tonicKey != kUnused;
}

bool KeyboardChordPosition::SetTonicKey(int key)
{
    if (!HasNote(key))
        return false;
    m_tonicKey = key;
    return true;
}

bool KeyboardChordPosition::InsertNote(int key, EKeyboardLeftFinger slot)
{
    // A position without exactly five slots, such as one built from an id, takes no note.
    if (slot < 0 || slot >= kSlotCount || m_keys.size() != static_cast<std::size_t>(kSlotCount))
        return false;
    const int oldKey = m_keys[slot];
    m_keys[slot] = key;
    // Example: keys {-1, 12, 7, 4, 0} with 10 put in slot 3 read 12, 7, 10, which no longer falls,
    // so slot 3 gets 4 back. Any key put in slot 0 passes, because the thumb is not checked.
    if (KeyboardChordExpert::Instance().IsValidPosition(m_keys))
        return true;
    m_keys[slot] = oldKey;
    return false;
}

bool KeyboardChordPosition::DeleteNote(int key)
{
    // Only the first slot holding the key is tried. The search stops there whether or not the
    // removal is kept, so a delete that would leave fewer than two non-thumb keys is undone.
    for (int& slotKey : m_keys)
    {
        if (slotKey != key)
            continue;
        slotKey = kUnused;
        if (KeyboardChordExpert::Instance().IsValidPosition(m_keys))
            return true;
        slotKey = key;
        return false;
    }
    return false;
}

bool KeyboardChordPosition::HasNote(int key) const
{
    for (int slotKey : m_keys)
        if (slotKey == key)
            return true;
    return false;
}

std::vector<std::string> KeyboardChordPosition::GetFingers() const
{
    std::vector<std::string> labels;
    for (std::size_t slot = 0; slot < m_keys.size(); ++slot)
        labels.push_back(m_keys[slot] == kUnused ? std::string() : std::to_string(slot + 1));
    return labels;
}

std::vector<std::string> KeyboardChordPosition::GetNotes() const
{
    std::vector<std::string> names;
    for (int key : m_keys)
        names.push_back(key == kUnused ? std::string() : ConvertToSharpStr(key % 12));
    return names;
}

std::vector<std::string> KeyboardChordPosition::GetIntervals() const
{
    std::vector<std::string> names;
    for (int key : m_keys)
    {
        std::string name;
        // Counted upwards from the tonic: a key below the tonic (the bass of a slash chord)
        // names the interval it forms above the root, so E in Am/C is a fifth, not a fourth.
        if (key != kUnused && HasTonicKey())
            name << static_cast<EInterval>(((key - m_tonicKey) % 12 + 12) % 12);
        names.push_back(name);
    }
    return names;
}

KeyboardChordExpert& KeyboardChordExpert::Instance()
{
    // The instance is built on the first call and lives until the program exits.
    static KeyboardChordExpert instance;
    return instance;
}

bool KeyboardChordExpert::IsValidPosition(const std::vector<int>& keys) const
{
    if (keys.size() != static_cast<std::size_t>(KeyboardChordPosition::kSlotCount))
        return false;
    // The thumb's slot is not examined: it may sit anywhere.
    int usedSlots = 0;
    // The starting 0 is never compared, because the first used slot is accepted without a test.
    int previousKey = 0;
    for (std::size_t slot = 1; slot < keys.size(); ++slot)
    {
        if (keys[slot] == KeyboardChordPosition::kUnused)
            continue;
        // Keys must strictly fall, so an equal key is refused too. Example: {20, 16, 12, -1, 5}
        // passes with three used slots, while {20, 16, 16, -1, -1} fails on the repeated 16.
        if (usedSlots > 0 && keys[slot] >= previousKey)
            return false;
        previousKey = keys[slot];
        ++usedSlots;
    }
    // Fewer than two used non-thumb slots, including all of them unused, is no position.
    return usedSlots >= 2;
}

long long KeyboardChordExpert::GetPositionId(const std::vector<int>& keys) const
{
    if (!IsValidPosition(keys))
        return 0;
    // Shifted as unsigned 32-bit: a key of 31 reaches the sign bit.
    std::uint32_t id = 0;
    for (std::size_t slot = 0; slot < keys.size(); ++slot)
    {
        const unsigned shift = static_cast<unsigned>(keys[slot]) % 32u;
        // Slot 0 adds nothing, since 0 shifted stays 0. Example: keys {x, 16, 12, 9, 5} give 1<<16
        // | 2<<12 | 3<<9 | 4<<5 = 65536 + 8192 + 1536 + 128 = 75392.
        id |= static_cast<std::uint32_t>(slot) << shift;
    }
    return static_cast<long long>(id);
}

void KeyboardChordExpert::GetPositionKeys(long long, std::vector<int>&) const {}

void KeyboardChordExpert::GetPositionFingers(long long, std::vector<EKeyboardLeftFinger>&) const {}

} // namespace harmokit
