// A module serving one class, CLSID_TestCounter, with the four in-process server entry points.

#include "platform/com/tests/TestServer.h"

namespace {

// Held by each live TestCounter and by each factory ServeClassObject returns, so DllCanUnloadNow
// answers from it.
com::ModuleLock g_lock;
LONG g_live = 0;

// Each instance keeps its own value from 0, so its first Increment returns 1; LiveObjects reports
// the module-wide count.
class TestCounter final : public ITestCounter {
public:
    TestCounter() { g_lock.Lock(); ++g_live; }

    HRESULT QueryInterface(REFIID riid, void** object) override
    {
        if (!object) return E_POINTER;
        if (riid == IID_IUnknown || riid == ITestCounter::iid) {
            *object = static_cast<ITestCounter*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return m_refs.Increment(); }
    ULONG Release() override
    {
        const ULONG left = m_refs.Decrement();
        if (left == 0) delete this;
        return left;
    }
    LONG Increment() override { return ++m_value; }
    LONG LiveObjects() override { return g_live; }

private:
    ~TestCounter() override { --g_live; g_lock.Unlock(); }

    com::RefCount m_refs;
    LONG m_value = 0;
};

} // namespace

// Serves only CLSID_TestCounter; ServeClassObject turns away any other class id.
extern "C" HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void** object)
{
    return com::ServeClassObject<TestCounter>(clsid, CLSID_TestCounter, g_lock, riid, object);
}

extern "C" HRESULT DllCanUnloadNow() { return g_lock.CanUnloadNow(); }

extern "C" HRESULT DllRegisterServer()
{
    // The module path comes from the address of a function in this module, so the registration
    // points at the file this code was loaded from.
    com::InprocServerRegistration registration{CLSID_TestCounter, "Test Counter Class",
                                               com::ModuleFileName(reinterpret_cast<const void*>(&DllRegisterServer)),
                                               "Apartment", ""};
    return com::RegisterInprocServer(registration);
}

extern "C" HRESULT DllUnregisterServer() { return com::UnregisterInprocServer(CLSID_TestCounter); }
