#pragma once
// The player's entries in the registry of platform/win:
//   HKEY_CURRENT_USER  Software\Microsoft\MediaPlayer\Preferences   what the user (or the
//       launcher) chose: "CurrentEffectType" (the effect's key name), "CurrentDisplayView",
//       "ShowEffects" (32-bit, 1 shows the visualisation)
//   HKEY_LOCAL_MACHINE SOFTWARE\Microsoft\MediaPlayer\Objects\Effects\<name>\Properties
//       one key per installed effect: "classid" "{...}", "name", "description"
//   HKEY_LOCAL_MACHINE SOFTWARE\Microsoft\MediaPlayer   "Installation Directory", the
//       player's folder, written by the build's install step

#include "platform/com/Guid.h"

#include <optional>
#include <string>
#include <vector>

namespace wmp {

struct PlayerPreferences {
    std::string currentEffectType;   // empty when unset
    std::string currentDisplayView;  // empty when unset
    bool showEffects = true;         // unset counts as shown
};

struct RegisteredEffect {
    std::string key;          // the key name under Effects, e.g. "Velorin2"
    CLSID classId{};
    std::string name;         // "name" value as registered
    std::string description;  // "description" value as registered
};

class PlayerRegistry {
public:
    PlayerRegistry() = delete;

    static PlayerPreferences ReadPreferences();
    // Effects whose Properties hold a readable "classid", in key order.
    static std::vector<RegisteredEffect> RegisteredEffects();
    // The effect registered under the key name (compared without regard to case).
    static std::optional<RegisteredEffect> FindEffect(const std::string& key);
    static bool WriteInstallationDirectory(const std::string& folder);
    static std::optional<std::string> InstallationDirectory();
};

} // namespace wmp
