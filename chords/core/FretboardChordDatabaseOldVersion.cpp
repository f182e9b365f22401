#include <fstream>

#include "chords/core/DatabaseByteReader.h"
#include "chords/core/FretboardChordDatabase.h"

// The older format: records of fixed fields, to the end of the file:
//   2 bytes unused | 1 byte name length L (0-29) | L bytes name | 1 byte mask |
//   3 bytes frets (six 4-bit values, low half first) |
//   3 bytes fingers (six 3-bit values, bits 0-2 then 3-5 of each byte)
// Value v of a field belongs to string 5 - v. A raw finger of 6 marks a string that is not
// played; raw fingers 1-4 are the fretting fingers.

namespace harmokit {

namespace {

constexpr int kOldStringCount = 6;
constexpr int kRawNotPlayed = 6;
// The mark of each mask bit that is set, bit 0 first.
constexpr int kMarkOfMaskBit[kOldStringCount] = {5, 1, 2, 3, 4, 0};

// Power chords ("C(5)", "Bb(5)") were stored with a suffix the engine does not read.
bool IsPowerChordName(const std::string& name)
{
    return (name.size() > 1 && name.compare(1, 3, "(5)") == 0) ||
           (name.size() > 2 && name.compare(2, 3, "(5)") == 0);
}

} // namespace

db_old::ChordData FretboardChordDatabaseOldVersion::DatabaseChordDataToChordData(
    const db_old::DatabaseChordData& record) const
{
    db_old::ChordData data{};
    for (int value = 0; value < kOldStringCount; ++value)
    {
        const unsigned char fretByte = record.frets[value / 2];
        const unsigned char fingerByte = record.fingers[value / 2];
        const bool high = value % 2 == 1;
        data.frets[value] = high ? (fretByte >> 4) & 0x0F : fretByte & 0x0F;
        data.fingers[value] = high ? (fingerByte >> 3) & 0x07 : fingerByte & 0x07;
        data.marks[value] = (record.mask & (1u << value)) != 0 ? kMarkOfMaskBit[value] : 0;
    }
    return data;
}

EErrorCode FretboardChordDatabaseOldVersion::LoadFromFile(std::string path)
{
    std::ifstream stream;
    const EErrorCode opened = OpenForReading(path, stream);
    if (opened != EC_SUCCESS)
        return opened;
    try
    {
        Clear();
        DatabaseByteReader reader(stream);
        for (;;)
        {
            db_old::DatabaseChordData record{};
            if (!reader.ReadBytes(record.unused, sizeof record.unused) || !reader.ReadByte(record.nameLength))
                return EC_SUCCESS;
            // Checked before anything is copied into the fixed name field.
            if (record.nameLength > kMaxNameLength)
                return EC_WRONG_SEPARATOR;
            if (!reader.ReadBytes(reinterpret_cast<unsigned char*>(record.name), record.nameLength) ||
                !reader.ReadByte(record.mask) || !reader.ReadBytes(record.frets, sizeof record.frets) ||
                !reader.ReadBytes(record.fingers, sizeof record.fingers))
                return EC_SUCCESS; // a partial record at the end is dropped
            const std::string name(record.name, record.nameLength);
            if (IsPowerChordName(name))
                continue;

            const db_old::ChordData data = DatabaseChordDataToChordData(record);
            std::vector<int> frets(kOldStringCount);
            std::vector<EFretLeftFinger> fingers(kOldStringCount);
            for (int string = 0; string < kOldStringCount; ++string)
            {
                const int value = kOldStringCount - 1 - string;
                const int rawFinger = data.fingers[value];
                frets[string] = rawFinger == kRawNotPlayed ? FretboardChordPosition::kStringNotPlayed
                                                           : data.frets[value];
                fingers[string] = rawFinger >= 1 && rawFinger <= 4 ? static_cast<EFretLeftFinger>(rawFinger - 1)
                                                                   : FRET_FINGER_NONE;
            }
            AddChordPosition(new FretboardChordPosition(name, frets, fingers));
        }
    }
    catch (...)
    {
        return EC_EXCEPTION;
    }
}

} // namespace harmokit
