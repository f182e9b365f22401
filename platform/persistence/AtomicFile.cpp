/*
 * Writes the temporary-file-then-rename sequence. The path is split into folder and name, mkstemp
 * creates a hidden sibling ".name.XXXXXX", and the bytes are written in full. The file then gets
 * the kept or umask-derived mode, is flushed with fsync and closed, and only then renamed over the
 * target.
 */
#include "platform/persistence/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace persistence {

namespace {
std::string FolderOf(const std::string& path)
{
    std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string FileNameOf(const std::string& path)
{
    std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

mode_t ModeForNewFile()
{
    // umask can only be read by setting it, so it is set to 0 and restored at once. A mask of 022
    // gives 0666 & ~022 = 0644.
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool WriteAll(int fd, const std::string& bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
        // An interrupted write is retried. A write of zero bytes counts as failure, so the loop
        // cannot spin.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}
}

bool WriteFileAtomically(const std::string& path, const std::string& bytes)
{
    if (path.empty() || path.back() == '/')
        return false;
    struct stat existing {};
    // A failed stat means there is no file to replace, and the umask mode applies.
    bool replacing = stat(path.c_str(), &existing) == 0;
    if (replacing && !S_ISREG(existing.st_mode))
        return false;

    std::string pattern = FolderOf(path) + "/." + FileNameOf(path) + ".XXXXXX";
    std::vector<char> tempPath(pattern.begin(), pattern.end());
    tempPath.push_back('\0');
    int fd = mkstemp(tempPath.data());
    if (fd < 0)
        return false;

    mode_t mode = replacing ? (existing.st_mode & 07777) : ModeForNewFile();
    bool ok = WriteAll(fd, bytes) && fchmod(fd, mode) == 0 && fsync(fd) == 0;
    // close runs even after an earlier failure, and its own result is kept.
    ok = close(fd) == 0 && ok;
    ok = ok && rename(tempPath.data(), path.c_str()) == 0;
    if (!ok)
        unlink(tempPath.data());
    return ok;
}

}
