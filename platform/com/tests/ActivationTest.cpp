// Registration through the module's own entry points (norvane-regsvr) and activation of the
// registered class by its id, through the registry and dlopen.

#include "platform/com/Com.h"
#include "platform/com/tests/TestServer.h"
#include "platform/win/Registry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using win::Registry;
using win::RegistryRoot;

// The class key that registering the test server is expected to create; the checks below read
// values under it.
const std::string kClassKey = "CLSID\\{0E3C9A55-71F2-4B8D-A6E0-5C4B3A291D07}";

int RunRegsvr(const std::string& arguments)
{
    // /s stops norvane-regsvr from printing on success, and both output streams are thrown away,
    // so only the exit code is checked.
    const std::string command = std::string(NORVANE_REGSVR) + " /s " + arguments + " >/dev/null 2>&1";
    // WEXITSTATUS takes the child's exit code (0, 1 or 2 from norvane-regsvr) out of the status
    // that std::system returns.
    return WEXITSTATUS(std::system(command.c_str()));
}

// Each test gets a registry folder of its own: the tests of this program run in parallel.
class Activation : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The base is read once per process, before any test sets the variable, so each test's
        // folder sits beside the others and not inside the previous test's folder.
        static const std::string base = [] {
            const char* folder = std::getenv("NORVANE_REGISTRY_DIR");
            return std::string(folder && *folder ? folder : "com-test-registry");
        }();
        const std::string folder = base + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Removing what an earlier run left gives each test an empty registry.
        std::filesystem::remove_all(folder);
        // Processes started by std::system inherit this variable, so norvane-regsvr sees the same
        // folder as the checks here.
        setenv("NORVANE_REGISTRY_DIR", folder.c_str(), 1);
    }
};

TEST_F(Activation, RegsvrWritesAndRemovesTheClassKey)
{
    // An unrelated class key, so the unregister step can show that only the test server's own key
    // is removed.
    Registry::CreateKey(RegistryRoot::ClassesRoot, "CLSID\\{00000000-0000-0000-0000-000000000001}");
    ASSERT_EQ(0, RunRegsvr(COM_TEST_SERVER));
    EXPECT_EQ("Test Counter Class", Registry::GetString(RegistryRoot::ClassesRoot, kClassKey, "").value_or(""));
    EXPECT_EQ(COM_TEST_SERVER, Registry::GetString(RegistryRoot::ClassesRoot, kClassKey + "\\InprocServer32", "").value_or(""));
    EXPECT_EQ("Apartment", Registry::GetString(RegistryRoot::ClassesRoot, kClassKey + "\\InprocServer32", "ThreadingModel").value_or(""));
    // The test server registers no type library, so no TypeLib value may appear.
    EXPECT_FALSE(Registry::GetString(RegistryRoot::ClassesRoot, kClassKey, "TypeLib").has_value());

    ASSERT_EQ(0, RunRegsvr(std::string("/u ") + COM_TEST_SERVER));
    EXPECT_FALSE(Registry::KeyExists(RegistryRoot::ClassesRoot, kClassKey));
    EXPECT_TRUE(Registry::KeyExists(RegistryRoot::ClassesRoot, "CLSID\\{00000000-0000-0000-0000-000000000001}"))
        << "other classes stay";
    EXPECT_EQ(0, RunRegsvr(std::string("/u ") + COM_TEST_SERVER)) << "unregistering twice is no error";
}

TEST_F(Activation, RegsvrReportsBadModules)
{
    EXPECT_EQ(1, RunRegsvr("/nonexistent/libnothing.so"));
    EXPECT_EQ(1, RunRegsvr(NOT_A_SERVER));
    // An empty argument leaves norvane-regsvr with no module name, which is exit code 2.
    EXPECT_EQ(2, RunRegsvr(""));
}

TEST_F(Activation, CreatesARegisteredClass)
{
    ASSERT_EQ(0, RunRegsvr(COM_TEST_SERVER));
    com::ComPtr<ITestCounter> counter;
    ASSERT_EQ(S_OK, CoCreateInstance(CLSID_TestCounter, nullptr, CLSCTX_INPROC_SERVER, ITestCounter::iid, counter.OutVoid()))
        << com::LastActivationError();
    EXPECT_EQ(1, counter->Increment());
    EXPECT_EQ(2, counter->Increment());
    EXPECT_EQ(1, counter->LiveObjects());

    com::ComPtr<ITestCounter> another;
    ASSERT_EQ(S_OK, CoCreateInstance(CLSID_TestCounter, nullptr, CLSCTX_INPROC_SERVER, ITestCounter::iid, another.OutVoid()));
    // Each object counts on its own, while LiveObjects counts the objects that exist: it goes from
    // 2 back to 1 once the second object is released.
    EXPECT_EQ(1, another->Increment()) << "a second object has its own state";
    EXPECT_EQ(2, another->LiveObjects());
    another.Reset();
    EXPECT_EQ(1, counter->LiveObjects());

    // A non-null starting value, so the check below shows that the failed call wrote null into the
    // out-parameter.
    void* object = reinterpret_cast<void*>(1);
    EXPECT_EQ(E_NOINTERFACE, CoCreateInstance(CLSID_TestCounter, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, &object));
    EXPECT_EQ(nullptr, object);
}

TEST_F(Activation, ReportsWhatIsMissing)
{
    void* object = reinterpret_cast<void*>(1);
    // This test's registry folder starts empty, so activation fails at the class lookup.
    EXPECT_EQ(REGDB_E_CLASSNOTREG, CoCreateInstance(CLSID_TestCounter, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, &object));
    EXPECT_EQ(nullptr, object);

    // Only InprocServer32 is written, and it points to a file that does not exist.
    Registry::SetString(RegistryRoot::ClassesRoot, kClassKey + "\\InprocServer32", "", "/nonexistent/libgone.so");
    EXPECT_EQ(CO_E_DLLNOTFOUND, CoCreateInstance(CLSID_TestCounter, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, &object));
    EXPECT_FALSE(com::LastActivationError().empty());

    Registry::SetString(RegistryRoot::ClassesRoot, kClassKey + "\\InprocServer32", "", NOT_A_SERVER);
    // A module that exists but is not a server gives CO_E_ERRORINDLL, which is distinct from the
    // missing file above.
    EXPECT_EQ(CO_E_ERRORINDLL, CoCreateInstance(CLSID_TestCounter, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, &object));
    // The registry still names a module that is not a server, yet a non-null outer gives
    // CLASS_E_NOAGGREGATION; the aggregation check therefore comes before the module is used.
    EXPECT_EQ(CLASS_E_NOAGGREGATION,
              CoCreateInstance(CLSID_TestCounter, reinterpret_cast<IUnknown*>(&object), CLSCTX_INPROC_SERVER, IID_IUnknown, &object));
}

} // namespace
