/*
 * Loads the current binary fretboard chord format into ComposedChord entries, one per chord name.
 * LoadFromFile opens the file, clears the database, checks the "type|version;" header, then reads
 * records of a name, a 4-byte chord id and an 8-byte position id, each closed by its separator,
 * until the file runs out. Each record becomes a FretboardChordPosition built from its position id
 * and goes through AddChordPosition, which files it under the entry of the same name or starts a
 * new one.
 */
#include "chords/core/FretboardChordDatabase.h"

#include <cstdint>
#include <fstream>

#include "chords/core/DatabaseByteReader.h"
#include "platform/util/Util.h"

namespace harmokit {

FretboardChordDatabase::FretboardChordDatabase()
{
    m_type = kType;
    m_version = kVersion;
}

EErrorCode FretboardChordDatabase::OpenForReading(const std::string& path, std::ifstream& stream)
{
    if (!Util::FileExists(path))
        return EC_FILE_NOT_FOUND;
    stream.open(path, std::ios::binary);
    return stream.is_open() ? EC_SUCCESS : EC_CANNOT_OPEN;
}

EErrorCode FretboardChordDatabase::LoadFromFile(std::string path)
{
    std::ifstream stream;
    const EErrorCode opened = OpenForReading(path, stream);
    // The file is opened before Clear, so a missing or unopenable file leaves the loaded chords
    // untouched.
    if (opened != EC_SUCCESS)
        return opened;
    try
    {
        Clear();
        DatabaseByteReader reader(stream);
        std::string type;
        std::string version;
        reader.ReadUntil('|', type);
        reader.ReadUntil(';', version);
        if (type != m_type || version != kVersion)
            return EC_WRONG_HEADER;

        for (;;)
        {
            std::string name;
            if (!reader.ReadUntil('|', name))
                return EC_SUCCESS; // end of file, or a partial record that is dropped
            std::uint64_t chordId = 0; // derived again from the name
            std::uint64_t positionId = 0;
            unsigned char separator = 0;
            if (!reader.ReadLittleEndian(4, chordId) || !reader.ReadByte(separator))
                return EC_SUCCESS;
            if (separator != '|')
                return EC_WRONG_SEPARATOR;
            if (!reader.ReadLittleEndian(8, positionId) || !reader.ReadByte(separator))
                return EC_SUCCESS;
            if (separator != ';')
                return EC_WRONG_SEPARATOR;
            // Frets and fingers come from the position id alone; the chord id read above is not
            // passed on.
            AddChordPosition(new FretboardChordPosition(name, static_cast<long long>(positionId)));
        }
    }
    catch (...)
    {
        return EC_EXCEPTION;
    }
}

void FretboardChordDatabase::AddChordPosition(FretboardChordPosition* position)
{
    if (position == nullptr)
        return;
    const std::string name = position->GetName();
    // Records of one name are merged: a name seen before adds to its entry instead of creating a
    // second entry.
    const int index = IndexOfName(name);
    if (index < 0)
    {
        auto* chord = new ComposedChord(name);
        chord->AddChordPosition(position);
        AddChord(chord);
        return;
    }
    auto* chord = dynamic_cast<ComposedChord*>(m_chords[index]);
    if (chord == nullptr || !chord->AddChordPosition(position))
        delete position; // an entry of another kind cannot hold it
}

} // namespace harmokit
