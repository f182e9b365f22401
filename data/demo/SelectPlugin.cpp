// Writes the media player's preferences of the current user so that the player opens in its
// visualisation view with Velorin2 as the visualisation, as the launcher does before it starts
// the player. Used by scripts/run and the end-to-end tests. Exit code 0, or 1 when the
// preferences cannot be written.
#include <cstdio>

#include "platform/win/Registry.h"

int main()
{
    using win::Registry;
    using win::RegistryRoot;
    const char* const key = "Software\\Microsoft\\MediaPlayer\\Preferences";
    const bool written = Registry::SetString(RegistryRoot::CurrentUser, key, "CurrentEffectType", "Velorin2") &&
                         Registry::SetString(RegistryRoot::CurrentUser, key, "CurrentDisplayView", "VizView") &&
                         Registry::SetString(RegistryRoot::CurrentUser, key, "UserDisplayView", "VizView") &&
                         Registry::SetString(RegistryRoot::CurrentUser, key, "UserWMPDisplayView", "VizView") &&
                         Registry::SetDword(RegistryRoot::CurrentUser, key, "ShowEffects", 1);
    if (!written) {
        std::fprintf(stderr, "velorin-select-plugin: cannot write the player's preferences in %s\n",
                     Registry::Folder().c_str());
        return 1;
    }
    return 0;
}
