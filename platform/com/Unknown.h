#pragma once
// The root of every component interface, and a smart pointer for holding one.
//
// Reference rules (the same on both sides of the player/plug-in boundary):
// - An interface pointer returned through an out-parameter (QueryInterface, CreateInstance,
//   get_... properties) carries one reference that the receiver must Release.
// - An interface pointer passed as an [in] argument is only borrowed for the call; a callee
//   that keeps it calls AddRef first and Release when it lets go.
// - An object deletes itself when Release brings its count to 0; nobody calls delete on an
//   interface pointer (the destructor is protected for that reason).

#include "platform/com/Guid.h"
#include "platform/com/Types.h"

#include <utility>

class IUnknown {
public:
    // {00000000-0000-0000-C000-000000000046}
    static constexpr IID iid = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

    // On success *object holds an AddRef'ed pointer to the interface asked for; on
    // E_NOINTERFACE it is set to null. A null object gives E_POINTER.
    virtual HRESULT QueryInterface(REFIID riid, void** object) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    virtual ~IUnknown() = default;
};

constexpr IID IID_IUnknown = IUnknown::iid;

// Makes objects of one class (the object a module hands out through DllGetClassObject).
class IClassFactory : public IUnknown {
public:
    // {00000001-0000-0000-C000-000000000046}
    static constexpr IID iid = {0x00000001, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

    // outer must be null (no aggregation: CLASS_E_NOAGGREGATION otherwise).
    virtual HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** object) = 0;
    // Keeps the module loaded while locked (counts, like AddRef on the module).
    virtual HRESULT LockServer(BOOL lock) = 0;
};

constexpr IID IID_IClassFactory = IClassFactory::iid;

namespace com {

// Holds one reference to an interface and releases it when it goes. T must declare a static
// `iid` member for As() and QueryFrom().
template <class T>
class ComPtr {
public:
    ComPtr() = default;
    ComPtr(std::nullptr_t) {}
    // Takes a new reference to p.
    explicit ComPtr(T* p) : m_p(p) { if (m_p) m_p->AddRef(); }
    ComPtr(const ComPtr& other) : ComPtr(other.m_p) {}
    ComPtr(ComPtr&& other) noexcept : m_p(std::exchange(other.m_p, nullptr)) {}
    ~ComPtr() { Reset(); }
    ComPtr& operator=(ComPtr other) noexcept { std::swap(m_p, other.m_p); return *this; }

    // Adopts a pointer that already carries a reference (as returned by a call).
    static ComPtr Adopt(T* p) { ComPtr result; result.m_p = p; return result; }

    T* Get() const { return m_p; }
    T* operator->() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }
    // Releases what it holds and gives the address for a call that returns a new reference.
    T** Out() { Reset(); return &m_p; }
    void** OutVoid() { return reinterpret_cast<void**>(Out()); }
    // Gives the reference away to the caller.
    T* Detach() { return std::exchange(m_p, nullptr); }
    void Reset() { if (T* p = std::exchange(m_p, nullptr)) p->Release(); }

    // QueryInterface for another interface; null when the object does not have it.
    template <class U>
    ComPtr<U> As() const {
        ComPtr<U> result;
        if (m_p) m_p->QueryInterface(U::iid, result.OutVoid());
        return result;
    }

private:
    T* m_p = nullptr;
};

} // namespace com
