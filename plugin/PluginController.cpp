#include "plugin/PluginController.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include <fcntl.h>

#include <wx/string.h>

#include "chords/core/ChordExpert.h"
#include "drawing/ChordLabelPanel.h"
#include "drawing/EventTrigger.h"
#include "drawing/LyricsLabelPanel.h"
#include "drawing/VisualInstrument.h"
#include "language/Lexicant.h"
#include "platform/persistence/LyrabookExporter.h"
#include "platform/sonora/AudioFile.h"
#include "platform/util/Util.h"
#include "platform/win/MessageBox.h"
#include "platform/win/Process.h"
#include "platform/win/Registry.h"
#include "plugin/AudioAnalyzer.h"
#include "plugin/AudioFileFactory.h"
#include "plugin/ChordEvent.h"
#include "plugin/HarmonicPerformance.h"
#include "plugin/LyricsPerformance.h"
#include "plugin/PluginControllerServices.h"
#include "plugin/PluginSettings.h"
#include "plugin/ProgressManager.h"
#include "plugin/VisualizationView.h"

namespace {

const char* const kCdPrefix = "wmpcd://";
const char* const kEditorKey = "SOFTWARE\\Norvane\\Velorin Editor";
const char* const kLyrabookKey = "SOFTWARE\\Norvane\\Lyrabook";

// The performances are made in the mode that keeps pointers only: their events go to the
// trigger, or are deleted here when they are not used.
void DeleteEvents(Performance* performance)
{
    if (performance != nullptr)
        performance->DeleteEvents();
}

// The program a registry "Install Path" points at, named as on Linux. Without the value the
// name alone is left, which cannot be started from there: the caller reports it as not found.
std::string ProgramInInstallPath(const char* key, const char* windowsName)
{
    std::string folder =
        win::Registry::GetString(win::RegistryRoot::CurrentUser, key, "Install Path").value_or("");
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    if (folder.empty())
        folder = "/";
    return folder + Util::LinuxModuleName(windowsName);
}

// Moves a document aside as "<path>.bak", or "<path>.2.bak", "<path>.3.bak"... when earlier
// backups hold those names: each may hold the editor's work, so none is replaced. False when
// the document could not be moved.
bool MoveAsideAsBackup(const std::string& path)
{
    for (int number = 1; number < 10000; ++number) {
        const std::string backup = path + (number == 1 ? "" : "." + std::to_string(number)) + ".bak";
        if (renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, backup.c_str(), RENAME_NOREPLACE) == 0)
            return true;
        if (errno == EEXIST)
            continue;
        if (errno != EINVAL)
            return false;
        // A file system that cannot refuse to replace: look first (a race is left open there).
        std::error_code error;
        if (std::filesystem::exists(backup, error))
            continue;
        if (error)
            return false;
        std::filesystem::rename(path, backup, error);
        return !error;
    }
    return false;
}

// Marks the controller busy for the time a song is processed, also when it returns early.
class BusyScope
{
public:
    explicit BusyScope(bool& busy) : busy_(busy) { busy_ = true; }
    ~BusyScope() { busy_ = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& busy_;
};

}  // namespace

PluginController* PluginController::Instance()
{
    static PluginController* instance = new PluginController();
    return instance;
}

PluginController::PluginController()
    : settings_(std::make_unique<PluginSettings>()),
      trigger_(std::make_unique<EventTrigger>()),
      services_(std::make_unique<PluginControllerServices>())
{
    PluginServices::Install(services_.get());
}

PluginController::~PluginController()
{
    PluginServices::Install(nullptr);
}

bool PluginController::Init()
{
    if (!settings_->Load())
        settings_->SetDefaults();
    chordDatabase_ = harmokit::ChordExpert::Instance().GetFretboardChordDatabase();
    VisualizationView::Instance()->RebuildInstrument();
    return chordDatabase_ != nullptr;
}

PluginSettings& PluginController::GetSettings()
{
    return *settings_;
}

harmokit::FretboardChordDatabase* PluginController::GetChordDatabase() const
{
    return chordDatabase_;
}

void PluginController::TriggerEvents(unsigned now)
{
    trigger_->TriggerEvents(now);
}

harmokit::ChordClass* PluginController::GetCurrentChord() const
{
    auto* event = dynamic_cast<ChordEvent*>(trigger_->GetLastEvent(&typeid(ChordEvent)));
    return event != nullptr ? event->GetChord() : nullptr;
}

std::vector<Event*> PluginController::GetNextEvents(unsigned now, int count,
                                                    const std::type_info* kind) const
{
    return trigger_->GetNextEvents(now, count, kind);
}

