/*
 * Keeps a copy of the registry's list of effects and re-reads it when the add/remove broadcast
 * arrives, then calls the owner's callback; the constructor reads once and the destructor removes
 * the listener.
 */
#include "platform/player/EffectCatalog.h"

#include "platform/win/Broadcast.h"

namespace wmp {

namespace {

const char kAddRemoveMessage[] = "WMPlayer_PluginAddRemove";

} // namespace

EffectCatalog::EffectCatalog(std::function<void()> changed) : m_changed(std::move(changed))
{
    Reload();
    // The listener captures this, so it has to be removed before the catalog is gone; the
    // destructor does that.
    m_listener = win::AddBroadcastListener([this](const std::string& message) {
        if (message != kAddRemoveMessage) return;
        Reload();
        if (m_changed) m_changed();
    });
}

EffectCatalog::~EffectCatalog() { win::RemoveBroadcastListener(m_listener); }

void EffectCatalog::Reload() { m_effects = PlayerRegistry::RegisteredEffects(); }

} // namespace wmp
