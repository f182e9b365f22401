#pragma once
// Hosts one visualisation: activates the effect registered under a key name, connects it to
// the player's core and window, and hands it the songs, the frames and the clicks in the order
// Effects.h describes. Owns one reference to the effect.
//
// A long NotifyNewMedia pumps the player's messages, so the player may offer another song
// while the effect is still busy with the previous one: the host never calls NotifyNewMedia
// inside itself; it keeps the latest song offered meanwhile and delivers it when the running
// call returns.

#include "platform/com/Unknown.h"
#include "platform/player/Core.h"
#include "platform/player/Effects.h"

#include <string>

namespace wmp {

class EffectHost {
public:
    EffectHost() = default;
    ~EffectHost();
    EffectHost(const EffectHost&) = delete;
    EffectHost& operator=(const EffectHost&) = delete;

    // Creates the effect registered under key and calls SetCore(core) and Create(window)
    // (window may be null). Any effect hosted before is shut down first. False, with a
    // message in *error, when it is not registered or cannot be created.
    bool Activate(const std::string& key, IWMPCore* core, HWND window, std::string* error);
    // Destroy, SetCore(nullptr) and release; nothing when no effect is hosted.
    void Shutdown();
    bool IsActive() const { return static_cast<bool>(m_effect); }
    const std::string& Key() const { return m_key; }
    // The effect's GetTitle, or the key when it gives none.
    std::string Title() const;

    // MediaInfo then NotifyNewMedia for a new song (see above for calls made while busy).
    void NotifyNewMedia(IWMPMedia* media, LONG channels, LONG sampleRate, const std::string& title);
    bool IsNotifying() const { return m_notifying; }
    // One frame; false when no effect is hosted or it fails.
    bool Render(TimedLevel& levels, gdi::HDC dc, gdi::RECT& rect);
    // A left click at window pixel (x, y): WM_LBUTTONDOWN; true when the effect handled it.
    bool Click(int x, int y);

private:
    struct PendingMedia {
        com::ComPtr<IWMPMedia> media;
        LONG channels = 0;
        LONG sampleRate = 0;
        std::string title;
    };
    void Deliver(const PendingMedia& song);

    com::ComPtr<IWMPEffects> m_effect;
    com::ComPtr<IWMPEffects2> m_effect2;  // null for an effect of the first generation
    std::string m_key;
    bool m_created = false;
    bool m_notifying = false;
    PendingMedia m_pending;
};

} // namespace wmp
