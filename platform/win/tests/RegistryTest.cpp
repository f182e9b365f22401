/*
 * These tests drive the registry against a fresh folder for each test, chosen through
 * NORVANE_REGISTRY_DIR. They check value round trips and type separation, case-insensitive names
 * that keep their first spelling, and recursive key deletion that respects path components. They
 * also cover persistence across processes, concurrent writers in forked children and leftover
 * temporary files. Because fork duplicates the environment, children use the same folder as the
 * parent.
 */
#include "platform/win/Registry.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using win::Registry;
using win::RegistryRoot;

namespace {

// Each test gets a registry folder of its own.
class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder is named by process id and cleared before each test, so nothing left by an
        // earlier run is read back.
        m_folder = fs::temp_directory_path() / ("registry-test-" + std::to_string(getpid()));
        fs::remove_all(m_folder);
        // Overwrite is set to 1 so each test replaces the folder chosen before it. The last test
        // changes the variable during the test and expects the next calls to follow it.
        setenv("NORVANE_REGISTRY_DIR", m_folder.c_str(), 1);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    fs::path m_folder;
};

// Runs body in a child process and returns its exit code.
template <typename Body>
int InChild(Body body)
{
    // The child calls _exit with the body's result, skipping exit handlers and test teardown,
    // which belong to the parent. A signal death maps to -1, and results are limited to the 0–255
    // exit status range.
    const pid_t pid = fork();
    if (pid == 0)
        _exit(body());
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TEST_F(RegistryTest, ValuesRoundTripAndKeepTheirType)
{
    const std::string key = "Software\\Norvane\\Velorin2";
    // The folder is empty, so the key is absent and reading a value gives an empty result.
    EXPECT_FALSE(Registry::KeyExists(RegistryRoot::CurrentUser, key));
    EXPECT_FALSE(Registry::GetDword(RegistryRoot::CurrentUser, key, "FretPos"));

    ASSERT_TRUE(Registry::SetDword(RegistryRoot::CurrentUser, key, "FretPos", 3));
    // The value holds a backslash, a tab and a newline. The leftover file below shows the format
    // is tab-separated lines, so these characters must be carried through it intact.
    ASSERT_TRUE(Registry::SetString(RegistryRoot::CurrentUser, key, "Install Path", "/opt/v\\x\ttab\nline/"));
    // An empty name sets the key's default value.
    ASSERT_TRUE(Registry::SetString(RegistryRoot::CurrentUser, key, "", "default"));

    EXPECT_EQ(Registry::GetDword(RegistryRoot::CurrentUser, key, "FretPos"), 3u);
    EXPECT_EQ(Registry::GetString(RegistryRoot::CurrentUser, key, "Install Path"), "/opt/v\\x\ttab\nline/");
    EXPECT_EQ(Registry::GetString(RegistryRoot::CurrentUser, key, ""), "default");
    // GetString returns nothing for a value stored by SetDword.
    EXPECT_FALSE(Registry::GetString(RegistryRoot::CurrentUser, key, "FretPos")) << "a number is no string";
    EXPECT_TRUE(Registry::KeyExists(RegistryRoot::CurrentUser, "Software\\Norvane")) << "parents are created";
    // Roots are separate.
    EXPECT_FALSE(Registry::KeyExists(RegistryRoot::LocalMachine, key));
}

TEST_F(RegistryTest, KeyAndValueNamesIgnoreCase)
{
    ASSERT_TRUE(Registry::SetDword(RegistryRoot::CurrentUser, "SOFTWARE\\Norvane\\Lyrabook", "Count", 1));
    EXPECT_EQ(Registry::GetDword(RegistryRoot::CurrentUser, "software\\norvane\\LYRABOOK", "count"), 1u);
    // A differently cased path and name update the same value. Names keep their first spelling, so
    // the list shows "Count" and the subkey is "Lyrabook".
    ASSERT_TRUE(Registry::SetDword(RegistryRoot::CurrentUser, "Software\\NORVANE\\lyrabook", "COUNT", 2));
    EXPECT_EQ(Registry::GetValueNames(RegistryRoot::CurrentUser, "Software\\Norvane\\Lyrabook"),
              std::vector<std::string>{"Count"});
    EXPECT_EQ(Registry::GetDword(RegistryRoot::CurrentUser, "SOFTWARE\\Norvane\\Lyrabook", "Count"), 2u);
    EXPECT_EQ(Registry::GetSubKeyNames(RegistryRoot::CurrentUser, "software\\norvane"),
              std::vector<std::string>{"Lyrabook"});
}

TEST_F(RegistryTest, DeletingKeysAndValues)
{
    const std::string base = "Software\\Microsoft\\MediaPlayer\\Objects\\Effects\\Velorin2";
    ASSERT_TRUE(Registry::SetString(RegistryRoot::LocalMachine, base + "\\Properties", "name", "Velorin"));
    // base + "Other" shares base's text but not its path component, so deleting base must leave
    // it.
    ASSERT_TRUE(Registry::SetString(RegistryRoot::LocalMachine, base + "Other", "name", "kept"));
    // The value name matches ignoring case. The second delete finds nothing and returns false.
    EXPECT_TRUE(Registry::DeleteValue(RegistryRoot::LocalMachine, base + "\\Properties", "NAME"));
    EXPECT_FALSE(Registry::DeleteValue(RegistryRoot::LocalMachine, base + "\\Properties", "name"));

    EXPECT_TRUE(Registry::DeleteKey(RegistryRoot::LocalMachine, base));
    EXPECT_FALSE(Registry::KeyExists(RegistryRoot::LocalMachine, base + "\\Properties"));
    EXPECT_FALSE(Registry::KeyExists(RegistryRoot::LocalMachine, base));
    EXPECT_EQ(Registry::GetString(RegistryRoot::LocalMachine, base + "Other", "name"), "kept")
        << "a key that merely shares a prefix survives";
    // The key is already gone, so deleting it again returns false.
    EXPECT_FALSE(Registry::DeleteKey(RegistryRoot::LocalMachine, base));
}

TEST_F(RegistryTest, AValueWrittenByOneProcessIsReadByAnother)
{
    // The child writes to the file and exits. The parent's read can only come from the file, since
    // fork shares no later memory.
    const int written = InChild([] {
        return Registry::SetString(RegistryRoot::CurrentUser, "Software\\Norvane\\Velorin Editor",
                                   "Install Path", "/usr/lib/velorin/") ? 0 : 1;
    });
    ASSERT_EQ(written, 0);
    EXPECT_EQ(Registry::GetString(RegistryRoot::CurrentUser, "Software\\Norvane\\Velorin Editor", "Install Path"),
              "/usr/lib/velorin/");
}

TEST_F(RegistryTest, ConcurrentWritersFromTwoProcessesLoseNothing)
{
    // Each child writes 60 distinct names under one key at the same time. If either write worked
    // from a stale copy of the file, the other's names would be missing from the final 120.
    constexpr int perWriter = 60;
    auto writer = [](const char* prefix) {
        return [prefix] {
            for (int i = 0; i < perWriter; ++i)
                if (!Registry::SetDword(RegistryRoot::CurrentUser, "Software\\Test", prefix + std::to_string(i), i))
                    return 1;
            return 0;
        };
    };
    const pid_t a = fork();
    if (a == 0)
        _exit(writer("a")());
    const pid_t b = fork();
    if (b == 0)
        _exit(writer("b")());
    int statusA = 0, statusB = 0;
    waitpid(a, &statusA, 0);
    waitpid(b, &statusB, 0);
    ASSERT_EQ(WEXITSTATUS(statusA), 0);
    ASSERT_EQ(WEXITSTATUS(statusB), 0);

    EXPECT_EQ(Registry::GetValueNames(RegistryRoot::CurrentUser, "Software\\Test").size(), 2u * perWriter);
    for (int i = 0; i < perWriter; ++i) {
        EXPECT_EQ(Registry::GetDword(RegistryRoot::CurrentUser, "Software\\Test", "a" + std::to_string(i)), unsigned(i));
        EXPECT_EQ(Registry::GetDword(RegistryRoot::CurrentUser, "Software\\Test", "b" + std::to_string(i)), unsigned(i));
    }
}

TEST_F(RegistryTest, ALeftoverTemporaryFileFromACrashDoesNotReplaceTheHive)
{
    ASSERT_TRUE(Registry::SetDword(RegistryRoot::CurrentUser, "Software\\Test", "kept", 7));
    // What a writer that died before its rename leaves behind.
    std::ofstream(m_folder / "HKEY_CURRENT_USER.reg.tmp.99999") << "K\tSoftware\\Test\nD\tkept\t1\n";
    EXPECT_EQ(Registry::GetDword(RegistryRoot::CurrentUser, "Software\\Test", "kept"), 7u);
}

TEST_F(RegistryTest, AnUnwritableFolderFailsCleanly)
{
    // A folder cannot be created under /proc, so the write reports false and the read comes back
    // empty instead of failing some other way.
    setenv("NORVANE_REGISTRY_DIR", "/proc/no-such-registry", 1);
    EXPECT_FALSE(Registry::SetDword(RegistryRoot::CurrentUser, "Software\\Test", "x", 1));
    EXPECT_FALSE(Registry::GetDword(RegistryRoot::CurrentUser, "Software\\Test", "x"));
}
