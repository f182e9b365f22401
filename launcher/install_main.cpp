// velorin-install [FOLDER]: records FOLDER (default: this program's own folder, where the build
// puts every module) in the registry values by which the programs find each other. Prints each
// value written; exit code 1 when one could not be written.
#include "launcher/InstallValues.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

int main(int argc, char** argv)
{
    if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
        std::fprintf(stderr, "usage: velorin-install [FOLDER]\n");
        return 2;
    }
    std::string folder;
    if (argc == 2) {
        folder = argv[1];
    } else {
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
