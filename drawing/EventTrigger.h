#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

class Event;

// Holds the timed events of a song, filed by their run-time class and sorted by time within
// each class, and fires, for a play time in milliseconds, the current event of every class.
//
// The current event of a class at time t is the last one that started before t; when events
// start exactly at t, it is the one of them that a halving search meets first (of three events
// at t in a row, the middle one). Times are compared unsigned.
//
// Ownership: the trigger owns every event handed to InsertEvents / SetEvents and deletes it on
// ClearEvents or destruction. The same pointer handed in twice is filed once. Pointers returned
// by the getters stay the trigger's and die with the next ClearEvents.
class EventTrigger
{
public:
    EventTrigger();
    ~EventTrigger();
    EventTrigger(const EventTrigger&) = delete;
    EventTrigger& operator=(const EventTrigger&) = delete;

    // Takes ownership of the events (null entries are skipped) and files them.
    void InsertEvents(const std::vector<Event*>& events);
    // ClearEvents, then InsertEvents.
    void SetEvents(const std::vector<Event*>& events);
    // Deletes every event and forgets every kind and every last-fired entry.
    void ClearEvents();

    // Fires, for each kind, the event current at now (again on every call).
    void TriggerEvents(unsigned now);

    // The group of that kind in time order; empty for a null or unknown kind.
    std::vector<Event*> GetEvents(const std::type_info* kind) const;
    // At most count events of that kind that follow the one current at now, in time order.
    std::vector<Event*> GetNextEvents(unsigned now, int count, const std::type_info* kind) const;
    // The event of that kind that TriggerEvents fired last; null when none since the last clear.
    Event* GetLastEvent(const std::type_info* kind) const;

private:
    struct Group
    {
        std::type_index kind;
        std::vector<Event*> events;  // owned, sorted by timestamp
        Event* lastFired = nullptr;
    };

    int GetTypeIndex(const std::type_info* kind) const;
    static int GetCurrentEvent(const std::vector<Event*>& events, unsigned time);
    void Sort();

    std::vector<Group> groups_;
};
