/*
 * Keeps each registry root as a text file of tab-separated records in a folder chosen from the
 * environment, with one lock file per root. Reads take a shared flock and parse the whole file
 * into a Hive: keys by lower-case path, each holding values by lower-case name. Writes go through
 * Modify, which takes an exclusive flock, reads the file, applies a change and replaces the file
 * through a temp file and rename. Key paths are normalised to single backslashes with none at
 * either end, and names compare case-insensitively while keeping the spelling first written.
 */
#include "platform/win/Registry.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace win {
namespace {

// Either a string in text or a 32-bit number in number, as isDword says; only that one field is
// written to the file.
struct Value {
    std::string name;
    bool isDword = false;
    std::string text;
    std::uint32_t number = 0;
};

struct Key {
    std::string path;                     // as first written
    std::map<std::string, Value> values;  // by lower-case name
};

using Hive = std::map<std::string, Key>; // by lower-case path

// Folds only ASCII A-Z, so non-ASCII letters in names compare as exact bytes.
std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// "\\Software\\\\Norvane\\" -> "Software\\Norvane"
std::string NormalisePath(const std::string& key)
{
    std::string result;
    std::string part;
    std::istringstream in(key);
    while (std::getline(in, part, '\\')) {
        // Empty parts from doubled, leading or trailing backslashes are skipped. A path made only
        // of backslashes gives the empty string, which several callers treat as the root itself.
        if (part.empty())
            continue;
        if (!result.empty())
            result += '\\';
        result += part;
    }
    return result;
}

const char* RootFileName(RegistryRoot root)
{
    switch (root) {
    case RegistryRoot::CurrentUser: return "HKEY_CURRENT_USER";
    case RegistryRoot::LocalMachine: return "HKEY_LOCAL_MACHINE";
    case RegistryRoot::ClassesRoot: return "HKEY_CLASSES_ROOT";
    }
    return "HKEY_UNKNOWN";
}

// Backslash is escaped too, so Unescape can tell a literal backslash from an escape. Tabs must be
// escaped because they separate fields, and newlines because they separate records.
std::string Escape(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out;
}

std::string Unescape(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A lone trailing backslash is kept as it is. Any other escaped character stands for
        // itself, so a doubled backslash gives one backslash.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char next = text[++i];
        out += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return out;
}

// Always returns at least one field, and empty fields are kept: n tabs give n+1 fields.
std::vector<std::string> SplitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

// File format, one record a line, fields separated by tabs and escaped:
//   K <key path>            a key; the values below belong to it
//   S <name> <text>         a string value
//   D <name> <decimal>      a 32-bit value
Hive Parse(std::istream& in)
{
    Hive hive;
    Key* current = nullptr;
    std::string line;
    while (std::getline(in, line)) {
        const std::vector<std::string> f = SplitTabs(line);
        // Lines of any other shape, values before the first K line and unknown tags are skipped
        // without error. A repeated key line reuses the same entry, so its values merge and the
        // last spelling of its path wins.
        if (f.size() == 2 && f[0] == "K") {
            const std::string path = Unescape(f[1]);
            Key& key = hive[Lower(path)];
            key.path = path;
            current = &key;
        } else if (f.size() == 3 && current && (f[0] == "S" || f[0] == "D")) {
            Value v;
            v.name = Unescape(f[1]);
            v.isDword = f[0] == "D";
            // strtoul stops at the first non-digit and gives 0 when there are no digits; the cast
            // keeps only the low 32 bits.
            if (v.isDword)
                v.number = static_cast<std::uint32_t>(std::strtoul(f[2].c_str(), nullptr, 10));
            else
                v.text = Unescape(f[2]);
            // A later record whose name differs only in case replaces the earlier one.
            current->values[Lower(v.name)] = v;
        }
    }
    return hive;
}

std::string Serialise(const Hive& hive)
{
    std::ostringstream out;
    // Output follows map order, sorted by lower-case path and then by lower-case value name, not
    // by order of insertion.
    for (const auto& [lower, key] : hive) {
        out << "K\t" << Escape(key.path) << '\n';
        for (const auto& [lowerName, v] : key.values) {
            if (v.isDword)
                out << "D\t" << Escape(v.name) << '\t' << v.number << '\n';
            else
                out << "S\t" << Escape(v.name) << '\t' << Escape(v.text) << '\n';
        }
    }
    return out.str();
}

// Holds the root's lock file locked for the lifetime of the object.
class HiveLock {
public:
    // With LOCK_SH or LOCK_EX as passed here, flock waits until the lock is granted. When the file
    // cannot be opened or locked, Held() is false.
    HiveLock(const fs::path& lockFile, int operation)
    {
        m_fd = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_fd >= 0 && flock(m_fd, operation) != 0) {
            close(m_fd);
            m_fd = -1;
        }
    }
    ~HiveLock()
    {
        if (m_fd >= 0)
            close(m_fd); // releases the lock
    }
    HiveLock(const HiveLock&) = delete;
    HiveLock& operator=(const HiveLock&) = delete;
    bool Held() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

fs::path HiveFile(RegistryRoot root)
{
    // Folder() reads the environment again on each call, so both files follow any change to it.
    return fs::path(Registry::Folder()) / (std::string(RootFileName(root)) + ".reg");
}

fs::path LockFile(RegistryRoot root)
{
    return fs::path(Registry::Folder()) / (std::string(RootFileName(root)) + ".lock");
}

bool EnsureFolder()
{
    std::error_code ec;
    // Errors are ignored here; the is_directory check alone decides, so a folder created by
    // another process in between still counts.
    fs::create_directories(Registry::Folder(), ec);
    return fs::is_directory(Registry::Folder(), ec);
}

Hive ReadHive(RegistryRoot root)
{
    std::ifstream in(HiveFile(root), std::ios::binary);
    // A missing or unreadable file reads as an empty hive.
    return in ? Parse(in) : Hive{};
}

// Reads a consistent copy of the hive.
Hive Snapshot(RegistryRoot root)
{
    if (!EnsureFolder())
        return {};
    // The shared lock lets readers overlap while keeping them out during a writer's exclusive lock
    // in Modify.
    HiveLock lock(LockFile(root), LOCK_SH);
    return ReadHive(root);
}

bool WriteHiveAtomically(RegistryRoot root, const Hive& hive)
{
    const fs::path target = HiveFile(root);
    // The process id in the temp name stops two processes from sharing one temp file. The rename
    // replaces the target in one step, so readers see either the old file or the new one, whole.
    const fs::path temp = target.string() + ".tmp." + std::to_string(getpid());
    const std::string bytes = Serialise(hive);
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    size_t done = 0;
    // write may take fewer bytes than asked, so this loops until all are written. Any error
    // removes the temp file and leaves the target untouched.
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            close(fd);
            unlink(temp.c_str());
            return false;
        }
        done += static_cast<size_t>(n);
    }
    // Syncs before the rename, so the new contents are on disk before they replace the old file.
    const bool synced = fsync(fd) == 0;
    const bool closed = close(fd) == 0;
    if (!synced || !closed || rename(temp.c_str(), target.c_str()) != 0) {
        unlink(temp.c_str());
        return false;
    }
    return true;
}

