/*
 * Keeps the single process-wide pump hook in a function-local static. Dispatching without a hook
 * returns false, and setting a hook returns the previous one.
 */
#include "platform/win/MessagePump.h"

namespace win {
namespace {

MessagePumpHook& CurrentHook()
{
    static MessagePumpHook hook;
    return hook;
}

} // namespace

bool DispatchOnePendingMessage()
{
    const MessagePumpHook& hook = CurrentHook();
    return hook ? hook() : false;
}

MessagePumpHook SetMessagePumpHook(MessagePumpHook hook)
{
    MessagePumpHook previous = std::move(CurrentHook());
    CurrentHook() = std::move(hook);
    return previous;
}

} // namespace win
