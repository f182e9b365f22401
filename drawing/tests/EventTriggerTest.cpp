/*
 * Tests EventTrigger: events are filed in groups by their run-time type and sorted by timestamp,
 * with equal times kept in insertion order. Each TriggerEvents call fires, per group, the event a
 * halving search finds as the last one started by now, and remembers it as the group's last event.
 * Other tests cover GetNextEvents lookahead, deletion on ClearEvents and in the destructor, and
 * Event's comparisons by timestamp. The test events write every firing to a shared log as name@now
 * and can count their own deletions.
 */
#include "drawing/Event.h"
#include "drawing/EventTrigger.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

namespace {

// Test events record every Trigger call in a shared log as "<name>@<now>".
class ChordLike : public Event
{
public:
    // The optional counter is incremented in the destructor, which lets a test check that each
    // event is deleted exactly once.
    ChordLike(unsigned timestamp, std::string name, std::vector<std::string>* log, int* deleted = nullptr)
        : Event(timestamp), name_(std::move(name)), log_(log), deleted_(deleted)
    {
    }
    ~ChordLike() override
    {
        if (deleted_ != nullptr)
            ++*deleted_;
    }
    // The clone gets no counter, so deleting a clone never touches the count.
    Event* Clone() const override { return new ChordLike(GetTimestamp(), name_, log_); }
    void Trigger(unsigned now) override { log_->push_back(name_ + "@" + std::to_string(now)); }
    const std::string& Name() const { return name_; }

private:
    std::string name_;
    std::vector<std::string>* log_;
    int* deleted_;
};

// A distinct type gives a distinct typeid, so the trigger files these in a group of their own.
class LyricsLike : public ChordLike
{
public:
    using ChordLike::ChordLike;
};

std::string NameOf(const Event* event)
{
    // The static_cast holds because every event in these tests is a ChordLike or derived from it;
    // null reads "none".
    return event == nullptr ? "none" : static_cast<const ChordLike*>(event)->Name();
}

std::vector<std::string> NamesOf(const std::vector<Event*>& events)
{
    std::vector<std::string> names;
    for (const Event* event : events)
        names.push_back(NameOf(event));
    return names;
}

}  // namespace

TEST(EventTest, ComparesByTimestampThroughTheVirtualSlots)
{
    std::vector<std::string> log;
    ChordLike early(100, "a", &log);
    ChordLike late(200, "b", &log);
    ChordLike sameTime(100, "c", &log);
    EXPECT_TRUE(early == sameTime);
    EXPECT_TRUE(early != late);
    EXPECT_TRUE(early < late);
    EXPECT_FALSE(late < early);
    // Assignment copies the timestamp, so early now compares by 200.
    early = late;
    EXPECT_EQ(early.GetTimestamp(), 200u);
}

struct CurrentEventCase
{
    std::vector<unsigned> times;
    unsigned now;
    std::string expected;  // the name of the event fired ("e<index>"), or "none"
};

// gtest uses this to name a case in failure messages instead of dumping its bytes.
void PrintTo(const CurrentEventCase& c, std::ostream* out)
{
    *out << c.times.size() << " events, now " << c.now;
}

class CurrentEventTest : public ::testing::TestWithParam<CurrentEventCase>
{
};

TEST_P(CurrentEventTest, FiresTheLastEventStartedByNow)
{
    const CurrentEventCase& c = GetParam();
    std::vector<std::string> log;
    std::vector<Event*> events;
    // The trigger takes the raw pointers and deletes them itself, as the clearing test shows, so
    // nothing here deletes them.
    for (size_t i = 0; i < c.times.size(); ++i)
        events.push_back(new ChordLike(c.times[i], "e" + std::to_string(i), &log));
    EventTrigger trigger;
    trigger.SetEvents(events);
    trigger.TriggerEvents(c.now);
    EXPECT_EQ(NameOf(trigger.GetLastEvent(&typeid(ChordLike))), c.expected);
    // When no event has started by now, nothing fires and the log stays empty.
    if (c.expected == "none")
        EXPECT_TRUE(log.empty());
    else
        EXPECT_EQ(log, std::vector<std::string>{c.expected + "@" + std::to_string(c.now)});
}

// With times 0, 1000 and 2000, now 999 fires e0 because e1 has not started yet, while now 1000
// fires e1, since an event at exactly now counts as started. The last two cases check timestamps
// near the top of the unsigned range.
INSTANTIATE_TEST_SUITE_P(
    SearchRule, CurrentEventTest,
    ::testing::Values(CurrentEventCase{{0, 1000, 2000}, 999, "e0"}, CurrentEventCase{{0, 1000, 2000}, 1000, "e1"},
                      CurrentEventCase{{0, 1000, 2000}, 5000, "e2"}, CurrentEventCase{{0, 1000, 2000}, 0, "e0"},
                      CurrentEventCase{{1000, 1000, 1000}, 1000, "e1"},  // the halving meets the middle one
                      CurrentEventCase{{1000, 1000, 1000}, 1500, "e2"},
                      // Equal times: whichever the halving meets first, not the first or last.
                      CurrentEventCase{{1000, 1000}, 1000, "e0"}, CurrentEventCase{{1000, 1000, 1000, 1000}, 1000, "e1"},
                      CurrentEventCase{{0, 1000, 1000, 1000, 2000}, 1000, "e2"},
                      CurrentEventCase{{0, 500, 1000, 1000}, 1000, "e2"}, CurrentEventCase{{500, 1000}, 400, "none"},
                      CurrentEventCase{{}, 400, "none"}, CurrentEventCase{{4000000000u}, 4000000001u, "e0"},
                      CurrentEventCase{{4000000000u}, 5, "none"}));

