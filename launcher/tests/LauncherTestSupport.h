#pragma once
// What the launcher's tests share: the registry keys it uses, a scratch folder per test whose
// registry the test and the launcher both use, and the check of the preferences it writes.

#include "platform/win/Registry.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace launchertest {

inline const char kPreferences[] = "Software\\Microsoft\\MediaPlayer\\Preferences";
inline const char kPlayer[] = "SOFTWARE\\Microsoft\\MediaPlayer";

// A fresh folder for the running test, removed when it ends, with "registry" in it as the
// registry of this process and of the programs it starts.
class ScratchFolder {
public:
    ScratchFolder()
    {
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name)
            if (c == '/')
                c = '-';
        m_path = std::filesystem::temp_directory_path() / ("launcher-" + name + "-" + std::to_string(getpid()));
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path / "registry");
        setenv("NORVANE_REGISTRY_DIR", (m_path / "registry").c_str(), 1);
    }
    ~ScratchFolder() { std::filesystem::remove_all(m_path); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// The preferences that make the player open on Velorin2 in its visualisation view.
inline void ExpectVelorinPreferences()
{
    using win::Registry;
    using win::RegistryRoot;
    EXPECT_EQ(Registry::GetString(RegistryRoot::CurrentUser, kPreferences, "CurrentEffectType"), "Velorin2");
    EXPECT_EQ(Registry::GetString(RegistryRoot::CurrentUser, kPreferences, "CurrentDisplayView"), "VizView");
    EXPECT_EQ(Registry::GetString(RegistryRoot::CurrentUser, kPreferences, "UserDisplayView"), "VizView");
    EXPECT_EQ(Registry::GetString(RegistryRoot::CurrentUser, kPreferences, "UserWMPDisplayView"), "VizView");
    EXPECT_EQ(Registry::GetDword(RegistryRoot::CurrentUser, kPreferences, "ShowEffects"), 1u);
}

} // namespace launchertest
