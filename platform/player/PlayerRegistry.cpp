/*
 * Reads and writes the player's registry values through win::Registry: user preferences with
 * defaults for missing values, the list of installed effects, and the installation folder. Effects
 * are found by enumerating the subkeys of the effects key and reading each one's Properties, so an
 * entry counts only when its classid parses as a GUID.
 */
#include "platform/player/PlayerRegistry.h"

#include "platform/win/Registry.h"

#include <strings.h>

namespace wmp {

namespace {

using win::Registry;
using win::RegistryRoot;

const char kPreferences[] = "Software\\Microsoft\\MediaPlayer\\Preferences";
const char kPlayer[] = "SOFTWARE\\Microsoft\\MediaPlayer";
const char kEffects[] = "SOFTWARE\\Microsoft\\MediaPlayer\\Objects\\Effects";

std::optional<RegisteredEffect> ReadEffect(const std::string& key)
{
    const std::string properties = std::string(kEffects) + "\\" + key + "\\Properties";
    const auto classId = Registry::GetString(RegistryRoot::LocalMachine, properties, "classid");
    RegisteredEffect effect;
    // A missing or unparsable classid drops the whole entry; name and description may be absent
    // and then become empty.
    if (!classId || !com::ParseGuid(*classId, &effect.classId)) return std::nullopt;
    effect.key = key;
    effect.name = Registry::GetString(RegistryRoot::LocalMachine, properties, "name").value_or("");
    effect.description = Registry::GetString(RegistryRoot::LocalMachine, properties, "description").value_or("");
    return effect;
}

} // namespace

PlayerPreferences PlayerRegistry::ReadPreferences()
{
    PlayerPreferences preferences;
    preferences.currentEffectType =
        Registry::GetString(RegistryRoot::CurrentUser, kPreferences, "CurrentEffectType").value_or("");
    preferences.currentDisplayView =
        Registry::GetString(RegistryRoot::CurrentUser, kPreferences, "CurrentDisplayView").value_or("");
    // A missing value counts as shown; only a stored 0 hides the effects.
    preferences.showEffects = Registry::GetDword(RegistryRoot::CurrentUser, kPreferences, "ShowEffects").value_or(1) != 0;
    return preferences;
}

std::vector<RegisteredEffect> PlayerRegistry::RegisteredEffects()
{
    std::vector<RegisteredEffect> effects;
    for (const std::string& key : Registry::GetSubKeyNames(RegistryRoot::LocalMachine, kEffects))
        if (auto effect = ReadEffect(key)) effects.push_back(*effect);
    return effects;
}

std::optional<RegisteredEffect> PlayerRegistry::FindEffect(const std::string& key)
{
    // An empty key, or one holding a backslash that would reach into a deeper path, is refused
    // before enumeration.
    if (key.empty() || key.find('\\') != std::string::npos) return std::nullopt;
    for (const std::string& name : Registry::GetSubKeyNames(RegistryRoot::LocalMachine, kEffects))
        if (strcasecmp(name.c_str(), key.c_str()) == 0) return ReadEffect(name);
    return std::nullopt;
}

bool PlayerRegistry::WriteInstallationDirectory(const std::string& folder)
{
    return Registry::SetString(RegistryRoot::LocalMachine, kPlayer, "Installation Directory", folder);
}

std::optional<std::string> PlayerRegistry::InstallationDirectory()
{
    return Registry::GetString(RegistryRoot::LocalMachine, kPlayer, "Installation Directory");
}

} // namespace wmp
