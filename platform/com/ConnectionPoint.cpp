/*
 * Keeps the sinks connected to one event interface of a container and borrows the container's
 * reference count, so it lives as long as the container. Advise keeps the sink's event interface,
 * with the reference QueryInterface added, under a fresh cookie; Unadvise and UnadviseAll release
 * it. Callers fire events over the copy from TakeSnapshot, where each entry holds a reference of
 * its own, and hand it back to ReleaseAll. A sink that unadvises during the call therefore stays
 * alive.
 */
#include "platform/com/ConnectionPoint.h"

#include <algorithm>

namespace com {

ConnectionPointBase::ConnectionPointBase(IConnectionPointContainer& container, const IID& eventInterface)
    : m_container(container), m_eventInterface(eventInterface)
{
}

ConnectionPointBase::~ConnectionPointBase() { UnadviseAll(); }

HRESULT ConnectionPointBase::QueryInterface(REFIID riid, void** object)
{
    if (!object) return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IConnectionPoint) {
        *object = static_cast<IConnectionPoint*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG ConnectionPointBase::AddRef() { return m_container.AddRef(); }

ULONG ConnectionPointBase::Release() { return m_container.Release(); }

HRESULT ConnectionPointBase::GetConnectionInterface(IID* eventInterface)
{
    if (!eventInterface) return E_POINTER;
    *eventInterface = m_eventInterface;
    return S_OK;
}

HRESULT ConnectionPointBase::GetConnectionPointContainer(IConnectionPointContainer** container)
{
    if (!container) return E_POINTER;
    // The caller receives a reference, which it must release.
    m_container.AddRef();
    *container = &m_container;
    return S_OK;
}

HRESULT ConnectionPointBase::Advise(IUnknown* sink, DWORD* cookie)
{
    if (!cookie) return E_POINTER;
    *cookie = 0;
    if (!sink) return E_POINTER;
    void* events = nullptr;
    if (FAILED(sink->QueryInterface(m_eventInterface, &events)) || !events) return CONNECT_E_CANNOTCONNECT;
    // After wrapping past 0xFFFFFFFF the counter would give 0 again, so 0 is skipped.
    if (m_nextCookie == 0) ++m_nextCookie;  // 0 means "not connected" to every caller
    m_sinks.push_back(Connection{m_nextCookie, static_cast<IUnknown*>(events)});
    *cookie = m_nextCookie++;
    return S_OK;
}

HRESULT ConnectionPointBase::Unadvise(DWORD cookie)
{
    const auto found = std::find_if(m_sinks.begin(), m_sinks.end(),
                                    [cookie](const Connection& c) { return c.cookie == cookie; });
    if (found == m_sinks.end()) return CONNECT_E_NOCONNECTION;
    IUnknown* sink = found->sink;
    m_sinks.erase(found);
    sink->Release();  // last, since the sink may be deleted by it
    return S_OK;
}

HRESULT ConnectionPointBase::EnumConnections(IEnumConnections** connections)
{
    if (connections) *connections = nullptr;
    return E_NOTIMPL;
}

void ConnectionPointBase::UnadviseAll()
{
    std::vector<Connection> sinks;
    // Swapping first empties m_sinks before any Release runs, so a sink that calls Unadvise again
    // from inside its Release finds nothing left.
    sinks.swap(m_sinks);
    for (const Connection& c : sinks) c.sink->Release();
}

std::vector<IUnknown*> ConnectionPointBase::TakeSnapshot() const
{
    std::vector<IUnknown*> sinks;
    sinks.reserve(m_sinks.size());
    for (const Connection& c : m_sinks) {
        c.sink->AddRef();
        sinks.push_back(c.sink);
    }
    return sinks;
}

void ConnectionPointBase::ReleaseAll(const std::vector<IUnknown*>& sinks)
{
    for (IUnknown* sink : sinks) sink->Release();
}

} // namespace com
