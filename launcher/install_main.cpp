// velorin-install [FOLDER]: records FOLDER (default: this program's own folder, where the build
// puts every module) in the registry values by which the programs find each other. Prints each
// value written; exit code 1 when one could not be written.
#include "launcher/InstallValues.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

int main(int argc, char** argv)
{
    std::string folder;
    if (!velorin::ReadInstallArguments(std::vector<std::string>(argv + 1, argv + argc), &folder)) {
        std::fprintf(stderr, "usage: velorin-install [FOLDER]\n");
        return 2;
    }
    if (folder.empty()) {
        std::error_code error;
        folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path().string();
        if (error || folder.empty()) {
            std::fprintf(stderr, "velorin-install: cannot tell this program's folder\n");
            return 1;
        }
    }
    for (const velorin::InstallValue& value : velorin::InstallValuesFor(folder)) {
        std::printf("%s\\%s = %s\n", value.key.c_str(), value.name.c_str(), value.value.c_str());
    }
    const auto failed = velorin::SeedInstallValues(folder);
    for (const velorin::InstallValue& value : failed) {
        std::fprintf(stderr, "velorin-install: cannot write %s\\%s\n", value.key.c_str(), value.name.c_str());
    }
    return failed.empty() ? 0 : 1;
}
