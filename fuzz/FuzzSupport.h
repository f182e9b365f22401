#pragma once
// What the fuzz targets share. Each target (targets/*.cpp) defines LLVMFuzzerTestOneInput and
// hands the bytes to one reader of outside input; most readers take a path, so the bytes are
// written to a file in a folder of the process's own first.

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// A folder of this process, made on first use and removed when the process ends.
const std::string& ScratchFolder();

// Writes the bytes to ScratchFolder() + name, replacing what was there, and returns the path.
std::string WriteScratchFile(const std::string& name, const std::uint8_t* data, std::size_t size);
std::string WriteScratchFile(const std::string& name, const std::string& bytes);

// The folder of the shipped data files the targets need beside the input (chord databases,
// pictures): $VELORIN_FUZZ_DATA, else the build's own bin folder.
std::string DataFolder();

// Ends the process with a message: a finding that no sanitizer sees (an input that swells).
[[noreturn]] void Fail(const std::string& what);

// Splits an input into the first byte, which a target uses to choose among its forms, and the
// rest; an empty input has form 0.
struct Chosen {
    unsigned form;
    const std::uint8_t* data;
    std::size_t size;
};
Chosen ChooseForm(const std::uint8_t* data, std::size_t size, unsigned forms);

} // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
