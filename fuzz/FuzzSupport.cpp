/*
 * Gives the fuzz targets a per-process scratch folder, writes inputs into it as files, locates the
 * data folder, reports findings by aborting and splits off a form byte. The folder is made on the
 * first ScratchFolder call, which also registers its removal at exit.
 */
#include "fuzz/FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fuzz {

namespace {

void RemoveScratchFolder()
{
    // Errors are ignored so that cleanup at exit never ends the run with a failure of its own.
    std::error_code ignored;
    std::filesystem::remove_all(ScratchFolder(), ignored);
}

} // namespace

const std::string& ScratchFolder()
{
    // Never destroyed: the exit handler that removes the folder runs after static destructors.
    static const std::string& folder = *new std::string([] {
        // mkdtemp replaces the trailing XXXXXX in place, so pattern then holds the made folder's
        // path.
        std::string pattern = (std::filesystem::temp_directory_path() / "velorin-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            Fail("cannot make a scratch folder");
        // The removal is registered only once the folder exists.
        std::atexit(RemoveScratchFolder);
        return pattern + "/";
    }());
    return folder;
}

std::string WriteScratchFile(const std::string& name, const std::uint8_t* data, std::size_t size)
{
    const std::string path = ScratchFolder() + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // A failed open also leaves the stream bad, so this check covers it too.
    if (!out)
        Fail("cannot write " + path);
    return path;
}

std::string WriteScratchFile(const std::string& name, const std::string& bytes)
{
    return WriteScratchFile(name, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

std::string DataFolder()
{
    // A variable that is set but empty counts as unset.
    if (const char* folder = std::getenv("VELORIN_FUZZ_DATA"); folder && *folder)
        return std::string(folder) + "/";
    return VELORIN_BIN_DIR "/";
}

void Fail(const std::string& what)
{
    std::fprintf(stderr, "fuzz finding: %s\n", what.c_str());
    // Aborting makes the fuzzer record the input as a crash.
    std::abort();
}

Chosen ChooseForm(const std::uint8_t* data, std::size_t size, unsigned forms)
{
    if (size == 0)
        return Chosen{0, data, 0};
    // With forms 3 and a first byte of 7, the form is 7 % 3 = 1 and the rest starts at data + 1.
    return Chosen{data[0] % forms, data + 1, size - 1};
}

} // namespace fuzz
