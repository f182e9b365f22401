#pragma once
// The visualisation interfaces the player hosts (what a plug-in module implements).
//
// Lifecycle, as the player drives it (all calls on the player's one thread):
//   1. CoCreateInstance(classid of the effect chosen in the preferences) -> IWMPEffects2
//   2. SetCore(core)            the player's core; the effect may keep it (AddRef) and Advise
//                               its IWMPEvents on the core's connection point
//   3. Create(window)           the window to draw in (owned by the player)
//   4. NotifyNewMedia(media)    for every new song, before it plays; media is borrowed
//   5. Render(levels, dc, rect) about 25 times a second while the visualisation shows; dc is
//                               the player's memory context (borrowed for the call), rect the
//                               area to fill; levels->state tells playing / paused / stopped;
//                               the play position is read from core->controls
//      OnWindowMessage(...)     for mouse clicks in the window (WM_LBUTTONDOWN, lParam holds
//                               x in the low and y in the high 16 bits)
//   6. Destroy()                the window goes
//   7. SetCore(nullptr)         the effect drops the core and its event connection
//   8. Release()                the player lets go of the effect
// Any of these may be re-entered while a call is running, because a long call (an analysis
// in NotifyNewMedia) dispatches the player's pending messages (win::DispatchOnePendingMessage):
// Render and OnWindowMessage, but never a second NotifyNewMedia inside the first.
//
// BSTR out-parameters are allocated by the effect and freed by the player.

#include "platform/com/Bstr.h"
#include "platform/com/Unknown.h"
#include "platform/gdi/Gdi.h"
#include "platform/player/Window.h"

class IWMPCore;
class IWMPMedia;

// Size of each channel's spectrum and waveform in a TimedLevel.
constexpr int SA_BUFFER_SIZE = 1024;

enum PlayerState {
    stop_state = 0,
    pause_state = 1,
    play_state = 2,
};

// The audio levels of one frame. frequency: spectrum magnitudes 0-255 per channel (this
// player leaves them 0); waveform: samples around the frame's position, 128 = silence;
// state: a PlayerState; timeStamp: the position in 100-nanosecond units.
struct TimedLevel {
    unsigned char frequency[2][SA_BUFFER_SIZE];
    unsigned char waveform[2][SA_BUFFER_SIZE];
    int state;
    LONGLONG timeStamp;
};

// GetCapabilities flags.
enum : DWORD {
    EFFECT_CANGOFULLSCREEN = 0x1,
    EFFECT_HASPROPERTYPAGE = 0x2,
    EFFECT_VARIABLEFREQSTEP = 0x4,
    EFFECT_WINDOWEDONLY = 0x8,
};

// Window messages handed to OnWindowMessage.
enum : UINT {
    WM_MOUSEMOVE = 0x0200,
    WM_LBUTTONDOWN = 0x0201,
    WM_LBUTTONUP = 0x0202,
    WM_RBUTTONDOWN = 0x0204,
    WM_RBUTTONUP = 0x0205,
};

constexpr LPARAM MAKELPARAM(int low, int high)
{
    return static_cast<LPARAM>((static_cast<unsigned>(low) & 0xFFFFu) | ((static_cast<unsigned>(high) & 0xFFFFu) << 16));
}
constexpr WORD LOWORD(LPARAM value) { return static_cast<WORD>(static_cast<std::uintptr_t>(value) & 0xFFFFu); }
constexpr WORD HIWORD(LPARAM value) { return static_cast<WORD>((static_cast<std::uintptr_t>(value) >> 16) & 0xFFFFu); }

class IWMPEffects : public IUnknown {
public:
    // {D3984C13-C3CB-48E2-8BE5-5168340B4F35}
    static constexpr IID iid = {0xD3984C13, 0xC3CB, 0x48E2, {0x8B, 0xE5, 0x51, 0x68, 0x34, 0x0B, 0x4F, 0x35}};

    // Draws one frame into dc within rect (both the player's, borrowed for the call).
    virtual HRESULT Render(TimedLevel* levels, gdi::HDC dc, gdi::RECT* rect) = 0;
    // The song's format: channels, samples per second, and its title (borrowed).
    virtual HRESULT MediaInfo(LONG channelCount, LONG sampleRate, BSTR title) = 0;
    virtual HRESULT GetCapabilities(DWORD* capabilities) = 0;
    // The effect's name as the player lists it (a new BSTR for the player).
    virtual HRESULT GetTitle(BSTR* title) = 0;
    virtual HRESULT GetPresetTitle(LONG preset, BSTR* title) = 0;
    virtual HRESULT GetPresetCount(LONG* count) = 0;
    virtual HRESULT SetCurrentPreset(LONG preset) = 0;
    virtual HRESULT GetCurrentPreset(LONG* preset) = 0;
    virtual HRESULT DisplayPropertyPage(HWND owner) = 0;
    virtual HRESULT GoFullscreen(BOOL fullScreen) = 0;
    virtual HRESULT RenderFullScreen(TimedLevel* levels) = 0;
};

class IWMPEffects2 : public IWMPEffects {
public:
    // {695386EC-AA3C-4618-A5E1-DD9A8B987632}
    static constexpr IID iid = {0x695386EC, 0xAA3C, 0x4618, {0xA5, 0xE1, 0xDD, 0x9A, 0x8B, 0x98, 0x76, 0x32}};

    // The player's core (borrowed; AddRef to keep), or null to disconnect.
    virtual HRESULT SetCore(IWMPCore* core) = 0;
    // The window to draw in when rendering windowed (the player's; see Window.h).
    virtual HRESULT Create(HWND parent) = 0;
    virtual HRESULT Destroy() = 0;
    // A new song is about to play (media borrowed; AddRef to keep).
    virtual HRESULT NotifyNewMedia(IWMPMedia* media) = 0;
    // S_OK when handled, S_FALSE to let the player handle it; *result is written only when
    // the effect wants to give a result.
    virtual HRESULT OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) = 0;
    // Draws into the window given to Create (required: the player needs a frame now).
    virtual HRESULT RenderWindowed(TimedLevel* levels, BOOL required) = 0;
};

constexpr IID IID_IWMPEffects = IWMPEffects::iid;
constexpr IID IID_IWMPEffects2 = IWMPEffects2::iid;
