#pragma once

// The fretboard chord database: ComposedChord entries whose positions are
// FretboardChordPosition objects, one entry per chord name, read from and written to the
// database file described in ChordDatabase.h. Entry ids are parsed from the names in the
// language in force while loading, so a file holds names of one language's convention.
//
// FretboardChordDatabaseOldVersion reads the older, fixed-record format of six-string
// positions (see FretboardChordDatabase.cpp); it writes the current format.

#include <fstream>
#include <string>

#include "chords/core/ChordDatabase.h"
#include "chords/core/ComposedChord.h"
#include "chords/core/FretboardChordPosition.h"

namespace harmokit {

class FretboardChordDatabase : public ComposedChordDatabase
{
public:
    static constexpr const char* kType = "FCCDB";
    static constexpr const char* kVersion = "1.0";

    FretboardChordDatabase();
    FretboardChordDatabase(const FretboardChordDatabase& other) = default;
    FretboardChordDatabase& operator=(const FretboardChordDatabase& other) = default;

    // 1 loaded; -3 no such file and -4 cannot open (both leave the database as it was);
    // -2 wrong header (empty database); -1 a wrong separator (the positions before it stay);
    // 0 reading failed. A partial record at the end of the file is dropped.
    EErrorCode LoadFromFile(std::string path) override;

    // Appends the position to the entry of the same name, or to a new entry of that name.
    // The database owns the position in every case (it is deleted when it cannot be kept).
    void AddChordPosition(FretboardChordPosition* position);

protected:
    // Opens a database file for reading: 1, or -3 when there is no such file, -4 when it
    // cannot be opened.
    static EErrorCode OpenForReading(const std::string& path, std::ifstream& stream);
};

namespace db_old {

// One record of the older format as stored.
struct DatabaseChordData
{
    unsigned char unused[2];
    unsigned char nameLength; // 0-29
    char name[30];
    unsigned char mask;
    unsigned char frets[3];   // six 4-bit values, low half first
    unsigned char fingers[3]; // six 3-bit values, two per byte, low bits first
};

// One older record unpacked; index 0 is value 0 of each field.
struct ChordData
{
    int frets[6];
    int marks[6];
    int fingers[6];
};

} // namespace db_old

class FretboardChordDatabaseOldVersion : public FretboardChordDatabase
{
public:
    static constexpr unsigned kMaxNameLength = 29;

    FretboardChordDatabaseOldVersion() = default;

    // -3 / -4 as the current reader; -1 for a name longer than 29 bytes (earlier records
    // stay); 1 at the end of the file. Power chords written "X(5)" are skipped.
    EErrorCode LoadFromFile(std::string path) override;

protected:
    db_old::ChordData DatabaseChordDataToChordData(const db_old::DatabaseChordData& record) const;
};

} // namespace harmokit
