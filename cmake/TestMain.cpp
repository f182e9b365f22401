// The main of every test executable. CTest runs each test in a process of its own and many
// at once, so each process gets a registry folder of its own below the one CTest names: tests
// that write settings never see each other's values. Children a test starts inherit it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Tests never need a sound card; programs they start inherit this too.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const char* base = std::getenv("NORVANE_REGISTRY_DIR");
    const std::filesystem::path folder = std::filesystem::path(base && *base ? base : "/tmp/norvane-test-registry")
        / std::to_string(getpid());
    std::filesystem::remove_all(folder);
    setenv("NORVANE_REGISTRY_DIR", folder.c_str(), 1);
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return result;
}
