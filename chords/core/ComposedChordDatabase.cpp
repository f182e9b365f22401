#include <cstdio>
#include <cstdint>
#include <string>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "chords/core/ChordDatabase.h"
#include "chords/core/ComposedChord.h"

namespace harmokit {

namespace {

void AppendLittleEndian(std::string& bytes, std::uint64_t value, int byteCount)
{
    for (int i = 0; i < byteCount; ++i)
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

// The positions of every ComposedChord entry, one record each.
bool BuildRecords(const std::vector<ChordClass*>& chords, std::string& bytes)
{
    for (const ChordClass* chord : chords)
    {
        const auto* composed = dynamic_cast<const ComposedChord*>(chord);
        if (composed == nullptr)
            continue;
        for (const ChordPosition* position : composed->GetChordPositions())
        {
            if (position == nullptr)
                continue;
            const std::string name = position->GetName();
            // A bar inside a name would end the name early when the file is read back.
            if (name.find('|') != std::string::npos)
                return false;
            bytes += name;
            bytes.push_back('|');
            AppendLittleEndian(bytes, position->GetChordId(), 4);
            bytes.push_back('|');
            AppendLittleEndian(bytes, static_cast<std::uint64_t>(position->GetPositionId()), 8);
            bytes.push_back(';');
        }
    }
    return true;
}

// Writes the bytes to a new file beside the path and renames it over the path, so that the
// old file stays whole when anything fails.
EErrorCode WriteFileAtomically(const std::string& path, const std::string& bytes)
{
    // What cannot be opened for writing is not replaced either: a folder, a device, a file
    // without write permission.
    struct stat status;
    if (stat(path.c_str(), &status) == 0 && (!S_ISREG(status.st_mode) || access(path.c_str(), W_OK) != 0))
        return EC_CANNOT_OPEN;
    std::string tempPath = path + ".XXXXXX";
    const int descriptor = mkstemp(&tempPath[0]);
    if (descriptor < 0)
        return EC_CANNOT_OPEN;
    fchmod(descriptor, 0644);
    std::FILE* file = fdopen(descriptor, "wb");
    if (file == nullptr)
    {
        close(descriptor);
        unlink(tempPath.c_str());
        return EC_CANNOT_OPEN;
    }
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    written = std::fflush(file) == 0 && written;
    written = std::fclose(file) == 0 && written;
    if (!written || std::rename(tempPath.c_str(), path.c_str()) != 0)
    {
        unlink(tempPath.c_str());
        return EC_EXCEPTION;
    }
    return EC_SUCCESS;
}

} // namespace

EErrorCode ComposedChordDatabase::SaveToFile(std::string path)
{
    try
    {
        std::string bytes = m_type + "|" + m_version + ";";
        if (!BuildRecords(m_chords, bytes))
            return EC_WRONG_SEPARATOR;
        return WriteFileAtomically(path, bytes);
    }
    catch (...)
    {
        return EC_EXCEPTION;
    }
}

} // namespace harmokit
