#pragma once
// The class object a module hands out from DllGetClassObject, and the lock count that says
// whether the module may be unloaded.
//
// A module defines one ModuleLock for itself (a static object in its own code) and lets
// each of its objects Lock() it on construction and Unlock() it on destruction; the class
// factory locks it while it lives and for LockServer(TRUE). DllCanUnloadNow then answers
// lock.CanUnloadNow().

#include "platform/com/Unknown.h"

#include <new>
#include <type_traits>

namespace com {

class ModuleLock {
public:
    void Lock() { ++m_count; }
    void Unlock() { --m_count; }
    long Count() const { return m_count; }
    // S_OK when nothing holds the module, S_FALSE otherwise.
    HRESULT CanUnloadNow() const { return m_count == 0 ? S_OK : S_FALSE; }

private:
    long m_count = 0;  // the player calls everything on one thread
};

// The reference count of an object: starts at 0, Release deletes at 0.
class RefCount {
public:
    ULONG Increment() { return ++m_count; }
    ULONG Decrement() { return --m_count; }
    ULONG Value() const { return m_count; }

private:
    ULONG m_count = 0;
};

// A class factory with its own count; CreateObject makes the object.
class ClassFactoryBase : public IClassFactory {
public:
    explicit ClassFactoryBase(ModuleLock& lock);

    HRESULT QueryInterface(REFIID riid, void** object) override;
    ULONG AddRef() override;
    ULONG Release() override;
    HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** object) override;
    HRESULT LockServer(BOOL lock) override;

protected:
    ~ClassFactoryBase() override;
    // A new object with a count of 0 (CreateInstance takes and drops the first reference),
    // or null when it cannot be made.
    virtual IUnknown* CreateObject() = 0;

private:
    ModuleLock& m_lock;
    RefCount m_refs;
};

// The IUnknown of an object. A class with several interfaces (several IUnknown bases) names
// the one that stands for it: `using PrimaryInterface = IWMPEffects2;`.
template <class T>
IUnknown* PrimaryUnknown(T* object)
{
    if constexpr (std::is_convertible_v<T*, IUnknown*>)
        return object;
    else
        return static_cast<typename T::PrimaryInterface*>(object);
}

// Makes objects of T with `new T()`. T implements IUnknown and starts with a count of 0.
template <class T>
class ClassFactory final : public ClassFactoryBase {
public:
    using ClassFactoryBase::ClassFactoryBase;

protected:
    IUnknown* CreateObject() override
    {
        T* object = new (std::nothrow) T();
        return object ? PrimaryUnknown(object) : nullptr;
    }
};

// The body of a module's DllGetClassObject for one class: CLASS_E_CLASSNOTAVAILABLE when
// requested is not served, otherwise a new ClassFactory<T> queried for riid.
template <class T>
HRESULT ServeClassObject(REFCLSID requested, REFCLSID served, ModuleLock& lock, REFIID riid, void** object)
{
    if (!object) return E_POINTER;
    *object = nullptr;
    if (requested != served) return CLASS_E_CLASSNOTAVAILABLE;
    ClassFactory<T>* factory = new (std::nothrow) ClassFactory<T>(lock);
    if (!factory) return E_OUTOFMEMORY;
    factory->AddRef();
    const HRESULT result = factory->QueryInterface(riid, object);
    factory->Release();
    return result;
}

} // namespace com
