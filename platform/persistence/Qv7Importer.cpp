#include "platform/persistence/Qv7Importer.h"

#include <cerrno>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "document/Qv7.h"
#include "platform/persistence/Qv7DocumentBuilder.h"
#include "platform/persistence/XmlEventReader.h"
#include "platform/util/Util.h"

namespace {

// A file descriptor closed however the reading ends, a failed allocation of a large file's
// bytes included.
struct Descriptor {
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            close(fd);
    }
};

// The whole of a regular file of at most limit bytes; false for anything else (a pipe is
// refused without waiting for a writer), decided by its size before a byte is read (and again
// while reading, for a file that grows meanwhile).
bool ReadBoundedFile(const std::string& path, std::size_t limit, std::string& bytes)
{
    const Descriptor file{Util::OpenRegularFile(path)};
    if (file.fd < 0)
        return false;
    struct stat info {};
    bool ok = fstat(file.fd, &info) == 0 && static_cast<unsigned long long>(info.st_size) <= limit;
    if (ok)
        bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    while (ok) {
        ssize_t n = read(file.fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
        ok = bytes.size() <= limit;
    }
    return ok;
}

}

Qv7Importer::Qv7Importer(const wxString& path) : m_path(path) {}

Qv7Importer::~Qv7Importer() = default;

bool Qv7Importer::Import()
{
    try {
        persistence::Qv7DocumentBuilder builder;
        return Read(builder) && builder.MoveInto(*DocumentQv7Element::GetInstance());
    } catch (...) {
        // Out of memory while reading: no tree was changed.
        return false;
    }
}

std::optional<wxString> Qv7Importer::ReadVersion() const
{
    try {
        persistence::Qv7DocumentBuilder builder;
        if (Read(builder))
            return builder.Version();
    } catch (...) {
        // Out of memory while reading: Import would fail too.
    }
    return std::nullopt;
}

bool Qv7Importer::Read(persistence::Qv7DocumentBuilder& builder) const
{
    // The file's own bytes: the toolkit's file names keep those that are not valid UTF-8.
    const wxCharBuffer path = m_path.fn_str();
    std::string bytes;
    if (!ReadBoundedFile(std::string(path.data(), path.length()), MaxFileBytes, bytes) || bytes.empty())
        return false;
    return persistence::XmlEventReader::Read(bytes, builder);
}