const std::string& PluginController::GetDocumentPath() const
{
    return documentPath_;
}

const std::string& PluginController::GetPendingSong() const
{
    return pendingSong_;
}

bool PluginController::IsBusy() const
{
    return busy_;
}

bool PluginController::IsCdAddress(const std::string& song)
{
    return song.compare(0, 8, kCdPrefix) == 0;
}

std::string PluginController::CacheExtension(int ready)
{
    return ready == 1 ? "qv7" : "";
}

void PluginController::ShowMessage(const std::string& text)
{
    win::ShowMessageBox(text, Lexicant::GetInstance()->GetText("Velorin", "Title"), win::MB_OK);
}

int8_t PluginController::OpenSong(std::string song)
{
    if (!Util::FileExists(song) && !IsCdAddress(song))
        return -1;
    pendingSong_ = song;
    // The analysis dispatches window messages, so the player may offer a song while one is
    // processed. Analysing it inside the current analysis would free what that one still uses:
    // it waits, and only the latest of the waiting songs is processed.
    if (busy_) {
        queuedSong_ = song;
        hasQueuedSong_ = true;
        return 0;
    }
    int8_t result = ProcessSong(song);
    while (hasQueuedSong_) {
        hasQueuedSong_ = false;
        const std::string next = queuedSong_;
        result = ProcessSong(next);
    }
    return result;
}

int8_t PluginController::ProcessSong(const std::string& song)
{
    if (!settings_->IsPluginEnabled()) {
        Clear();
        return 0;
    }
    BusyScope busy(busy_);
    Lexicant* texts = Lexicant::GetInstance();
    const int answer = win::ShowMessageBox(texts->GetText("AudioLoad", "Confirmation"),
                                           texts->GetText("AudioLoad", "ConfirmationCaption"),
                                           win::MB_YESNO | win::MB_ICONQUESTION);
    if (answer != win::IDYES) {
        Clear();
        settings_->SetPluginEnabled(0);
        VisualizationView::Instance()->RebuildInstrument();
        return 0;
    }

    ProgressManager* progress = ProgressManager::Instance();
    progress->Show(texts->GetText("AudioLoad", "Progress"));
    Clear();
    // From here on the previous song's document is no longer the one shown: Print and Editor
    // must not act on it when this song ends up showing nothing.
    documentPath_.clear();
    showsCdTrack_ = false;

    // A CD track has no place for a chord document next to it: it is analysed every time.
    const bool cdTrack = IsCdAddress(song);
    const std::string cache =
        cdTrack ? std::string() : Util::SetFilenameExtension(song, CacheExtension(settings_->IsReady()));

    bool cacheUnreadable = false;
    std::unique_ptr<HarmonicPerformance> harmonic;
    std::unique_ptr<LyricsPerformance> lyrics;
    if (!cdTrack) {
        harmonic = LoadHarmonic(cache, cacheUnreadable);
        lyrics = LoadLyrics(cache);
    }
    bool analysed = false;
    bool unwritten = false;
    if (!harmonic) {
        harmonic = Analyse(song, cache, cacheUnreadable, unwritten);
        analysed = true;
    }
    // Nothing to show: no track, a cancelled analysis (its empty track is not a result), or
    // the user switched the plug-in off while the song was processed.
    const bool cancelled = analysed && harmonic && progress->IsCancelled();
    if (!harmonic || cancelled || !settings_->IsPluginEnabled()) {
        DeleteEvents(harmonic.get());
        DeleteEvents(lyrics.get());
        progress->Hide();
        return 0;
    }

    ShowEvents(*harmonic, lyrics.get());
    documentPath_ = cache;
    showsCdTrack_ = cdTrack;
    progress->Hide();
    if (unwritten)
        ReportUnwrittenDocument(cache);
    return 1;
}

void PluginController::ReportUnwrittenDocument(const std::string& cache)
{
    // Without its document the song is analysed at every opening: say so, but only once a run,
    // not each time the song comes round in the playlist.
    if (!unwrittenReported_.insert(cache).second)
        return;
    ShowMessage(Lexicant::GetInstance()->GetText("ErrorCode", "DocumentNotWritten") + "\n\n" + cache);
}

void PluginController::ShowEvents(HarmonicPerformance& harmonic, LyricsPerformance* lyrics)
{
    trigger_->ClearEvents();
    trigger_->InsertEvents(harmonic.GetEvents());
    if (lyrics != nullptr)
        trigger_->InsertEvents(lyrics->GetEvents());
}

