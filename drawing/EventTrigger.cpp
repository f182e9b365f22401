/*
 * Files owned events into one group per dynamic class, keeps each group sorted by timestamp, and
 * answers time queries with a halving search in a group. InsertEvents skips pointers already held
 * and then calls Sort; TriggerEvents and GetNextEvents depend on that order through
 * GetCurrentEvent. ClearEvents deletes every event and drops the groups with their last-fired
 * entries.
 */
#include "drawing/EventTrigger.h"

#include "drawing/Event.h"

#include <algorithm>
#include <unordered_set>

EventTrigger::EventTrigger() = default;

EventTrigger::~EventTrigger()
{
    ClearEvents();
}

void EventTrigger::InsertEvents(const std::vector<Event*>& events)
{
    // A pointer filed twice would be deleted twice on clearing: file each pointer once.
    std::unordered_set<const Event*> held;
    // Seeded with every pointer already filed, so a pointer handed in by an earlier call is
    // skipped as well as a repeat within this batch.
    for (const Group& group : groups_)
        held.insert(group.events.begin(), group.events.end());

    for (Event* event : events)
    {
        if (event == nullptr || !held.insert(event).second)
            continue;
        // typeid of the dereferenced pointer gives the dynamic class, so each derived event class
        // gets its own group, even one derived from another event class.
        int index = GetTypeIndex(&typeid(*event));
        if (index < 0)
        {
            // A new kind is appended, so groups keep the order in which kinds first arrived, which
            // is the order TriggerEvents fires them in.
            groups_.push_back(Group{std::type_index(typeid(*event)), {}, nullptr});
            index = static_cast<int>(groups_.size()) - 1;
        }
        groups_[index].events.push_back(event);
    }
    // Stable sort: events with equal timestamps keep the order they were inserted in.
    Sort();
}

void EventTrigger::SetEvents(const std::vector<Event*>& events)
{
    ClearEvents();
    InsertEvents(events);
}

void EventTrigger::ClearEvents()
{
    for (Group& group : groups_)
    {
        for (Event* event : group.events)
            delete event;
    }
    // Dropping the groups also drops lastFired, which would otherwise point at deleted events.
    groups_.clear();
}

void EventTrigger::TriggerEvents(unsigned now)
{
    for (Group& group : groups_)
    {
        const int current = GetCurrentEvent(group.events, now);
        if (current < 0)
            continue;
        Event* event = group.events[current];
        event->Trigger(now);
        group.lastFired = event;
    }
}

std::vector<Event*> EventTrigger::GetEvents(const std::type_info* kind) const
{
    const int index = GetTypeIndex(kind);
    if (index < 0)
        return {};
    return groups_[index].events;
}

std::vector<Event*> EventTrigger::GetNextEvents(unsigned now, int count, const std::type_info* kind) const
{
    std::vector<Event*> next;
    const int index = GetTypeIndex(kind);
    if (index < 0 || count <= 0)
        return next;
    const std::vector<Event*>& events = groups_[index].events;
    const int size = static_cast<int>(events.size());
    // Starts after the current event, or at 0 when none is current (-1). Example: stamps 0, 1000,
    // 2000 and now 1500: current is 1, so the list starts at index 2.
    for (int i = GetCurrentEvent(events, now) + 1; i < size && static_cast<int>(next.size()) < count; ++i)
        next.push_back(events[i]);
    return next;
}

Event* EventTrigger::GetLastEvent(const std::type_info* kind) const
{
    const int index = GetTypeIndex(kind);
    return index < 0 ? nullptr : groups_[index].lastFired;
}

int EventTrigger::GetTypeIndex(const std::type_info* kind) const
{
    if (kind == nullptr)
        return -1;
    // Kinds are matched by type_index with a linear scan over the groups.
    const std::type_index key(*kind);
    for (size_t i = 0; i < groups_.size(); ++i)
    {
        if (groups_[i].kind == key)
            return static_cast<int>(i);
    }
    return -1;
}

int EventTrigger::GetCurrentEvent(const std::vector<Event*>& events, unsigned time)
{
    // Signed bounds: hi drops to -1 when time lies before the first event.
    int lo = 0;
    int hi = static_cast<int>(events.size()) - 1;
    // Example: stamps 0, 1000, 2000, time 1500: mid 1 is below, lo 2; mid 2 is above, hi 1; the
    // loop ends and index 1 (stamp 1000) is current. With stamps 100, 200 and time 50, hi falls to
    // -1.
    while (lo <= hi)
    {
        const int mid = (lo + hi) / 2;
        const unsigned stamp = events[mid]->GetTimestamp();
        if (stamp < time)
            lo = mid + 1;
        else if (stamp > time)
            hi = mid - 1;
        else
            return mid;
    }
    // When no stamp equals time, hi ends on the last stamp below time.
    return hi >= 0 ? hi : -1;
}

void EventTrigger::Sort()
{
    for (Group& group : groups_)
    {
        if (group.events.size() < 2)
            continue;
        std::stable_sort(group.events.begin(), group.events.end(),
                         [](const Event* a, const Event* b) { return a->GetTimestamp() < b->GetTimestamp(); });
    }
}
