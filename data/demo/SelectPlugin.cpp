// Writes the media player's preferences of the current user so that the player opens in its
// visualisation view with Velorin2 as the visualisation, as the launcher does before it starts
// the player. Used by scripts/run and the end-to-end tests. Exit code 0, or 1 when the
// preferences cannot be written.
//
// With --switch-on it also switches the plug-in on when an earlier "No" to its question left it
// off: a run without a display cannot click the panel's ON button, and an off plug-in shows no
// chords without saying why.
#include <cstdio>
#include <cstring>

#include "platform/win/Registry.h"

namespace {

using win::Registry;
using win::RegistryRoot;

bool SwitchPluginOn()
{
    const char* const key = "Software\\Norvane\\Velorin2";
    if (Registry::GetDword(RegistryRoot::CurrentUser, key, "PluginEnabled").value_or(1) != 0)
        return true;
    std::printf("Velorin was switched off (its question was answered No before): switching it on.\n");
    return Registry::SetDword(RegistryRoot::CurrentUser, key, "PluginEnabled", 1);
}

}  // namespace

int main(int argc, char** argv)
{
    const bool switchOn = argc > 1 && std::strcmp(argv[1], "--switch-on") == 0;
    if (argc > 2 || (argc == 2 && !switchOn)) {
        std::fprintf(stderr, "usage: %s [--switch-on]\n", argv[0]);
        return 2;
    }
    const char* const key = "Software\\Microsoft\\MediaPlayer\\Preferences";
    const bool written = Registry::SetString(RegistryRoot::CurrentUser, key, "CurrentEffectType", "Velorin2") &&
                         Registry::SetString(RegistryRoot::CurrentUser, key, "CurrentDisplayView", "VizView") &&
                         Registry::SetString(RegistryRoot::CurrentUser, key, "UserDisplayView", "VizView") &&
                         Registry::SetString(RegistryRoot::CurrentUser, key, "UserWMPDisplayView", "VizView") &&
                         Registry::SetDword(RegistryRoot::CurrentUser, key, "ShowEffects", 1) &&
                         (!switchOn || SwitchPluginOn());
    if (!written) {
        std::fprintf(stderr, "velorin-select-plugin: cannot write the player's preferences in %s\n",
                     Registry::Folder().c_str());
        return 1;
    }
    return 0;
}
