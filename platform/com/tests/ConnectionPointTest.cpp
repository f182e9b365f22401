// Advising, firing and unadvising sinks on a connection point owned by a container.

#include "platform/com/Com.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// An event interface with one method; the sinks below implement it and the connection point under
// test is typed on it.
class ITicks : public IUnknown {
public:
    static constexpr IID iid = {0x5A5A5A5A, 0x1234, 0x5678, {1, 1, 2, 2, 3, 3, 4, 4}};
    virtual void Tick(int value) = 0;
};

// A sink counting its ticks; onTick runs inside each tick.
class TickSink final : public ITicks {
public:
    // Answers IID_IUnknown and ITicks::iid with the same ITicks pointer and adds a reference, so
    // refs counts every hold taken through a query; any other id clears the out pointer and fails.
    HRESULT QueryInterface(REFIID riid, void** object) override
    {
        if (riid == IID_IUnknown || riid == ITicks::iid) {
            *object = static_cast<ITicks*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return ++refs; }
    ULONG Release() override { return --refs; }  // lives on the test's stack
    void Tick(int value) override
    {
        ticks.push_back(value);
        // The value is recorded before the callback runs, so ticks holds it even when the callback
        // drops connections in the middle of a Fire.
        if (onTick) onTick();
    }

    // Lets the tests check that each Advise takes one reference and each Unadvise or UnadviseAll
    // gives it back: 1 after Advise, 0 after.
    ULONG refs = 0;
    std::vector<int> ticks;
    std::function<void()> onTick;
};

// A sink of another interface only.
class Stranger final : public IUnknown {
public:
    // Answers only IID_IUnknown, so any query for ITicks fails with E_NOINTERFACE; its counts stay
    // at 1 because nothing deletes it.
    HRESULT QueryInterface(REFIID riid, void** object) override
    {
        *object = riid == IID_IUnknown ? this : nullptr;
        return *object ? S_OK : E_NOINTERFACE;
    }
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
};

class Source final : public IConnectionPointContainer {
public:
    HRESULT QueryInterface(REFIID riid, void** object) override
    {
        if (riid == IID_IUnknown || riid == IID_IConnectionPointContainer) {
            *object = static_cast<IConnectionPointContainer*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return ++refs; }
    ULONG Release() override { return --refs; }
    HRESULT EnumConnectionPoints(IEnumConnectionPoints**) override { return E_NOTIMPL; }
    // Hands out the one embedded point with a reference added, which the test's ComPtr later
    // releases; the first test expects that reference to show in the container's refs.
    HRESULT FindConnectionPoint(REFIID riid, IConnectionPoint** found) override
    {
        if (!found) return E_POINTER;
        *found = nullptr;
        if (riid != ITicks::iid) return CONNECT_E_NOCONNECTION;
        point.AddRef();
        *found = &point;
        return S_OK;
    }

    ULONG refs = 0;
    // Bound to the container it belongs to; refs is declared first, so it is initialised before
    // the point is built.
    com::ConnectionPoint<ITicks> point{*this};
};

// Follows connections from start to end: two distinct nonzero cookies, one reference per advised
// sink, delivery to each advised sink, refusal of a used cookie, and UnadviseAll releasing what is
// left.
TEST(ConnectionPoint, AdviseFireUnadvise)
{
    Source source;
    TickSink a;
    TickSink b;
    com::ComPtr<IConnectionPoint> point;
    ASSERT_EQ(S_OK, source.FindConnectionPoint(ITicks::iid, point.Out()));
    EXPECT_EQ(1u, source.refs) << "the point counts on its container";

    DWORD cookieA = 0;
    DWORD cookieB = 0;
    ASSERT_EQ(S_OK, point->Advise(&a, &cookieA));
    ASSERT_EQ(S_OK, point->Advise(&b, &cookieB));
    EXPECT_NE(0u, cookieA);
    EXPECT_NE(cookieA, cookieB);
    EXPECT_EQ(1u, a.refs);

    source.point.Fire([](ITicks* sink) { sink->Tick(1); });
    EXPECT_EQ(std::vector<int>{1}, a.ticks);
    EXPECT_EQ(std::vector<int>{1}, b.ticks);

    EXPECT_EQ(S_OK, point->Unadvise(cookieA));
    EXPECT_EQ(0u, a.refs);
    // A cookie works once: a second Unadvise with cookieA gets CONNECT_E_NOCONNECTION.
    EXPECT_EQ(CONNECT_E_NOCONNECTION, point->Unadvise(cookieA));
    source.point.Fire([](ITicks* sink) { sink->Tick(2); });
    EXPECT_EQ(std::vector<int>{1}, a.ticks);
    EXPECT_EQ((std::vector<int>{1, 2}), b.ticks);

    IID asked{};
    EXPECT_EQ(S_OK, point->GetConnectionInterface(&asked));
    EXPECT_EQ(ITicks::iid, asked);
    // Drops b's connection without a cookie, taking its refs from 1 to 0.
    source.point.UnadviseAll();
    EXPECT_EQ(0u, b.refs);
}

TEST(ConnectionPoint, RefusesWrongSinksAndUnknownInterfaces)
{
    Source source;
    Stranger stranger;
    // Seeded with 7 so the test can see a refused Advise write 0 to the cookie.
    DWORD cookie = 7;
    EXPECT_EQ(CONNECT_E_CANNOTCONNECT, source.point.Advise(&stranger, &cookie));
    EXPECT_EQ(0u, cookie);
    EXPECT_EQ(E_POINTER, source.point.Advise(nullptr, &cookie));
    // A non-null sentinel, so the check below shows FindConnectionPoint clearing it when it fails.
    IConnectionPoint* none = reinterpret_cast<IConnectionPoint*>(1);
    const IID other = {1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
    EXPECT_EQ(CONNECT_E_NOCONNECTION, source.FindConnectionPoint(other, &none));
    EXPECT_EQ(nullptr, none);
}

// Fire is expected to reach the sinks advised when it began: first drops both cookies inside its
// tick, yet second still gets 5, and both references and the sink count end at zero.
TEST(ConnectionPoint, SinkMayUnadviseWhileEventsFire)
{
    Source source;
    TickSink first;
    TickSink second;
    DWORD firstCookie = 0;
    DWORD secondCookie = 0;
    source.point.Advise(&first, &firstCookie);
    source.point.Advise(&second, &secondCookie);
    // The first sink drops both connections from inside the event.
    first.onTick = [&] {
        source.point.Unadvise(firstCookie);
        source.point.Unadvise(secondCookie);
    };
    source.point.Fire([](ITicks* sink) { sink->Tick(5); });
    EXPECT_EQ(std::vector<int>{5}, first.ticks);
    EXPECT_EQ(std::vector<int>{5}, second.ticks) << "advised when the firing began";
    EXPECT_EQ(0u, first.refs);
    EXPECT_EQ(0u, second.refs);
    EXPECT_EQ(0u, source.point.SinkCount());
}

} // namespace
