/*
 * Linux implementation of Util's static helpers. Module names in the original platform's style are
 * mapped to Linux file names, and their folder is looked up first through /proc/self/exe, then in
 * the list of loaded objects, and finally at this library's own location. Paths are split at the
 * last '/' and at the last dot after it, through FileNameStart and ExtensionDot, so every path
 * function agrees on where the name and the extension begin. The remaining helpers open only
 * regular files without blocking, create temporary hand-off files and unpack bit fields of a
 * 64-bit id.
 */
#include "platform/util/Util.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool EndsWithNoCase(const std::string& text, const std::string& suffix)
{
    if (text.size() < suffix.size())
        return false;
    // Only text is lower-cased, so suffixes must be given in lower case; "NAME.DLL" then matches
    // ".dll".
    return Util::LowerCase(text.substr(text.size() - suffix.size())) == suffix;
}

std::string WithTrailingSlash(std::string folder)
{
    // An empty folder becomes "/".
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

std::string FolderOfThisLibrary()
{
    Dl_info info{};
    // dladdr on a function of this file resolves the shared object that contains this code, and
    // canonical resolves any links in its path. If either step fails, the current folder "./" is
    // returned.
    if (dladdr(reinterpret_cast<void*>(&FolderOfThisLibrary), &info) && info.dli_fname) {
        std::error_code ec;
        fs::path p = fs::canonical(info.dli_fname, ec);
        if (!ec)
            return WithTrailingSlash(p.parent_path().string());
    }
    return "./";
}

struct LoadedModuleSearch {
    std::string wantedName;
    std::string folder;
};

// Callback for dl_iterate_phdr: a nonzero return stops the walk, so the first object whose file
// name matches wins. Entries with an empty name are skipped.
int FindLoadedModule(dl_phdr_info* info, size_t, void* data)
{
    auto* search = static_cast<LoadedModuleSearch*>(data);
    if (!info->dlpi_name || !*info->dlpi_name)
        return 0;
    fs::path p(info->dlpi_name);
    if (p.filename() != search->wantedName)
        return 0;
    std::error_code ec;
    fs::path full = fs::canonical(p, ec);
    // If canonical fails, the folder of the path as the loader reported it is used instead.
    search->folder = WithTrailingSlash((ec ? p : full).parent_path().string());
    return 1;
}

std::string FolderOfExecutableNamed(const std::string& name)
{
    std::error_code ec;
    // The executable is checked by name first because in the loaded-object list the main program
    // usually has an empty name, which FindLoadedModule skips.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && exe.filename() == name)
        return WithTrailingSlash(exe.parent_path().string());
    return {};
}

size_t FileNameStart(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    // For example, "/a/b.mp3" gives 3, and a path without any slash gives 0.
    return slash == std::string::npos ? 0 : slash + 1;
}

// Position of the dot that starts the file name's extension, or npos.
size_t ExtensionDot(const std::string& path)
{
    const size_t dot = path.find_last_of('.');
    // A dot before the name start belongs to a folder: "/home/u/my.music/song" has no extension.
    if (dot == std::string::npos || dot < FileNameStart(path))
        return std::string::npos;
    return dot;
}

} // namespace

std::string Util::LinuxModuleName(const std::string& moduleName)
{
    // The folder part is dropped. Names without .dll or .exe come back unchanged, keeping their
    // case, so "Foo.so" stays "Foo.so".
    std::string base = moduleName.substr(FileNameStart(moduleName));
    bool library = false;
    if (EndsWithNoCase(base, ".dll")) {
        base.resize(base.size() - 4);
        library = true;
    } else if (EndsWithNoCase(base, ".exe")) {
        base.resize(base.size() - 4);
    } else {
        return base;
    }
    base = LowerCase(base);
    for (char& c : base)
        if (c == ' ')
            c = '-';
    // For example, "harmokit.DLL" becomes "harmokit", then "libharmokit.so".
    return library ? "lib" + base + ".so" : base;
}

