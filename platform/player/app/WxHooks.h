#pragma once
// Connects the hooks of platform/win to the windowing toolkit while it lives: message boxes
// become modal wx dialogs, and the one-message pump dispatches one pending wx event.

#include "platform/win/MessageBox.h"
#include "platform/win/MessagePump.h"

namespace wmp {

class WxHooks {
public:
    WxHooks();
    ~WxHooks();
    WxHooks(const WxHooks&) = delete;
    WxHooks& operator=(const WxHooks&) = delete;

private:
    win::MessageBoxHook m_previousBox;
    win::MessagePumpHook m_previousPump;
};

} // namespace wmp
