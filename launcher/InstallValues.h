#pragma once
// The install step: the registry values by which the programs of the system find each other,
// all pointing at the one folder every module is installed in. The build runs it after every
// build (program velorin-install), and so does scripts/run, so that the plug-in's Editor,
// Video and Print buttons and the launcher work on a fresh machine without any program
// having been started by hand first.

#include "platform/win/Registry.h"

#include <string>
#include <vector>

namespace velorin {

struct InstallValue {
    win::RegistryRoot root;
    std::string key;
    std::string name;
    std::string value;
};

// The values for programs installed in folder: the player's "Installation Directory" (the
// folder as given), the editor's and the chord-sheet program's "Install Path" and the editor
// help's "Help Path" (the folder ending in '/', as their readers append a file name to it).
std::vector<InstallValue> InstallValuesFor(const std::string& folder);

// Writes every value; returns those that could not be written (empty on success).
std::vector<InstallValue> SeedInstallValues(const std::string& folder);

// The command line of velorin-install, "[FOLDER]" (arguments without the program's name):
// false for more than one argument or one beginning with '-'; else *folder is the folder
// given, or empty when none is.
bool ReadInstallArguments(const std::vector<std::string>& arguments, std::string* folder);

} // namespace velorin
