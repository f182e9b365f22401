/*
 * Builds the four registry values that point the programs at one install folder, writes them, and
 * parses the installer's command line. InstallValuesFor decides the values, and SeedInstallValues
 * writes whatever it returns.
 */
#include "launcher/InstallValues.h"

namespace velorin {

std::vector<InstallValue> InstallValuesFor(const std::string& folder)
{
    // Strips trailing slashes but keeps a lone root. For example, "/opt/v//" becomes "/opt/v", and
    // "///" stops at "/".
    std::string plain = folder;
    while (plain.size() > 1 && plain.back() == '/') plain.pop_back();
    const std::string withSeparator = plain == "/" ? plain : plain + "/";
    using win::RegistryRoot;
    return {
        {RegistryRoot::LocalMachine, "SOFTWARE\\Microsoft\\MediaPlayer", "Installation Directory", plain},
        {RegistryRoot::CurrentUser, "Software\\Norvane\\Velorin Editor", "Install Path", withSeparator},
        {RegistryRoot::CurrentUser, "SOFTWARE\\Norvane\\Velorin 2", "Help Path", withSeparator},
        {RegistryRoot::CurrentUser, "SOFTWARE\\Norvane\\Lyrabook", "Install Path", withSeparator},
    };
}

std::vector<InstallValue> SeedInstallValues(const std::string& folder)
{
    std::vector<InstallValue> failed;
    for (const InstallValue& value : InstallValuesFor(folder)) {
        // A failed write does not stop the loop, so every value is still attempted.
        if (!win::Registry::SetString(value.root, value.key, value.name, value.value)) failed.push_back(value);
    }
    return failed;
}

bool ReadInstallArguments(const std::vector<std::string>& arguments, std::string* folder)
{
    // rfind with position 0 only tests whether the argument begins with '-'.
    if (arguments.size() > 1 || (arguments.size() == 1 && arguments[0].rfind('-', 0) == 0)) return false;
    *folder = arguments.empty() ? std::string() : arguments[0];
    return true;
}

} // namespace velorin
