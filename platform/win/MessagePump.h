#pragma once
// The one-message pump: long work on the user-interface thread calls DispatchOnePendingMessage
// between steps so that the window stays alive. The program that owns the event loop installs
// the hook; without one nothing is dispatched.

#include <functional>

namespace win {

using MessagePumpHook = std::function<bool()>;

// Dispatches at most one pending message; true when one was dispatched.
bool DispatchOnePendingMessage();
// Installs a hook (an empty one removes it) and returns the previous one.
MessagePumpHook SetMessagePumpHook(MessagePumpHook hook);

} // namespace win
