#pragma once

// Chords kept by id and by name. The database owns its entries; copies get clones of them.
// Beside each entry it keeps the entry's id and name as they were when the entry was added
// (or the database sorted), and looks entries up in those lists. Id 0 means "no chord" and
// never finds an entry.
//
// ComposedChordDatabase holds ComposedChord entries and writes the database file:
//   header  type "|" version ";"                    ("FCCDB|1.0;" for fretboard databases)
//   record  name "|" chordId(4) "|" positionId(8) ";"  one per position, ids little-endian
// Names must not hold "|". The file is written to a temporary file first and then renamed,
// so a failed save never leaves a half-written database behind.

#include <string>
#include <vector>

#include "chords/core/ChordClass.h"
#include "chords/core/ErrorCode.h"

namespace harmokit {

class ChordDatabase
{
public:
    ChordDatabase();
    ChordDatabase(const ChordDatabase& other);
    ChordDatabase& operator=(const ChordDatabase& other);
    virtual ~ChordDatabase();

    virtual EErrorCode LoadFromFile(std::string path) = 0;
    virtual EErrorCode SaveToFile(std::string path) = 0;

    std::vector<ChordClass*>& GetChords();
    const std::vector<ChordClass*>& GetChords() const;
    std::vector<std::string>& GetChordNames();
    unsigned GetChordCount() const;
    ChordClass* GetChordByIndex(unsigned index) const;        // null when out of range
    ChordClass* GetChordById(unsigned id) const;              // first entry with the id
    ChordClass* GetChordByIdenticalName(const std::string& name) const;
    // The entry with this exact name; otherwise the entry of the name's canonical spelling
    // (by id); otherwise the entry with the name's id; otherwise null.
    ChordClass* GetChordByName(const std::string& name) const;

    // The database owns the chord after a successful add; false for null.
    bool AddChord(ChordClass* chord);
    // Inserts at the index, or appends when the index lies beyond the end.
    bool AddChord(ChordClass* chord, unsigned index);
    bool RemoveChordByIndex(unsigned index); // deletes the entry
    bool RemoveChordByName(const std::string& name);
    bool RemoveChordById(unsigned id);
    void Clear();
    // Name order (ChordClass::operator<); the id and name lists follow the entries.
    void Sort();

    const std::string& GetType() const;
    const std::string& GetVersion() const;

protected:
    int IndexOfId(unsigned id) const;
    int IndexOfName(const std::string& name) const;

    std::vector<ChordClass*> m_chords; // owned
    std::vector<unsigned> m_ids;
    std::vector<std::string> m_names;
    std::string m_type;
    std::string m_version;

private:
    void CopyEntriesOf(const ChordDatabase& other);
};

class ComposedChordDatabase : public ChordDatabase
{
public:
    ComposedChordDatabase() = default;
    ComposedChordDatabase(const ComposedChordDatabase& other) = default;
    ComposedChordDatabase& operator=(const ComposedChordDatabase& other) = default;

    EErrorCode LoadFromFile(std::string path) override = 0;
    // 1 when written; -1 (nothing written) when a name holds "|"; -4 when the file cannot be
    // created or is no writable file (a folder, say); 0 when writing failed (the old file, if
    // any, is kept).
    EErrorCode SaveToFile(std::string path) override;
};

} // namespace harmokit
