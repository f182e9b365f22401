// The built velorin-launcher run as the user runs it, against a registry folder of the test's
// own: its exit code, the preferences it leaves behind, and a stand-in player it starts.
#include "launcher/tests/LauncherTestSupport.h"
#include "platform/win/Registry.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

extern char** environ;

namespace fs = std::filesystem;
using win::Registry;
using win::RegistryRoot;
using namespace launchertest;

namespace {

class LauncherProgramTest : public testing::Test {
protected:

    // Runs the launcher with no arguments and returns its exit code (-1 when it did not exit).
    static int RunLauncher()
    {
        char* argv[] = {const_cast<char*>(VELORIN_LAUNCHER), nullptr};
        pid_t pid = 0;
        if (posix_spawn(&pid, VELORIN_LAUNCHER, nullptr, nullptr, argv, environ) != 0)
            return -1;
        int status = 0;
        if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
            return -1;
        return WEXITSTATUS(status);
    }

    // The launcher inherits its registry folder, so it and the test see the same registry.
    ScratchFolder m_scratch;
    const fs::path m_folder = m_scratch.Path();
};

TEST_F(LauncherProgramTest, WritesThePreferencesAndEndsWithOneWhenNoPlayerIsInstalled)
{
    ASSERT_EQ(RunLauncher(), 1);

    ExpectVelorinPreferences();
    EXPECT_FALSE(Registry::KeyExists(RegistryRoot::LocalMachine, kPlayer));
}

TEST_F(LauncherProgramTest, StartsThePlayerOfTheInstallationDirectoryWithItsTask)
{
    // A stand-in player that writes down how it was called; the folder's name would break
    // any command line put together for a shell.
    const fs::path playerFolder = m_folder / "Media \"Player\"; touch pwned";
    fs::create_directories(playerFolder);
    const fs::path player = playerFolder / "wmplayer";
    std::ofstream(player) << "#!/bin/sh\n"
                             "printf '%s\\n' \"$0\" \"$@\" > \"${0%/*}/called.tmp\"\n"
                             "mv \"${0%/*}/called.tmp\" \"${0%/*}/called\"\n";
    fs::permissions(player, fs::perms::owner_all);
    Registry::SetString(RegistryRoot::LocalMachine, kPlayer, "Installation Directory", playerFolder.string());

    ASSERT_EQ(RunLauncher(), 1);

    // The player is not waited for: give it a few seconds to write.
    const fs::path called = playerFolder / "called";
    for (int i = 0; i < 200 && !fs::exists(called); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(fs::exists(called));
    std::ostringstream text;
    text << std::ifstream(called).rdbuf();
    EXPECT_EQ(text.str(), player.string() + "\n/Task\nNowPlaying\n");
    EXPECT_FALSE(fs::exists("pwned"));
    EXPECT_FALSE(fs::exists(m_folder / "pwned"));
    ExpectVelorinPreferences();
}

} // namespace
