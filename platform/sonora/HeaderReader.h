#pragma once
// The bytes of a song's header read at given offsets, for the checks that read a header
// themselves (rights protection, a cut WAV data chunk). Only a regular file is opened, without
// waiting (Util::OpenRegularFile): a pipe nobody writes to would keep the check waiting for ever.

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/util/Util.h"

namespace sonora {

class HeaderReader {
public:
    explicit HeaderReader(const std::string& path) : fd_(Util::OpenRegularFile(path)) {}
    ~HeaderReader() {
        if (fd_ >= 0) close(fd_);
    }
    HeaderReader(const HeaderReader&) = delete;
    HeaderReader& operator=(const HeaderReader&) = delete;

    // 0 when the file could not be opened.
    std::uint64_t Size() const {
        struct stat info {};
        return fd_ >= 0 && fstat(fd_, &info) == 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
    }
    // True when all count bytes at offset were read.
    bool ReadAt(std::uint64_t offset, void* bytes, std::size_t count) const {
        auto* into = static_cast<char*>(bytes);
        while (count > 0 && fd_ >= 0) {
            const ssize_t got = pread(fd_, into, count, static_cast<off_t>(offset));
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) return false;
            into += got;
            offset += static_cast<std::uint64_t>(got);
            count -= static_cast<std::size_t>(got);
        }
        return count == 0;
    }

private:
    int fd_;
};

}  // namespace sonora
