/*
 * Holds one effect and drives it. Activate looks up the registered class, creates it in-process,
 * keeps its IWMPEffects2 side when there is one, and calls SetCore then Create; Shutdown undoes
 * those steps in reverse and releases the effect. NotifyNewMedia delivers songs one at a time
 * through m_notifying and m_pending, and Deliver hands each song to the effect. Render and Click
 * use local references, so a shutdown during the call cannot free the effect while it is still
 * running.
 */
#include "platform/player/EffectHost.h"

#include "platform/com/Activation.h"
#include "platform/player/PlayerRegistry.h"

#include <cstdio>

namespace wmp {

EffectHost::~EffectHost() { Shutdown(); }

bool EffectHost::Activate(const std::string& key, IWMPCore* core, HWND window, std::string* error)
{
    // Shutting down first means a failed Activate leaves no effect hosted at all.
    Shutdown();
    const auto registered = PlayerRegistry::FindEffect(key);
    if (!registered) {
        if (error) *error = "no visualisation is registered under the name \"" + key + "\"";
        return false;
    }
    com::ComPtr<IWMPEffects> effect;
    const HRESULT created = CoCreateInstance(registered->classId, nullptr, CLSCTX_INPROC_SERVER, IID_IWMPEffects,
                                             effect.OutVoid());
    if (FAILED(created) || !effect) {
        if (error) {
            char code[16];
            // 16 bytes are enough: "0x", eight hex digits and the terminator take 11.
            std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(created));
            *error = "the visualisation \"" + key + "\" could not be created (" + code + ")";
            const std::string detail = com::LastActivationError();
            if (!detail.empty()) *error += ": " + detail;
        }
        return false;
    }
    m_effect = effect;
    m_effect2 = effect.As<IWMPEffects2>();
    m_key = registered->key;
    // A first-generation effect gets neither SetCore nor Create; Activate still succeeds, and only
    // MediaInfo and Render reach it.
    if (m_effect2) {
        m_effect2->SetCore(core);
        // Recorded so that Shutdown calls Destroy only on an effect whose Create succeeded.
        m_created = SUCCEEDED(m_effect2->Create(window));
    }
    return true;
}

void EffectHost::Shutdown()
{
    if (m_effect2) {
        if (m_created) m_effect2->Destroy();
        // Runs even when Create failed, because SetCore was called on every IWMPEffects2.
        m_effect2->SetCore(nullptr);
    }
    m_created = false;
    m_pending = PendingMedia();
    m_effect2.Reset();
    m_effect.Reset();
    m_key.clear();
}

std::string EffectHost::Title() const
{
    if (!m_effect) return std::string();
    com::Bstr title;
    // A failed call or an empty title falls back to the key.
    if (SUCCEEDED(m_effect->GetTitle(title.Out())) && title.Length() > 0) return title.Utf8();
    return m_key;
}

void EffectHost::NotifyNewMedia(IWMPMedia* media, LONG channels, LONG sampleRate, const std::string& title)
{
    PendingMedia song{com::ComPtr<IWMPMedia>(media), channels, sampleRate, title};
    if (m_notifying) {
        m_pending = std::move(song);  // the latest offered wins
        return;
    }
    m_notifying = true;
    Deliver(song);
    // Each song offered during a Deliver replaces m_pending, so at most one waits. The loop stops
    // once the effect has been shut down meanwhile.
    while (m_pending.media && m_effect) {
        const PendingMedia next = std::move(m_pending);
        // Reset explicitly, so the loop condition sees no media whatever state the move left
        // behind.
        m_pending = PendingMedia();
        Deliver(next);
    }
    // Drops any song still pending when the loop ended because the effect went away.
    m_pending = PendingMedia();
    m_notifying = false;
}

void EffectHost::Deliver(const PendingMedia& song)
{
    // The effect may be shut down from inside a pumped message; hold our own reference.
    const com::ComPtr<IWMPEffects> effect = m_effect;
    const com::ComPtr<IWMPEffects2> effect2 = m_effect2;
    if (!effect) return;
    com::Bstr title(song.title);
    effect->MediaInfo(song.channels, song.sampleRate, title.Get());
    if (effect2) effect2->NotifyNewMedia(song.media.Get());
}

bool EffectHost::Render(TimedLevel& levels, gdi::HDC dc, gdi::RECT& rect)
{
    const com::ComPtr<IWMPEffects> effect = m_effect;
    return effect && SUCCEEDED(effect->Render(&levels, dc, &rect));
}

bool EffectHost::Click(int x, int y)
{
    const com::ComPtr<IWMPEffects2> effect2 = m_effect2;
    if (!effect2) return false;
    LRESULT result = 0;
    // MAKELPARAM puts x in the low and y in the high 16 bits: x 10 and y 20 give 0x0014000A.
    constexpr WPARAM kLeftButtonDown = 0x0001;
    // Only S_OK counts as handled; S_FALSE leaves the click to the player.
    return effect2->OnWindowMessage(WM_LBUTTONDOWN, kLeftButtonDown, MAKELPARAM(x, y), &result) == S_OK;
}

} // namespace wmp
