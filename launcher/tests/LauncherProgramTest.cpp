// The built velorin-launcher run as the user runs it, against a registry folder of the test's
// own: its exit code, the preferences it leaves behind, and a stand-in player it starts.
#include "platform/win/Registry.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

extern char** environ;

namespace fs = std::filesystem;
using win::Registry;
using win::RegistryRoot;

namespace {

const char kPreferences[] = "Software\\Microsoft\\MediaPlayer\\Preferences";
const char kPlayer[] = "SOFTWARE\\Microsoft\\MediaPlayer";

class LauncherProgramTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_folder = fs::temp_directory_path()
            / ("launcher-program-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "-"
               + std::to_string(getpid()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder / "registry");
        // The launcher inherits this, so it and the test see the same registry.
        setenv("NORVANE_REGISTRY_DIR", (m_folder / "registry").c_str(), 1);
    }

    void TearDown() override { fs::remove_all(m_folder); }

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

    fs::path m_folder;
};

TEST_F(LauncherProgramTest, WritesThePreferencesAndEndsWithOneWhenNoPlayerIsInstalled)
{
    ASSERT_EQ(RunLauncher(), 1);

    EXPECT_EQ(Registry::GetString(RegistryRoot::CurrentUser, kPreferences, "CurrentEffectType"), "Velorin2");
    EXPECT_EQ(Registry::GetString(RegistryRoot::CurrentUser, kPreferences, "CurrentDisplayView"), "VizView");
    EXPECT_EQ(Registry::GetString(RegistryRoot::CurrentUser, kPreferences, "UserDisplayView"), "VizView");
    EXPECT_EQ(Registry::GetString(RegistryRoot::CurrentUser, kPreferences, "UserWMPDisplayView"), "VizView");
    EXPECT_EQ(Registry::GetDword(RegistryRoot::CurrentUser, kPreferences, "ShowEffects"), 1u);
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
    EXPECT_EQ(Registry::GetString(RegistryRoot::CurrentUser, kPreferences, "CurrentEffectType"), "Velorin2");
}

} // namespace
