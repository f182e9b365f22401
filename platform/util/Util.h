#pragma once
// Util: the small static helpers every module of the system calls: where a module's files
// live, file existence, the parts of a file name, ASCII case, hand-off temporary files and the
// bit fields of a packed 64-bit id. Paths are UTF-8; folders end in '/'.

#include <cerrno>
#include <string>
#include <vector>

class Util {
public:
    Util() = delete;

    // The folder of a module, ending in '/'. Modules are named as on the system's original
    // platform and mapped to Linux names: "name.dll" -> "libname.so", "name.exe" -> "name",
    // lower case, blanks as hyphens ("Velorin Gui.dll" -> "libvelorin-gui.so"). A module that
    // is loaded in this process answers with its own folder; otherwise the folder all modules
    // are installed in (the folder of this library).
    static std::string GetModulePath(const std::string& moduleName);
    // The Linux file name of a module named as above.
    static std::string LinuxModuleName(const std::string& moduleName);

    // True exactly when a regular file (or a link to one) exists at the path.
    static bool FileExists(const std::string& path);
    // Opens a regular file (or a link to one) for reading and returns its descriptor, which the
    // caller closes; -1 with errno set when it cannot: open's own reasons (ENOENT, EACCES...),
    // or kNotARegularFile for a folder, a pipe, a socket or a device. Nothing can wait here or
    // later: a pipe is opened without waiting for a writer and refused before a byte is read
    // (a blocking open waits for a writer for ever, and reads of a pipe or a device may never end).
    static int OpenRegularFile(const std::string& path);
    static constexpr int kNotARegularFile = ENXIO;

    // The folder part of a path, ending in '/'; empty for a bare file name.
    static std::string ExtractPath(const std::string& path);
    // The text after the last dot of the file-name part, without the dot; empty when none.
    static std::string ExtractFilenameExtension(const std::string& path);
    // The file-name part without folder and without the text from its last dot on.
    static std::string ExtractFilenameWithoutExtension(const std::string& path);
    // The path with the file name's extension replaced by ext (given without dot), or ext
    // appended when the file name has none. Dots in folder names are left alone.
    static std::string SetFilenameExtension(const std::string& path, const std::string& ext);

    // ASCII case mapping; bytes of multi-byte UTF-8 characters are left as they are.
    static std::string UpperCase(std::string text);
    static std::string LowerCase(std::string text);

    // Creates a new, empty file "~VELORIN<unique>.TMP" in the temporary folder and returns its
    // path; the chord-sheet program recognises such names as print hand-off files. Empty on
    // failure.
    static std::string NextTempFileName();

    // Empties values, then reads up to count fields of bitsPerValue bits from firstBit upwards,
    // lowest field first, stopping before the first field whose bits are all set (the filler
    // of unused slots) or that does not fit in 64 bits.
    static void ReadIntegersFromBinaryId(long long id, unsigned firstBit, unsigned bitsPerValue,
                                         unsigned count, std::vector<int>& values);
};
