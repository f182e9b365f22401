#pragma once
// A named window message broadcast to everyone listening in this process (the stand-in for a
// system-wide registered window message, such as the player's plug-in add/remove notice).

#include <functional>
#include <string>

namespace win {

using BroadcastListener = std::function<void(const std::string& message)>;

void BroadcastWindowMessage(const std::string& message);
// Returns an id for RemoveBroadcastListener.
int AddBroadcastListener(BroadcastListener listener);
void RemoveBroadcastListener(int id);

} // namespace win
