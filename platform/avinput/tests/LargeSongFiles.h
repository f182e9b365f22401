#pragma once
// For tests of what song readers read of large files, made in code: sparse files, MP3 frames,
// and the bytes the process has read.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace avinput::testing {

// The bytes this process has read from files so far, as the kernel counts them ("rchar" of
// /proc/self/io). A count, not a time: the same on any machine. Empty where the kernel keeps
// no such count (built without task I/O accounting, or /proc hidden from a sandbox).
inline std::optional<std::uint64_t> CountOfBytesRead()
{
    std::ifstream io("/proc/self/io");
    std::string name;
    std::uint64_t value = 0;
    while (io >> name >> value)
        if (name == "rchar:") return value;
    return std::nullopt;
}

// Why a test of what a reader reads is skipped where the count is missing: without it, every
// comparison of two counts would pass and check nothing.
constexpr const char* kBytesReadNotCounted =
    "the kernel does not count the bytes this process reads (rchar of /proc/self/io), so what "
    "the reader reads cannot be checked here";

// The count of CountOfBytesRead, in tests skipped where there is none.
inline std::uint64_t BytesReadSoFar() { return CountOfBytesRead().value_or(0); }

// A file of `bytes` zero bytes after `head`, made sparse: it takes no room on disk.
inline bool WriteSparseFile(const std::string& path, const std::string& head, std::uint64_t bytes)
{
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        if (!(file << head)) return false;
    }
    std::error_code failed;
    std::filesystem::resize_file(path, bytes, failed);
    return !failed;
}

// MPEG-1 layer III frames of silence, 44100 Hz stereo at 128 kbit/s: 417 bytes and 1152 frames
// of sound each.
constexpr int kMp3FrameBytes = 417;
constexpr int kMp3FrameSound = 1152;
inline std::string SilentMp3Frames(int count)
{
    std::string frames;
    for (int i = 0; i < count; ++i) frames += std::string("\xFF\xFB\x90\x64", 4) + std::string(kMp3FrameBytes - 4, '\0');
    return frames;
}

} // namespace avinput::testing
