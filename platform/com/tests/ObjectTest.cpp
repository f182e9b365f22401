// Reference counts, the class factory and the module lock, in process.

#include "platform/com/Com.h"

#include <gtest/gtest.h>

namespace {

class IProbe : public IUnknown {
public:
    static constexpr IID iid = {0x1D2E3F40, 0x1111, 0x2222, {1, 2, 3, 4, 5, 6, 7, 8}};
    virtual int Live() = 0;
};

// Shared by every Probe and every factory served below; the tests expect CanUnloadNow to give
// S_FALSE while a Probe, a factory or a LockServer hold exists, and S_OK once none does.
com::ModuleLock g_lock;
// Counts live Probes, so the tests can see an object freed the moment its last reference goes.
int g_live = 0;

class Probe final : public IProbe {
public:
    Probe() { ++g_live; g_lock.Lock(); }
    HRESULT QueryInterface(REFIID riid, void** object) override
    {
        if (!object) return E_POINTER;
        if (riid == IID_IUnknown || riid == IProbe::iid) {
            *object = static_cast<IProbe*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return m_refs.Increment(); }
    // Deletes itself when the count reaches zero; the destructor is private, so this is the only
    // way a Probe is freed.
    ULONG Release() override
    {
        const ULONG left = m_refs.Decrement();
        if (left == 0) delete this;
        return left;
    }
    int Live() override { return g_live; }

private:
    ~Probe() override { --g_live; g_lock.Unlock(); }
    com::RefCount m_refs;
};

const CLSID kProbeClass = {0xAA, 0xBB, 0xCC, {9, 9, 9, 9, 9, 9, 9, 9}};

TEST(ClassFactory, MakesObjectsAndCountsReferences)
{
    com::ComPtr<IClassFactory> factory;
    // Given the class asked for and the class served; when they match it returns a factory, which
    // itself holds the module.
    ASSERT_EQ(S_OK, com::ServeClassObject<Probe>(kProbeClass, kProbeClass, g_lock, IID_IClassFactory, factory.OutVoid()));
    EXPECT_EQ(S_FALSE, g_lock.CanUnloadNow());  // the factory holds the module

    com::ComPtr<IProbe> probe;
    ASSERT_EQ(S_OK, factory->CreateInstance(nullptr, IProbe::iid, probe.OutVoid()));
    EXPECT_EQ(1, probe->Live());
    {
        // A copy and As each add a reference; leaving the block releases both, so g_live stays 1
        // until probe itself is reset.
        com::ComPtr<IProbe> second = probe;  // AddRef
        com::ComPtr<IUnknown> asUnknown = probe.As<IUnknown>();
        EXPECT_TRUE(asUnknown);
    }
    EXPECT_EQ(1, g_live);
    probe.Reset();
    EXPECT_EQ(0, g_live);

    factory.Reset();
    EXPECT_EQ(S_OK, g_lock.CanUnloadNow());
}

TEST(ClassFactory, RefusesAggregationUnknownInterfacesAndOtherClasses)
{
    com::ComPtr<IClassFactory> factory;
    ASSERT_EQ(S_OK, com::ServeClassObject<Probe>(kProbeClass, kProbeClass, g_lock, IID_IClassFactory, factory.OutVoid()));

    void* object = reinterpret_cast<void*>(1);
    const IID unknownInterface = {0x12345678, 0, 0, {0, 0, 0, 0, 0, 0, 0, 1}};
    // An interface Probe lacks must fail with the out pointer cleared, and the object made for the
    // request must not survive.
    EXPECT_EQ(E_NOINTERFACE, factory->CreateInstance(nullptr, unknownInterface, &object));
    EXPECT_EQ(nullptr, object);
    EXPECT_EQ(0, g_live) << "an object nobody could take must be deleted";

    com::ComPtr<IUnknown> outer;
    ASSERT_EQ(S_OK, factory->CreateInstance(nullptr, IID_IUnknown, outer.OutVoid()));
    // Passing an outer unknown asks for aggregation, which this factory refuses.
    EXPECT_EQ(CLASS_E_NOAGGREGATION, factory->CreateInstance(outer.Get(), IID_IUnknown, &object));
    EXPECT_EQ(E_POINTER, factory->CreateInstance(nullptr, IID_IUnknown, nullptr));
    outer.Reset();

    // LockServer(1) keeps the module held after the factory is gone, so the test unlocks directly
    // to balance it.
    EXPECT_EQ(S_OK, factory->LockServer(1));
    factory.Reset();
    EXPECT_EQ(S_FALSE, g_lock.CanUnloadNow());
    g_lock.Unlock();  // what LockServer(FALSE) does
    EXPECT_EQ(S_OK, g_lock.CanUnloadNow());

    const CLSID other = {0x1, 0x2, 0x3, {0, 0, 0, 0, 0, 0, 0, 0}};
    // A class id other than the served one gets CLASS_E_CLASSNOTAVAILABLE and a null out pointer.
    EXPECT_EQ(CLASS_E_CLASSNOTAVAILABLE, com::ServeClassObject<Probe>(other, kProbeClass, g_lock, IID_IClassFactory, &object));
    EXPECT_EQ(nullptr, object);
}

} // namespace
