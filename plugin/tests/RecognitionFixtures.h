#pragma once
// Small fixtures shared by the recognition tests: profiles and partitions made in code, a
// language file with known texts, services with a chord database of chosen names, and a
// progress window that records what the manager asks of it.

#include <functional>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "chords/core/FretboardChordDatabase.h"
#include "platform/sonora/PitchClassProfile.h"
#include "plugin/PluginServices.h"
#include "plugin/PluginSettings.h"
#include "plugin/ProgressWindow.h"
#include "plugin/SongPartition.h"

namespace fixtures {

// A 12-bin profile with these bins (missing bins 0).
sonora::PitchClassProfile Profile(std::initializer_list<double> bins);
// A profile with 1.0 on the given pitch classes.
sonora::PitchClassProfile Notes(std::initializer_list<int> pitchClasses);

// Partition i spans [i * 100, i * 100 + 100) ms.
std::unique_ptr<SongPartition> Harmonic(int index, const sonora::PitchClassProfile& profile);
std::unique_ptr<SongPartition> Silent(int index);

// The 108 chord names the recogniser can give (9 types on 12 roots).
std::vector<std::string> AllRecognisedNames();

// Writes a language file with fixed texts for the sections the recognition reads and loads it.
void LoadTestLanguage();

// Services whose database holds one composed chord per name given, and chosen settings.
class TestServices : public PluginServices
{
public:
    explicit TestServices(const std::vector<std::string>& chordNames);
    ~TestServices() override;

    harmokit::FretboardChordDatabase* GetChordDatabase() override { return &database_; }
    const PluginSettings& GetSettings() override { return settings_; }

    PluginSettings& Settings() { return settings_; }

private:
    harmokit::FretboardChordDatabase database_;
    PluginSettings settings_;
};

// A progress window that records the manager's calls.
struct WindowLog
{
    int created = 0;
    int shown = 0;
    int hidden = 0;
    std::string caption;
    std::string label;
    std::vector<int> ranges;
    std::vector<int> positions;
    std::function<void()> cancel;  // presses the window's Cancel button
};

// Installs a factory of recording windows while it lives; creation fails when refuse is set.
class RecordingWindowFactory
{
public:
    explicit RecordingWindowFactory(bool refuse = false);
    ~RecordingWindowFactory();
    WindowLog& Log() { return *log_; }

private:
    std::shared_ptr<WindowLog> log_;
    ProgressWindowFactory previous_;
};

// Installs a message-pump hook while it lives; restores the previous one.
class PumpHook
{
public:
    explicit PumpHook(std::function<bool()> hook);
    ~PumpHook();

private:
    std::function<bool()> previous_;
};

// A temporary folder for the files of one test, removed with everything in it.
class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    std::string Path(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Re-encodes a WAV file with the ffmpeg program ("libmp3lame" for MP3, "wmav2" for WMA);
// false when the program is missing or fails.
bool Encode(const std::string& wavePath, const std::string& outputPath, const std::string& codec,
            const std::string& bitrate = "128k");

// A test song of chords and silences written as a 16-bit mono WAV file at 44.1 kHz.
struct SongPart
{
    std::vector<int> midiNotes;  // empty: silence
    double seconds;
};
bool WriteSong(const std::string& path, const std::vector<SongPart>& parts);

} // namespace fixtures
