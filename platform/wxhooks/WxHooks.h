#pragma once
// Connects the hooks of platform/win to the windowing toolkit while it lives: message boxes
// become modal wx dialogs, and the one-message pump dispatches one pending wx event. Every
// program with a window installs one in its application's OnInit and drops it in OnExit.

#include "platform/win/MessageBox.h"
#include "platform/win/MessagePump.h"

namespace win {

class WxHooks {
public:
    WxHooks();
    ~WxHooks();
    WxHooks(const WxHooks&) = delete;
    WxHooks& operator=(const WxHooks&) = delete;

private:
    MessageBoxHook m_previousBox;
    MessagePumpHook m_previousPump;
};

} // namespace win
