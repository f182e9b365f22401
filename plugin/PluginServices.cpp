/*
 * Supplies the defaults for running without the plug-in's view, and keeps the one installed
 * override that Current hands out in their place.
 */
#include "plugin/PluginServices.h"

#include "chords/core/ChordExpert.h"
#include "plugin/PluginSettings.h"

namespace {

// Not owned; set by Install and read by Current.
PluginServices* installedServices = nullptr;

} // namespace

PluginServices::~PluginServices() = default;

harmokit::FretboardChordDatabase* PluginServices::GetChordDatabase()
{
    return harmokit::ChordExpert::Instance().GetFretboardChordDatabase();
}

const PluginSettings& PluginServices::GetSettings()
{
    // Built once, on the first call, by the constructor's SetDefaults; the registry is never read
    // for it.
    static const PluginSettings defaults;
    return defaults;
}

VisualInstrument* PluginServices::GetInstrument()
{
    return nullptr;
}

ChordLabelPanel* PluginServices::GetChordLabelPanel()
{
    return nullptr;
}

LyricsLabelPanel* PluginServices::GetLyricsLabelPanel()
{
    return nullptr;
}

std::vector<Event*> PluginServices::GetNextEvents(unsigned, int, const std::type_info*)
{
    return {};
}

PluginServices& PluginServices::Current()
{
    static PluginServices defaults;
    return installedServices != nullptr ? *installedServices : defaults;
}

void PluginServices::Install(PluginServices* services)
{
    installedServices = services;
}
