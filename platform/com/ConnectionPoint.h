#pragma once
// Outgoing interfaces: an object that fires events (the player's core) offers one connection
// point per event interface through IConnectionPointContainer; a listener (the plug-in) finds
// the point by the event interface's IID and Advises it its sink, receiving a cookie that it
// hands back to Unadvise.
//
// Ownership: the point holds one reference to each advised sink until Unadvise (or until the
// point itself goes). A sink may Unadvise while an event is being fired; the firing goes on
// over the sinks that were advised when it began. The point's AddRef/Release are those of
// the container that owns it: a point lives exactly as long as its container.

#include "platform/com/Unknown.h"

#include <vector>

class IConnectionPointContainer;
class IEnumConnections;       // enumeration is not offered
class IEnumConnectionPoints;  // enumeration is not offered

class IConnectionPoint : public IUnknown {
public:
    // {B196B286-BAB4-101A-B69C-00AA00341D07}
    static constexpr IID iid = {0xB196B286, 0xBAB4, 0x101A, {0xB6, 0x9C, 0x00, 0xAA, 0x00, 0x34, 0x1D, 0x07}};

    virtual HRESULT GetConnectionInterface(IID* eventInterface) = 0;
    virtual HRESULT GetConnectionPointContainer(IConnectionPointContainer** container) = 0;
    // sink must offer the event interface (CONNECT_E_CANNOTCONNECT otherwise); the cookie is
    // never 0 on success.
    virtual HRESULT Advise(IUnknown* sink, DWORD* cookie) = 0;
    // CONNECT_E_NOCONNECTION for a cookie that is not advised.
    virtual HRESULT Unadvise(DWORD cookie) = 0;
    virtual HRESULT EnumConnections(IEnumConnections** connections) = 0;
};

class IConnectionPointContainer : public IUnknown {
public:
    // {B196B284-BAB4-101A-B69C-00AA00341D07}
    static constexpr IID iid = {0xB196B284, 0xBAB4, 0x101A, {0xB6, 0x9C, 0x00, 0xAA, 0x00, 0x34, 0x1D, 0x07}};

    virtual HRESULT EnumConnectionPoints(IEnumConnectionPoints** points) = 0;
    // CONNECT_E_NOCONNECTION when the object fires no such interface.
    virtual HRESULT FindConnectionPoint(REFIID eventInterface, IConnectionPoint** point) = 0;
};

constexpr IID IID_IConnectionPoint = IConnectionPoint::iid;
constexpr IID IID_IConnectionPointContainer = IConnectionPointContainer::iid;

namespace com {

// The sinks of one point, without knowing their interface.
class ConnectionPointBase : public IConnectionPoint {
public:
    // container: the owner (not owned; its count is this point's count).
    ConnectionPointBase(IConnectionPointContainer& container, const IID& eventInterface);
    ~ConnectionPointBase() override;
    ConnectionPointBase(const ConnectionPointBase&) = delete;
    ConnectionPointBase& operator=(const ConnectionPointBase&) = delete;

    HRESULT QueryInterface(REFIID riid, void** object) override;
    ULONG AddRef() override;
    ULONG Release() override;
    HRESULT GetConnectionInterface(IID* eventInterface) override;
    HRESULT GetConnectionPointContainer(IConnectionPointContainer** container) override;
    HRESULT Advise(IUnknown* sink, DWORD* cookie) override;
    HRESULT Unadvise(DWORD cookie) override;
    HRESULT EnumConnections(IEnumConnections** connections) override;

    std::size_t SinkCount() const { return m_sinks.size(); }
    // Drops every sink (the owner calls it when it shuts down).
    void UnadviseAll();

protected:
    // The advised sinks, as queried for the event interface, each with one reference added
    // for the caller (a snapshot; ReleaseAll when done).
    std::vector<IUnknown*> TakeSnapshot() const;
    static void ReleaseAll(const std::vector<IUnknown*>& sinks);

private:
    struct Connection {
        DWORD cookie;
        IUnknown* sink;  // the event interface, one reference held
    };
    IConnectionPointContainer& m_container;
    IID m_eventInterface;
    std::vector<Connection> m_sinks;
    DWORD m_nextCookie = 1;
};

// A point for an event interface (which declares static `iid`): Fire calls a member on
// every sink advised when the firing began.
template <class EventInterface>
class ConnectionPoint final : public ConnectionPointBase {
public:
    explicit ConnectionPoint(IConnectionPointContainer& container)
        : ConnectionPointBase(container, EventInterface::iid) {}

    template <class Call>
    void Fire(Call&& call) const
    {
        const std::vector<IUnknown*> sinks = TakeSnapshot();
        for (IUnknown* sink : sinks) call(static_cast<EventInterface*>(sink));
        ReleaseAll(sinks);
    }
};

} // namespace com
