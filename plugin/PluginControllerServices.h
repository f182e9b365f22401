#pragma once

#include "plugin/PluginServices.h"

// The services the song's events and the recognition classes use while the plug-in runs:
// the controller's chord database, settings and trigger, and the view's instrument and labels.
class PluginControllerServices : public PluginServices
{
public:
    harmokit::FretboardChordDatabase* GetChordDatabase() override;
    const PluginSettings& GetSettings() override;
    VisualInstrument* GetInstrument() override;
    ChordLabelPanel* GetChordLabelPanel() override;
    LyricsLabelPanel* GetLyricsLabelPanel() override;
    std::vector<Event*> GetNextEvents(unsigned now, int count, const std::type_info* kind) override;
};
