#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

class Event;
class EventTrigger;
class PluginSettings;
class PluginControllerServices;
class HarmonicPerformance;
class LyricsPerformance;
namespace harmokit
{
class ChordClass;
class FretboardChordDatabase;
}

// The plug-in's centre. It holds the settings, the chord database and the trigger with the
// events of the song shown, and carries out what the media player and the user ask for: when a
// song is offered it asks whether to process it, reads the song's chord document (the cache,
// the song's path with the extension "qv7") or analyses the song and writes that document, and
// fills the trigger. The control panels call it to switch the plug-in on and off, to start the
// editor on the chord document (possibly for a video export) and to print the chord sheet.
//
// Everything runs on the media player's thread. An analysis dispatches window messages, so the
// player and the panels can call back in while a song is processed: a song offered then is
// remembered (the latest wins) and processed when the current one is done; a switch-on click is
// ignored until then. One process-wide instance, created on first use, never destroyed.
class PluginController
{
public:
    static PluginController* Instance();

    PluginController(const PluginController&) = delete;
    PluginController& operator=(const PluginController&) = delete;

    // Loads the settings (defaults when they cannot be read), finds the chord database of the
    // language in use and builds the view's instrument. True when there is a chord database.
    bool Init();

    PluginSettings& GetSettings();
    // Null until Init finds one; not owned.
    harmokit::FretboardChordDatabase* GetChordDatabase() const;

    void TriggerEvents(unsigned now);
    // The chord of the chord event fired last, still the event's; null when there is none.
    harmokit::ChordClass* GetCurrentChord() const;
    // At most count events of that kind after the one current at now; still the trigger's.
    std::vector<Event*> GetNextEvents(unsigned now, int count, const std::type_info* kind) const;

    // Offers a song (a path, or a "wmpcd://" address): -1 not a song, 0 nothing shown,
    // 1 a chord track shown.
    int8_t OpenSong(std::string song);
    // Empties the trigger, the chord and lyrics labels and the instrument.
    void Clear();
    void Disable();
    // Switches the plug-in on and offers the last song offered again; 0 when there is none
    // or when a song is being processed (the click is ignored then).
    int8_t Enable();

    void LaunchEditor(bool videoExport);
    void PrintChordSheet();

    // The chord document of the song shown; empty when none is (no song yet, analysis failed or
    // cancelled, or a CD track, whose chords are never cached).
    const std::string& GetDocumentPath() const;
    // The last song offered, path or CD address.
    const std::string& GetPendingSong() const;
    // True while a song is being processed.
    bool IsBusy() const;

private:
    PluginController();
    ~PluginController();

    int8_t ProcessSong(const std::string& song);
    void ShowEvents(HarmonicPerformance& harmonic, LyricsPerformance* lyrics);
    bool SayWhenNoDocument() const;
    std::unique_ptr<HarmonicPerformance> Analyse(const std::string& song, const std::string& cache,
                                                 bool moveCacheAside, bool& unwritten);
    void ReportUnwrittenDocument(const std::string& cache);
    std::unique_ptr<HarmonicPerformance> LoadHarmonic(const std::string& cache, bool& unreadable);
    std::unique_ptr<LyricsPerformance> LoadLyrics(const std::string& cache);
    bool CheckLoadResult(int code) const;
    static std::string CacheExtension(int ready);
    static bool IsCdAddress(const std::string& song);
    static void ShowMessage(const std::string& text);

    std::string documentPath_;
    std::unique_ptr<PluginSettings> settings_;
    std::unique_ptr<EventTrigger> trigger_;
    harmokit::FretboardChordDatabase* chordDatabase_ = nullptr;
    std::string pendingSong_;

    std::unique_ptr<PluginControllerServices> services_;
    bool busy_ = false;
    bool hasQueuedSong_ = false;
    std::string queuedSong_;
    bool showsCdTrack_ = false;
    // The documents already reported as not written in this run: each is reported once.
    std::set<std::string> unwrittenReported_;
};