std::unique_ptr<HarmonicPerformance> PluginController::LoadHarmonic(const std::string& cache,
                                                                   bool& unreadable)
{
    unreadable = false;
    if (!Util::FileExists(cache) || settings_->IsReady() != 1)
        return nullptr;
    auto performance = std::make_unique<HarmonicPerformance>(0);
    if (!CheckLoadResult(performance->Load(cache))) {
        DeleteEvents(performance.get());
        unreadable = true;
        return nullptr;
    }
    return performance;
}

std::unique_ptr<LyricsPerformance> PluginController::LoadLyrics(const std::string& cache)
{
    if (!Util::FileExists(cache))
        return nullptr;
    // Reads the document that LoadHarmonic has just imported.
    auto performance = std::make_unique<LyricsPerformance>(0);
    if (!CheckLoadResult(performance->Load(cache))) {
        DeleteEvents(performance.get());
        return nullptr;
    }
    return performance;
}

bool PluginController::CheckLoadResult(int code) const
{
    if (code == 1)
        return true;
    if (code == -1 || code == -2)
        ShowMessage(Lexicant::GetInstance()->GetText("ErrorCode", "FileFormatError"));
    return false;
}

std::unique_ptr<HarmonicPerformance> PluginController::Analyse(const std::string& song,
                                                              const std::string& cache,
                                                              bool moveCacheAside, bool& unwritten)
{
    unwritten = false;
    ProgressManager* progress = ProgressManager::Instance();
    const int task = progress->BeginTask(Lexicant::GetInstance()->GetText("AudioLoad", "Loading"), 1);
    std::unique_ptr<sonora::AudioFile> file(AudioFileFactory::Instance()->Open(song, true));
    progress->Step(task);
    progress->EndTask(task);
    if (!file || settings_->IsReady() != 1)
        return nullptr;

    std::unique_ptr<HarmonicPerformance> performance(AudioAnalyzer::Instance()->Analyse(file.get()));
    if (performance && !progress->IsCancelled() && !cache.empty()) {
        // The document there could not be read (damaged, or another version): it may hold
        // the editor's work, so it is kept beside the new one, and never overwritten when it
        // cannot be moved aside.
        unwritten = (moveCacheAside && !MoveAsideAsBackup(cache)) || performance->Save(cache) != 1;
    }
    return performance;
}

void PluginController::Clear()
{
    trigger_->ClearEvents();
    VisualizationView* view = VisualizationView::Instance();
    if (ChordLabelPanel* labels = view->GetChordLabelPanel())
        labels->SetChordsNames("", {});
    if (LyricsLabelPanel* lyrics = view->GetLyricsLabelPanel())
        lyrics->SetLyrics("", 1.0f);
    if (VisualInstrument* instrument = view->GetInstrument()) {
        instrument->Clear();
        instrument->NotifyEvent();
    }
}

void PluginController::Disable()
{
    Clear();
    settings_->SetPluginEnabled(0);
    VisualizationView::Instance()->RebuildInstrument();
}

int8_t PluginController::Enable()
{
    // Switching on offers the last song again, which would analyse inside the running analysis.
    if (busy_)
        return 0;
    settings_->SetPluginEnabled(1);
    if (pendingSong_.empty())
        return 0;
    return OpenSong(pendingSong_);
}

bool PluginController::SayWhenNoDocument() const
{
    if (!documentPath_.empty())
        return false;
    ShowMessage(Lexicant::GetInstance()->GetText("PluginController", "NoChordDocument"));
    return true;
}

void PluginController::LaunchEditor(bool videoExport)
{
    // The chords of a CD track are never cached: there is no document to edit.
    if (showsCdTrack_)
        return;
    SayWhenNoDocument();
    std::vector<std::string> arguments;
    if (videoExport)
        arguments.push_back("/videoexport");
    if (!documentPath_.empty())
        arguments.push_back(documentPath_);
    if (!win::StartProgram(ProgramInInstallPath(kEditorKey, "Velorin Editor.exe"), arguments))
        ShowMessage(Lexicant::GetInstance()->GetText("ErrorCode", "VelorinEditorNotFound"));
}

void PluginController::PrintChordSheet()
{
    if (SayWhenNoDocument())
        return;
    const std::string program = ProgramInInstallPath(kLyrabookKey, "Lyrabook.exe");
    const std::string name = Util::NextTempFileName();
    if (name.empty())
        return;
    LyrabookExporter exporter;
    if (!exporter.BuildPrintTempFile(wxString::FromUTF8(name.c_str()))) {
        std::remove(name.c_str());
        return;
    }
    if (!win::StartProgram(program, {name})) {
        std::remove(name.c_str());
        ShowMessage(Lexicant::GetInstance()->GetText("ErrorCode", "LyrabookNotFound"));
    }
}
