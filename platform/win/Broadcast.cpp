#include "platform/win/Broadcast.h"

#include <map>

namespace win {
namespace {

std::map<int, BroadcastListener>& Listeners()
{
    static std::map<int, BroadcastListener> listeners;
    return listeners;
}

} // namespace

void BroadcastWindowMessage(const std::string& message)
{
    // A copy, so that a listener may remove itself while being told.
    const std::map<int, BroadcastListener> listeners = Listeners();
    for (const auto& entry : listeners)
        entry.second(message);
}

int AddBroadcastListener(BroadcastListener listener)
{
    static int nextId = 1;
    Listeners()[nextId] = std::move(listener);
    return nextId++;
}

void RemoveBroadcastListener(int id)
{
    Listeners().erase(id);
}

} // namespace win