TEST(EventTriggerTest, GroupsKindsByRunTimeTypeAndFiresEachIndependently)
{
    std::vector<std::string> log;
    EventTrigger trigger;
    // Kinds arrive interleaved; each group still comes out in time order.
    trigger.InsertEvents({new ChordLike(0, "C", &log), new LyricsLike(500, "line1", &log),
                          new ChordLike(1000, "G", &log), new LyricsLike(2000, "line2", &log)});
    EXPECT_EQ(NamesOf(trigger.GetEvents(&typeid(ChordLike))), (std::vector<std::string>{"C", "G"}));
    EXPECT_EQ(NamesOf(trigger.GetEvents(&typeid(LyricsLike))), (std::vector<std::string>{"line1", "line2"}));

    trigger.TriggerEvents(1200);
    EXPECT_EQ(log, (std::vector<std::string>{"G@1200", "line1@1200"}));  // chord group first: it arrived first
    trigger.TriggerEvents(1300);  // fired again on every call
    EXPECT_EQ(log.size(), 4u);
    // The lyrics group fires line1 again at 1300 because line2 starts only at 2000.
    EXPECT_EQ(NameOf(trigger.GetLastEvent(&typeid(LyricsLike))), "line1");

    // A null or unknown type finds no group: an empty list and a null last event.
    EXPECT_TRUE(trigger.GetEvents(nullptr).empty());
    EXPECT_TRUE(trigger.GetEvents(&typeid(int)).empty());
    EXPECT_EQ(trigger.GetLastEvent(nullptr), nullptr);
}

TEST(EventTriggerTest, SortsOnInsertionKeepingEqualTimesInInsertionOrder)
{
    std::vector<std::string> log;
    EventTrigger trigger;
    // The null entry is skipped; b and c share 2000 and keep their insertion order, and the later
    // insertion is merged into place rather than appended.
    trigger.InsertEvents({new ChordLike(3000, "d", &log), new ChordLike(1000, "a", &log),
                          new ChordLike(2000, "b", &log), nullptr, new ChordLike(2000, "c", &log)});
    trigger.InsertEvents({new ChordLike(0, "start", &log)});
    EXPECT_EQ(NamesOf(trigger.GetEvents(&typeid(ChordLike))),
              (std::vector<std::string>{"start", "a", "b", "c", "d"}));
}

TEST(EventTriggerTest, NextEventsFollowTheCurrentOne)
{
    std::vector<std::string> log;
    EventTrigger trigger;
    trigger.SetEvents({new ChordLike(500, "a", &log), new ChordLike(1000, "b", &log), new ChordLike(1500, "c", &log)});
    const std::type_info* kind = &typeid(ChordLike);
    // At 400 nothing has started, so the next event is a; at 600 a is current, and b and c follow
    // even with room for 8. At 1500 c is current and nothing follows, and a count of zero or below
    // returns nothing.
    EXPECT_EQ(NamesOf(trigger.GetNextEvents(400, 1, kind)), std::vector<std::string>{"a"});
    EXPECT_EQ(NamesOf(trigger.GetNextEvents(600, 8, kind)), (std::vector<std::string>{"b", "c"}));
    EXPECT_TRUE(trigger.GetNextEvents(1500, 8, kind).empty());
    EXPECT_TRUE(trigger.GetNextEvents(600, 0, kind).empty());
    EXPECT_TRUE(trigger.GetNextEvents(600, -3, kind).empty());
    EXPECT_TRUE(trigger.GetNextEvents(600, 2, nullptr).empty());
}

TEST(EventTriggerTest, ClearingDeletesEachEventOnceAndForgetsLastFired)
{
    std::vector<std::string> log;
    int deleted = 0;
    // The same pointer goes in three times over two insertions; it must be held once and deleted
    // once.
    auto* twice = new ChordLike(100, "twice", &log, &deleted);
    {
        EventTrigger trigger;
        trigger.InsertEvents({twice, new ChordLike(200, "b", &log, &deleted), twice});
        trigger.InsertEvents({twice});  // already held: filed once, deleted once
        EXPECT_EQ(trigger.GetEvents(&typeid(ChordLike)).size(), 2u);
        trigger.TriggerEvents(150);
        ASSERT_NE(trigger.GetLastEvent(&typeid(ChordLike)), nullptr);
        trigger.ClearEvents();
        // Two deletions: the repeated event and b.
        EXPECT_EQ(deleted, 2);
        EXPECT_EQ(trigger.GetLastEvent(&typeid(ChordLike)), nullptr);
        EXPECT_TRUE(trigger.GetEvents(&typeid(ChordLike)).empty());

        trigger.SetEvents({new ChordLike(0, "c", &log, &deleted)});
    }
    // The event set after clearing is the third one deleted.
    EXPECT_EQ(deleted, 3);  // the destructor clears too
}

TEST(EventTriggerTest, LastFiredSurvivesInsertionAndTimesBeforeTheFirstEvent)
{
    std::vector<std::string> log;
    EventTrigger trigger;
    trigger.SetEvents({new ChordLike(1000, "a", &log)});
    trigger.TriggerEvents(1500);
    // Inserting events does not forget the last fired event.
    trigger.InsertEvents({new ChordLike(2000, "b", &log)});
    trigger.TriggerEvents(10);  // before every event: nothing fires, the entry stays
    EXPECT_EQ(NameOf(trigger.GetLastEvent(&typeid(ChordLike))), "a");
}