// Applies a change under the exclusive lock. The change returns false to report failure
// (nothing is written then).
bool Modify(RegistryRoot root, const std::function<bool(Hive&)>& change)
{
    if (!EnsureFolder())
        return false;
    // The exclusive lock is held across read, change and write, so concurrent Modify calls on one
    // root cannot lose each other's updates.
    HiveLock lock(LockFile(root), LOCK_EX);
    if (!lock.Held())
        return false;
    Hive hive = ReadHive(root);
    // A change that returns false writes nothing, so, for example, deleting a missing key leaves
    // the file as it was.
    if (!change(hive))
        return false;
    return WriteHiveAtomically(root, hive);
}

// Ensures every prefix of an already normalised path, so "A\B\C" creates "A", "A\B" and "A\B\C";
// an existing key keeps its stored spelling. Both callers reject empty paths first, so key is set
// by the time it is returned.
Key& CreateWithParents(Hive& hive, const std::string& path)
{
    std::string prefix;
    std::istringstream in(path);
    std::string part;
    Key* key = nullptr;
    while (std::getline(in, part, '\\')) {
        prefix += (prefix.empty() ? "" : "\\") + part;
        Key& k = hive[Lower(prefix)];
        if (k.path.empty())
            k.path = prefix;
        key = &k;
    }
    return *key;
}

// True for any descendant, not only direct children. Parent "a" matches "a\b" and "a\b\c" but not
// "ab" or "a" itself; the size check demands at least one character after the separator.
bool IsBelow(const std::string& lowerPath, const std::string& lowerParent)
{
    return lowerPath.size() > lowerParent.size() + 1 && lowerPath.compare(0, lowerParent.size(), lowerParent) == 0
        && lowerPath[lowerParent.size()] == '\\';
}

const Value* FindValue(const Hive& hive, const std::string& key, const std::string& name)
{
    const auto k = hive.find(Lower(NormalisePath(key)));
    if (k == hive.end())
        return nullptr;
    const auto v = k->second.values.find(Lower(name));
    return v == k->second.values.end() ? nullptr : &v->second;
}

bool SetValue(RegistryRoot root, const std::string& key, Value value)
{
    const std::string path = NormalisePath(key);
    if (path.empty())
        return false;
    return Modify(root, [&](Hive& hive) {
        Key& k = CreateWithParents(hive, path);
        // Reusing the stored name keeps the first spelling: setting "Size" over "SIZE" stores the
        // new value as "SIZE". A string may replace a number and the reverse.
        auto existing = k.values.find(Lower(value.name));
        if (existing != k.values.end())
            value.name = existing->second.name;
        k.values[Lower(value.name)] = value;
        return true;
    });
}

} // namespace

