#pragma once

// One way to play a chord on a fretted instrument of up to eight strings.
//
// String 0 is the first string (on a guitar in standard tuning the high E). Frets count
// from 0 (open string) to 29; fret 30 marks a string that is not played. Fingers are
// EFretLeftFinger values: 0-3 the fretting fingers (drawn "1" to "4"), 6 none.
//
// Position id (signed 64-bit), string i = 0-7:
//   bits 5i to 5i+4       fret of string i; 31 when the instrument has no string i
//   bits 40+3i to 42+3i   finger of string i; 7 when the instrument has no string i
// A six-string position therefore holds fret 31 and finger 7 in the fields of strings 6, 7,
// and decoding its id gives back exactly six frets and six fingers.

#include <string>
#include <vector>

#include "chords/core/ChordClass.h"
#include "chords/core/ChordTypes.h"

namespace harmokit {

class FretboardChordPosition : public ChordPosition
{
public:
    static constexpr int kNoTonicString = 8;
    static constexpr int kStringNotPlayed = 30;

    FretboardChordPosition();
    // Frets and fingers decoded from the id.
    FretboardChordPosition(const std::string& name, long long positionId);
    // The id packed from the lists.
    FretboardChordPosition(const std::string& name, const std::vector<int>& frets,
                           const std::vector<EFretLeftFinger>& fingers);
    FretboardChordPosition(const FretboardChordPosition& other);

    FretboardChordPosition* Clone() const override;
    // Same chord, and the other is a FretboardChordPosition with the same position id.
    bool Equals(const ChordClass& other) const override;
    void operator=(const ChordClass& other) override;
    void operator=(const FretboardChordPosition& other);
    long long GetPositionId() const override;

    std::vector<int>& GetFrets();
    const std::vector<int>& GetFrets() const;
    std::vector<EFretLeftFinger>& GetFingers();
    const std::vector<EFretLeftFinger>& GetFingers() const;
    // Neither setter nor the note editing below recomputes the position id.
    void SetFrets(const std::vector<int>& frets);
    void SetFingers(const std::vector<EFretLeftFinger>& fingers);

    int GetTonicString() const;                 // kNoTonicString when none
    int GetTonicFret() const;                   // kStringNotPlayed when no tonic string
    bool SetTonicNote(int fret, int string);
    bool InsertNote(int fret, int string, EFretLeftFinger finger);
    bool DeleteNote(int string);
    bool HasNote(int fret, int string) const;
    bool HasTonicNote() const;
    // Note number of each string (open-string note + fret), -1 for a string not played,
    // for as many strings as both lists have.
    std::vector<int> GetMidiFrequences(const std::vector<int>& openStringNotes) const;

private:
    bool IsStringIndex(int string) const;

    long long m_positionId;
    int m_tonicString;
    std::vector<int> m_frets;
    std::vector<EFretLeftFinger> m_fingers;
};

// Packs and checks fretboard positions (no state).
class FretboardChordExpert
{
public:
    static FretboardChordExpert& Instance();
    FretboardChordExpert(const FretboardChordExpert&) = delete;
    FretboardChordExpert& operator=(const FretboardChordExpert&) = delete;

    // 0 for more than eight strings; strings beyond the lists get the filler values.
    long long GetPositionId(const std::vector<int>& frets,
                            const std::vector<EFretLeftFinger>& fingers) const;
    // Same length, at most eight strings, frets 0-30, and no finger on a string not played.
    bool IsValidPosition(const std::vector<int>& frets,
                         const std::vector<EFretLeftFinger>& fingers) const;
    void GetPositionFrets(long long id, std::vector<int>& frets) const;
    void GetPositionFingers(long long id, std::vector<EFretLeftFinger>& fingers) const;

private:
    FretboardChordExpert() = default;
};

} // namespace harmokit
