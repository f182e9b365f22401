/*
 * Implements the shared class factory: it holds the module lock from construction to destruction
 * and counts its own references, deleting itself when they reach 0. It makes objects through the
 * subclass's CreateObject.
 */
#include "platform/com/ClassFactory.h"

namespace com {

ClassFactoryBase::ClassFactoryBase(ModuleLock& lock) : m_lock(lock) { m_lock.Lock(); }

ClassFactoryBase::~ClassFactoryBase() { m_lock.Unlock(); }

HRESULT ClassFactoryBase::QueryInterface(REFIID riid, void** object)
{
    if (!object) return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IClassFactory) {
        *object = static_cast<IClassFactory*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG ClassFactoryBase::AddRef() { return m_refs.Increment(); }

ULONG ClassFactoryBase::Release()
{
    const ULONG left = m_refs.Decrement();
    // No member may be touched after delete, hence the local left is returned.
    if (left == 0) delete this;
    return left;
}

HRESULT ClassFactoryBase::CreateInstance(IUnknown* outer, REFIID riid, void** object)
{
    if (!object) return E_POINTER;
    *object = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    IUnknown* created = CreateObject();
    if (!created) return E_OUTOFMEMORY;
    // The first reference keeps the object alive while it is asked for riid; when it lacks
    // riid, the Release deletes it.
    created->AddRef();
    const HRESULT result = created->QueryInterface(riid, object);
    created->Release();
    return result;
}

HRESULT ClassFactoryBase::LockServer(BOOL lock)
{
    // Uses the same count as the factory's own lock, so each TRUE needs a matching FALSE before
    // CanUnloadNow answers S_OK.
    if (lock)
        m_lock.Lock();
    else
        m_lock.Unlock();
    return S_OK;
}

} // namespace com