std::string Util::GetModulePath(const std::string& moduleName)
{
    const std::string linuxName = LinuxModuleName(moduleName);
    std::string folder = FolderOfExecutableNamed(linuxName);
    if (!folder.empty())
        return folder;
    LoadedModuleSearch search{linuxName, {}};
    dl_iterate_phdr(&FindLoadedModule, &search);
    if (!search.folder.empty())
        return search.folder;
    return FolderOfThisLibrary();
}

bool Util::FileExists(const std::string& path)
{
    std::error_code ec;
    // is_regular_file follows links, and the error_code overload reports false instead of throwing
    // for a missing or unreadable path.
    return !path.empty() && fs::is_regular_file(path, ec);
}

int Util::OpenRegularFile(const std::string& path)
{
    // O_NONBLOCK makes opening a FIFO without a writer return at once. O_CLOEXEC keeps the
    // descriptor out of spawned programs.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat info {};
    int failure = 0;
    // fstat checks the object actually opened, not whatever the path names later.
    if (fstat(fd, &info) != 0)
        failure = errno;
    else if (!S_ISREG(info.st_mode))
        failure = kNotARegularFile;
    // Reads of a regular file then wait for the disk as any read does.
    else if (fcntl(fd, F_SETFL, 0) != 0)
        failure = errno;
    // The error is captured before close, which may change errno, and restored afterwards.
    if (failure != 0) {
        ::close(fd);
        errno = failure;
        return -1;
    }
    return fd;
}

std::string Util::ExtractPath(const std::string& path)
{
    return path.substr(0, FileNameStart(path));
}

std::string Util::ExtractFilenameExtension(const std::string& path)
{
    const size_t dot = ExtensionDot(path);
    return dot == std::string::npos ? std::string() : path.substr(dot + 1);
}

std::string Util::ExtractFilenameWithoutExtension(const std::string& path)
{
    const size_t start = FileNameStart(path);
    const size_t dot = ExtensionDot(path);
    // "/home/u/a.b.wav": start 8 and dot 11 give "a.b". Without a dot, the rest of the path is
    // taken.
    return path.substr(start, (dot == std::string::npos ? path.size() : dot) - start);
}

std::string Util::SetFilenameExtension(const std::string& path, const std::string& ext)
{
    const size_t dot = ExtensionDot(path);
    // "/home/u/song" becomes "/home/u/song.qv7". An empty ext leaves a trailing dot.
    return (dot == std::string::npos ? path : path.substr(0, dot)) + "." + ext;
}

std::string Util::UpperCase(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::string Util::LowerCase(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string Util::NextTempFileName()
{
    std::error_code ec;
    fs::path folder = fs::temp_directory_path(ec);
    if (ec)
        folder = "/tmp";
    std::string pattern = (folder / "~VELORINXXXXXX.TMP").string();
    // The final 4 characters (".TMP") stay as a suffix while the six X's are replaced. The file is
    // created exclusively, so the name is new at creation.
    const int fd = mkstemps(pattern.data(), 4);
    if (fd < 0)
        return {};
    // Only the descriptor is closed; the empty file stays for the caller to use and remove.
    close(fd);
    return pattern;
}

void Util::ReadIntegersFromBinaryId(long long id, unsigned firstBit, unsigned bitsPerValue,
                                    unsigned count, std::vector<int>& values)
{
    values.clear();
    // Widths from 1 to 31 keep each field within an int and the mask shift defined.
    if (bitsPerValue == 0 || bitsPerValue > 31)
        return;
    // As unsigned, right shifts of a negative id bring in zeros instead of copies of the sign bit.
    const std::uint64_t bits = static_cast<std::uint64_t>(id);
    const std::uint64_t mask = (std::uint64_t{1} << bitsPerValue) - 1;
    for (unsigned i = 0; i < count; ++i) {
        const std::uint64_t shift = std::uint64_t{firstBit} + std::uint64_t{i} * bitsPerValue;
        // The shift is computed in 64 bits so a large firstBit cannot wrap. With firstBit 60 and 3
        // bits, field 0 ends at bit 62, while field 1 would end past bit 63, so reading stops.
        if (shift + bitsPerValue > 64)
            break;
        const std::uint64_t field = (bits >> shift) & mask;
        // An all-ones field is the filler: with 5 bits, a 31 ends the reading.
        if (field == mask)
            break;
        values.push_back(static_cast<int>(field));
    }
}
