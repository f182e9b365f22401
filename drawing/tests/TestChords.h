#pragma once

// Chords and a small fretboard chord database made in code for the instrument tests.

#include "chords/core/ChordClass.h"
#include "chords/core/FretboardChordDatabase.h"
#include "chords/core/FretboardChordPosition.h"

#include <memory>
#include <string>
#include <vector>

inline harmokit::FretboardChordPosition* MakeFretboardPosition(const std::string& name, std::vector<int> frets,
                                                               std::vector<int> fingers)
{
    std::vector<harmokit::EFretLeftFinger> typed;
    for (int finger : fingers)
        typed.push_back(static_cast<harmokit::EFretLeftFinger>(finger));
    return new harmokit::FretboardChordPosition(name, frets, typed);
}

// C major (x32010 read from the sixth string), G major and A minor, first string first.
inline std::unique_ptr<harmokit::FretboardChordDatabase> MakeTestDatabase()
{
    auto database = std::make_unique<harmokit::FretboardChordDatabase>();
    database->AddChordPosition(MakeFretboardPosition("C", {0, 1, 0, 2, 3, 30}, {6, 0, 6, 1, 2, 6}));
    database->AddChordPosition(MakeFretboardPosition("G", {3, 0, 0, 0, 2, 3}, {2, 6, 6, 6, 0, 1}));
    database->AddChordPosition(MakeFretboardPosition("Am", {0, 1, 2, 2, 0, 30}, {6, 0, 2, 1, 6, 6}));
    database->AddChordPosition(MakeFretboardPosition("F", {1, 1, 2, 3, 3, 1}, {0, 0, 1, 3, 2, 0}));
    return database;
}
