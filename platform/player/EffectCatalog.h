#pragma once
// The visualisations registered with the player, kept up to date: a plug-in that registers or
// unregisters itself in this process broadcasts "WMPlayer_PluginAddRemove", and the catalog
// then reads the registry again and tells its owner. Lives as long as its owner's window.

#include "platform/player/PlayerRegistry.h"

#include <functional>
#include <vector>

namespace wmp {

class EffectCatalog {
public:
    // changed: called after each re-read caused by the broadcast (may be empty).
    explicit EffectCatalog(std::function<void()> changed);
    ~EffectCatalog();
    EffectCatalog(const EffectCatalog&) = delete;
    EffectCatalog& operator=(const EffectCatalog&) = delete;

    const std::vector<RegisteredEffect>& Effects() const { return m_effects; }
    void Reload();

private:
    std::vector<RegisteredEffect> m_effects;
    std::function<void()> m_changed;
    int m_listener = 0;
};

} // namespace wmp
