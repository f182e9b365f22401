#pragma once
// Helpers of the plug-in's integration tests: a scratch folder, synthesised songs, chord
// documents written and read through the document library, the language file of the build,
// and a progress window that the test can cancel.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/demo/DemoSong.h"

class PluginController;

namespace testing_support
{

// A fresh folder under the system's temporary folder, removed with everything in it.
class ScratchFolder
{
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Writes a 44.1 kHz WAV of the sections; false when it could not be written.
bool WriteSong(const std::string& path, const std::vector<demo::SongSection>& sections);

struct DocumentChord
{
    unsigned timestamp;
    long long id;
    std::string name;
};

struct DocumentVerse
{
    int timestamp;
    std::string text;
};

struct ChordDocument
{
    bool read = false;
    std::string version;
    std::vector<DocumentChord> chords;  // in time order
    std::vector<DocumentVerse> verses;  // in time order
};

// Writes a document of the given version with these chords and verses (through the tree).
bool WriteDocument(const std::string& path, const std::string& version,
                   const std::vector<DocumentChord>& chords, const std::vector<DocumentVerse>& verses);
// Reads a document back (the tree is emptied first).
ChordDocument ReadDocument(const std::string& path);
std::string ReadFileBytes(const std::string& path);
bool WriteFileBytes(const std::string& path, const std::string& bytes);

// The chord id of a name in the chord database of the language in use; 0 when unknown.
long long ChordIdOf(const std::string& name);

// Loads build/bin/Language.idm unless a language file is loaded.
bool LoadBuildLanguage();

// The controller as the player's SetCore leaves it (settings loaded, chord database found,
// ready), with the registry in a folder of the scratch folder. Null when that fails.
PluginController* StartController(const ScratchFolder& folder);

// Makes the progress manager create windows that the test can cancel; onStep runs at every
// pumped message (every progress step) with the count of steps so far.
class ProgressDriver
{
public:
    ProgressDriver();
    ~ProgressDriver();
    ProgressDriver(const ProgressDriver&) = delete;
    ProgressDriver& operator=(const ProgressDriver&) = delete;

    // Presses Cancel on the window at the next pumped message.
    void CancelAtStep(int step);
    // Runs at every pumped message with the number of messages pumped so far.
    void OnPump(std::function<void(int)> callback);
    int Pumped() const { return pumped_; }

private:
    std::function<void()> cancel_;
    std::function<void(int)> onPump_;
    int cancelAt_ = -1;
    int pumped_ = 0;
};

}  // namespace testing_support
