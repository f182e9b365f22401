#pragma once

// One way to play a chord on a two-octave keyboard with the left hand.
//
// Keys are numbered 0-24 from the lowest C. The five slots are the fingers
// (EKeyboardLeftFinger): slot 0 the thumb (label "1") to slot 4 the little finger (label "5");
// each holds the key that finger plays, or -1 when the finger is unused. A valid position
// has its keys falling from slot 1 to slot 4 (the thumb plays highest, the little finger
// lowest).
//
// Position id: the OR over the slots of (slot number << (key mod 32)), as an unsigned 32-bit
// value; different key sets may share an id, and the thumb adds nothing.

#include <string>
#include <vector>

#include "chords/core/ChordClass.h"
#include "chords/core/ChordTypes.h"

namespace harmokit {

class KeyboardChordPosition : public ChordPosition
{
public:
    static constexpr int kSlotCount = 5;
    static constexpr int kUnused = -1;

    KeyboardChordPosition();
    // No slots: the id cannot be decoded.
    KeyboardChordPosition(const std::string& name, long long positionId);
    // Five unused slots and id 0 when the keys are no valid position.
    KeyboardChordPosition(const std::string& name, const std::vector<int>& keys);
    KeyboardChordPosition(const KeyboardChordPosition& other);

    KeyboardChordPosition* Clone() const override;
    bool Equals(const ChordClass& other) const override;
    void operator=(const ChordClass& other) override;
    void operator=(const KeyboardChordPosition& other);
    long long GetPositionId() const override;

    const std::vector<int>& GetKeys() const;
    // Only a valid position is taken; the id is then recomputed.
    void SetKeys(const std::vector<int>& keys);

    int GetTonicKey() const; // -1 when none
    bool HasTonicKey() const;
    // Only a key that some slot plays can be the tonic.
    bool SetTonicKey(int key);
    // Neither changes the position id; both refuse a change that leaves no valid position.
    bool InsertNote(int key, EKeyboardLeftFinger slot);
    bool DeleteNote(int key);
    bool HasNote(int key) const;

    // One text per slot, empty for an unused slot: the finger label "1"-"5", the sharp note
    // name, and the interval name above the tonic key (empty without a tonic key).
    std::vector<std::string> GetFingers() const;
    std::vector<std::string> GetNotes() const;
    std::vector<std::string> GetIntervals() const;

private:
    long long m_positionId;
    int m_tonicKey;
    std::vector<int> m_keys;
};

// Packs and checks keyboard positions (no state).
class KeyboardChordExpert
{
public:
    static KeyboardChordExpert& Instance();
    KeyboardChordExpert(const KeyboardChordExpert&) = delete;
    KeyboardChordExpert& operator=(const KeyboardChordExpert&) = delete;

    bool IsValidPosition(const std::vector<int>& keys) const;
    long long GetPositionId(const std::vector<int>& keys) const; // 0 when not valid
    // The id cannot be decoded (several key sets share one): these fill nothing.
    void GetPositionKeys(long long id, std::vector<int>& keys) const;
    void GetPositionFingers(long long id, std::vector<EKeyboardLeftFinger>& fingers) const;

private:
    KeyboardChordExpert() = default;
};

} // namespace harmokit
