#pragma once
// A small registry of keys and values, as the system's original platform kept configuration:
// three roots, keys named by backslash-separated paths compared without regard to ASCII case,
// and string or 32-bit values under each key (the value name "" is the key's default value).
//
// Each root is one file under $NORVANE_REGISTRY_DIR, or else $XDG_CONFIG_HOME/norvane/registry
// (~/.config/norvane/registry). Every change re-reads the file under an exclusive flock, applies
// itself and replaces the file atomically (temporary file, fsync, rename): two processes writing
// at once lose nothing, and a crash while writing leaves the previous file intact.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace win {

enum class RegistryRoot { CurrentUser, LocalMachine, ClassesRoot };

class Registry {
public:
    Registry() = delete;

    static bool KeyExists(RegistryRoot root, const std::string& key);
    // Creates the key and its missing parents; true also when it existed.
    static bool CreateKey(RegistryRoot root, const std::string& key);
    // Deletes the key with all its subkeys and values; false when it did not exist.
    static bool DeleteKey(RegistryRoot root, const std::string& key);
    // False when the key or the value did not exist.
    static bool DeleteValue(RegistryRoot root, const std::string& key, const std::string& name);

    // Both create the key when it is missing.
    static bool SetString(RegistryRoot root, const std::string& key, const std::string& name, const std::string& value);
    static bool SetDword(RegistryRoot root, const std::string& key, const std::string& name, std::uint32_t value);

    // Empty when the key or value is missing or holds the other type.
    static std::optional<std::string> GetString(RegistryRoot root, const std::string& key, const std::string& name);
    static std::optional<std::uint32_t> GetDword(RegistryRoot root, const std::string& key, const std::string& name);

    // Names as first written, in case-insensitive order.
    static std::vector<std::string> GetSubKeyNames(RegistryRoot root, const std::string& key);
    static std::vector<std::string> GetValueNames(RegistryRoot root, const std::string& key);

    // The folder holding the registry files.
    static std::string Folder();
};

} // namespace win
