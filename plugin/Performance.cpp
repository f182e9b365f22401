/*
 * Stores event pointers in the order they were added, owning them or their clones according to the
 * mode set at construction.
 */
#include "plugin/Performance.h"

#include "drawing/Event.h"

Performance::Performance(int ownershipMode) : ownershipMode_(ownershipMode)
{
}

Performance::~Performance()
{
    if (ownershipMode_ == kOwnEvents || ownershipMode_ == kOwnClones)
        DeleteEvents();
}

bool Performance::AddEvent(Event* event, int position)
{
    const int count = static_cast<int>(events_.size());
    // position == count is refused, so -1 is the only way to append; e.g. with 3 events, positions
    // 0 to 2 insert and 3 fails.
    if (event == nullptr || position < -1 || position >= count)
        return false;
    Event* stored = ownershipMode_ == kOwnClones ? event->Clone() : event;
    if (position == -1)
        events_.push_back(stored);
    else
        events_.insert(events_.begin() + position, stored);
    return true;
}

void Performance::DeleteEvents()
{
    for (Event* event : events_)
        delete event;
    // Clearing after deleting keeps an owning destructor from deleting the same pointers again.
    events_.clear();
}
