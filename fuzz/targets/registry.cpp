// The registry's value files: the input is the file of the current user's root, read by the
// look-ups the programs make and by a change, which re-reads and rewrites it.

#include "fuzz/FuzzSupport.h"
#include "platform/win/Registry.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setenv("NORVANE_REGISTRY_DIR", fuzz::ScratchFolder().c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using win::Registry;
    using win::RegistryRoot;
    fuzz::WriteScratchFile("HKEY_CURRENT_USER.reg", data, size);
    const RegistryRoot user = RegistryRoot::CurrentUser;
    Registry::GetString(user, "Software\\Norvane\\Velorin Editor", "Install Path");
    Registry::GetDword(user, "Software\\Norvane\\Velorin2", "Enabled");
    Registry::GetSubKeyNames(user, "Software");
    Registry::GetValueNames(user, "Software\\Norvane\\Velorin2");
    Registry::SetString(user, "Software\\Norvane\\Lyrabook", "Install Path", "/opt/velorin");
    Registry::DeleteKey(user, "Software\\Norvane\\Velorin 2");
    return 0;
}
