// The built velorin-install, run as the build and scripts/run run it, against a registry folder
// of the test's own: every value the programs read to find each other, as they read them.
#include "launcher/tests/LauncherTestSupport.h"
#include "platform/win/Registry.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

using win::Registry;
using win::RegistryRoot;
using namespace launchertest;

int RunInstall(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), VELORIN_INSTALL);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, VELORIN_INSTALL, nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

struct Expected {
    RegistryRoot root;
    const char* key;  // spelled as the reader spells it
    const char* name;
};
// The player's folder as the launcher reads it, then the editor's, its help's and the
// chord-sheet program's as the plug-in and the editor read them.
const Expected kPlayerValue = {RegistryRoot::LocalMachine, kPlayer, "Installation Directory"};
const Expected kFolderValues[] = {
    {RegistryRoot::CurrentUser, "SOFTWARE\\Norvane\\Velorin Editor", "Install Path"},
    {RegistryRoot::CurrentUser, "SOFTWARE\\Norvane\\Velorin 2", "Help Path"},
    {RegistryRoot::CurrentUser, "SOFTWARE\\Norvane\\Lyrabook", "Install Path"},
};

std::string Read(const Expected& value)
{
    return Registry::GetString(value.root, value.key, value.name).value_or("<missing>");
}

TEST(InstallProgram, SeedsEveryValueWithTheFolderGivenOrItsOwn)
{
    ScratchFolder scratch;
    ASSERT_EQ(RunInstall({"/opt/velorin folder/"}), 0);
    EXPECT_EQ(Read(kPlayerValue), "/opt/velorin folder");
    for (const Expected& value : kFolderValues) EXPECT_EQ(Read(value), "/opt/velorin folder/") << value.name;

    // Without a folder: the program's own, where the build put every module.
    ASSERT_EQ(RunInstall({}), 0);
    const std::string own = std::filesystem::path(VELORIN_INSTALL).parent_path().string();
    EXPECT_EQ(Read(kPlayerValue), own);
    for (const Expected& value : kFolderValues) EXPECT_EQ(Read(value), own + "/") << value.name;
}

TEST(InstallProgram, AnUnwritableRegistryEndsWithOne)
{
    ScratchFolder scratch;
    // A file where the registry folder should be: nothing can be written below it.
    const std::filesystem::path blocked = scratch.Path() / "blocked";
    std::ofstream(blocked) << "not a folder";
    setenv("NORVANE_REGISTRY_DIR", (blocked / "registry").c_str(), 1);
    EXPECT_EQ(RunInstall({"/opt/velorin"}), 1);
    EXPECT_EQ(RunInstall({"--help"}), 2);
}

} // namespace
