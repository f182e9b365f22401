#pragma once
// What the recognition classes and the song's events need from the rest of the plug-in: the
// chord database that recognised names are looked up in, the settings, the view's instrument
// and label panels, and the events that follow the current one. The plug-in's controller
// installs its own services (PluginServices::Install) when it starts; until then, and in
// programs that run the analysis alone, the defaults serve: harmokit's fretboard database of
// the language, default settings, and no view (events then draw nothing).
//
// The installed object is not owned and must outlive its use; Install(nullptr) restores the
// defaults.

#include <typeinfo>
#include <vector>

class Event;
class VisualInstrument;
class ChordLabelPanel;
class LyricsLabelPanel;
class PluginSettings;
namespace harmokit
{
class FretboardChordDatabase;
}

class PluginServices
{
public:
    virtual ~PluginServices();

    // The database of the chords the plug-in shows; may be null (then no chord is found).
    // Default: harmokit's ChordExpert database of the language (loaded on first use).
    virtual harmokit::FretboardChordDatabase* GetChordDatabase();
    // Default: a settings object with the default values.
    virtual const PluginSettings& GetSettings();
    // The instrument and label panels the events draw on; null when there is no view.
    virtual VisualInstrument* GetInstrument();
    virtual ChordLabelPanel* GetChordLabelPanel();
    virtual LyricsLabelPanel* GetLyricsLabelPanel();
    // At most count events of that kind after the one current at now (the controller's
    // trigger); the events stay the trigger's. Default: none.
    virtual std::vector<Event*> GetNextEvents(unsigned now, int count, const std::type_info* kind);

    // The services in force: the installed ones, else the defaults.
    static PluginServices& Current();
    static void Install(PluginServices* services);
};