// Uses the first of these that applies: the explicit override variable, a folder under
// XDG_CONFIG_HOME, or a folder under HOME's .config, with /tmp when HOME is unset or empty.
std::string Registry::Folder()
{
    if (const char* dir = std::getenv("NORVANE_REGISTRY_DIR"); dir && *dir)
        return dir;
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
        return (fs::path(config) / "norvane" / "registry").string();
    const char* home = std::getenv("HOME");
    return (fs::path(home && *home ? home : "/tmp") / ".config" / "norvane" / "registry").string();
}

bool Registry::KeyExists(RegistryRoot root, const std::string& key)
{
    const std::string path = NormalisePath(key);
    // An empty normalised path is the root itself, which counts as existing without reading any
    // file.
    if (path.empty())
        return true;
    const Hive hive = Snapshot(root);
    return hive.count(Lower(path)) > 0;
}

bool Registry::CreateKey(RegistryRoot root, const std::string& key)
{
    const std::string path = NormalisePath(key);
    // The root needs no creating, so nothing is locked or written.
    if (path.empty())
        return true;
    return Modify(root, [&](Hive& hive) {
        CreateWithParents(hive, path);
        return true;
    });
}

bool Registry::DeleteKey(RegistryRoot root, const std::string& key)
{
    const std::string lower = Lower(NormalisePath(key));
    // The root itself cannot be deleted.
    if (lower.empty())
        return false;
    return Modify(root, [&](Hive& hive) {
        // The key itself must exist. Its descendants are then erased, and the loop advances
        // through the iterator that erase returns.
        if (!hive.erase(lower))
            return false;
        for (auto it = hive.begin(); it != hive.end();)
            it = IsBelow(it->first, lower) ? hive.erase(it) : std::next(it);
        return true;
    });
}

bool Registry::DeleteValue(RegistryRoot root, const std::string& key, const std::string& name)
{
    const std::string lower = Lower(NormalisePath(key));
    return Modify(root, [&](Hive& hive) {
        const auto k = hive.find(lower);
        // False when the key or the value is missing, so nothing is rewritten then.
        return k != hive.end() && k->second.values.erase(Lower(name)) > 0;
    });
}

bool Registry::SetString(RegistryRoot root, const std::string& key, const std::string& name, const std::string& value)
{
    Value v;
    v.name = name;
    v.text = value;
    return SetValue(root, key, v);
}

bool Registry::SetDword(RegistryRoot root, const std::string& key, const std::string& name, std::uint32_t value)
{
    Value v;
    v.name = name;
    v.isDword = true;
    v.number = value;
    return SetValue(root, key, v);
}

std::optional<std::string> Registry::GetString(RegistryRoot root, const std::string& key, const std::string& name)
{
    const Hive hive = Snapshot(root);
    const Value* v = FindValue(hive, key, name);
    // A number stored under the name reads as absent; it is not converted.
    if (!v || v->isDword)
        return std::nullopt;
    return v->text;
}

std::optional<std::uint32_t> Registry::GetDword(RegistryRoot root, const std::string& key, const std::string& name)
{
    const Hive hive = Snapshot(root);
    const Value* v = FindValue(hive, key, name);
    if (!v || !v->isDword)
        return std::nullopt;
    return v->number;
}

std::vector<std::string> Registry::GetSubKeyNames(RegistryRoot root, const std::string& key)
{
    const std::string lower = Lower(NormalisePath(key));
    std::vector<std::string> names;
    for (const auto& [path, k] : Snapshot(root)) {
        // With an empty key, the children are the top-level paths with no backslash. Otherwise a
        // child lies below the key with no further backslash. Only keys stored as entries count,
        // and they come in map order.
        const bool child = lower.empty() ? path.find('\\') == std::string::npos
                                         : IsBelow(path, lower) && path.find('\\', lower.size() + 1) == std::string::npos;
        // Takes the text after the last backslash of the stored spelling, or the whole path for a
        // top-level key.
        if (child)
            names.push_back(k.path.substr(k.path.find_last_of('\\') == std::string::npos ? 0 : k.path.find_last_of('\\') + 1));
    }
    return names;
}

std::vector<std::string> Registry::GetValueNames(RegistryRoot root, const std::string& key)
{
    const Hive hive = Snapshot(root);
    std::vector<std::string> names;
    const auto k = hive.find(Lower(NormalisePath(key)));
    // An unknown key gives an empty list, the same as a key without values.
    if (k != hive.end())
        for (const auto& [lower, v] : k->second.values)
            names.push_back(v.name);
    return names;
}

} // namespace win
