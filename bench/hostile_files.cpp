// hostile_files: the files a user may receive by mistake or from a careless program, each
// opened through the code path of the program that meets it, and what that costs.
//
//   hostile_files [work folder]      (under a display: xvfb-run -a hostile_files)
//
// The files are made in code in the work folder (default: a temporary one), the largest as
// sparse files of zero bytes, and removed afterwards. Each file is opened in a child process of
// its own, so that the wall time and the peak resident memory (wait4) are the opening's alone
// (the files are made in children too, so that the measuring process stays small); a child is
// given 4 GB of address space and 300 s, so that a file that swells or hangs cannot take the
// machine with it. One line per file and path: the input, the program's code path,
// the outcome ("refused" or "opened", with what the program then holds), the wall and CPU
// seconds and the peak MB. A program should refuse or open each within 5 s and 400 MB.
//
// Paths: the plug-in reads a song's chord document as HarmonicPerformance::Load does and opens
// a song through AudioFileFactory::Open (the audio library's probe); the editor imports a
// document as its document class does, fits its zoom (AudioDocument::ZoomToFit) and loads a
// song through AudioPlayer::Load; the player opens a song through its own decoder
// (wmp::OpenAudioFile, the file source) and measures its length (StreamedSong); the chord-sheet program starts as its main does and
// opens the sheet named on its command line (Inicializacao, FormPrincipal::abrirArquivo).

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <wx/app.h>
#include <wx/init.h>

#include "chordsheet/app/FormPrincipal.h"
#include "chordsheet/app/Inicializacao.h"
#include "document/Qv7.h"
#include "editor/core/AudioDocument.h"
#include "editor/core/AudioPlayer.h"
#include "platform/persistence/Qv7Exporter.h"
#include "platform/persistence/Qv7Importer.h"
#include "platform/player/StreamedSong.h"
#include "platform/player/app/AudioFile.h"
#include "platform/sonora/AudioFile.h"
#include "platform/sonora/WavHeader.h"
#include "platform/win/MessageBox.h"
#include "plugin/AudioFileFactory.h"
#include "plugin/HarmonicPerformance.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr rlim_t kChildAddressSpace = 4ull << 30;
constexpr int kChildSeconds = 300;
constexpr long long kTwoGigabytes = 2LL << 30;

std::string g_bin;

// ---- Inputs -------------------------------------------------------------------------------

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file of that many zero bytes that takes no room on the disk.
void WriteSparse(const std::string& path, long long bytes)
{
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ftruncate(fd, bytes) != 0)
        std::fprintf(stderr, "hostile_files: cannot make %s\n", path.c_str());
    if (fd >= 0)
        close(fd);
}

std::string Times(const std::string& piece, std::size_t count)
{
    std::string text;
    text.reserve(piece.size() * count);
    for (std::size_t i = 0; i < count; ++i)
        text += piece;
    return text;
}

std::string Document(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<chorddocument><version>2.0</version>" + body +
           "</chorddocument>\n";
}

std::string ChordEntry(unsigned ms, const std::string& name)
{
    return "<chord><id>1</id><timestamp>" + std::to_string(ms) + "</timestamp><name>" + name + "</name></chord>";
}

// count chords, one every two seconds, every tenth a silence ("None"), as the plug-in writes.
void FillDocument(int count)
{
    static const char* const names[] = {"C", "Am", "F", "G7", "Dm", "E7", "Bb", "Gsus4", "F#m7(b5)", "None"};
    Qv7Deleter().Delete();
    DocumentQv7Element* root = DocumentQv7Element::GetInstance();
    root->SetVersion("2.0");
    for (int i = 0; i < count; ++i) {
        auto* chord = new ChordQv7Element();
        auto* time = new TimestampQv7Element();
        time->SetTimestamp(static_cast<unsigned>(i) * 2000u);
        auto* id = new IdQv7Element();
        id->SetId(1);
        auto* name = new NameQv7Element();
        name->SetName(names[i % 10]);
        chord->Add(time);
        chord->Add(id);
        chord->Add(name);
        root->Add(chord);
    }
}

void WriteChordDocument(const std::string& path, int chords)
{
    FillDocument(chords);
    Qv7Exporter(wxString::FromUTF8(path.c_str())).Export();
    Qv7Deleter().Delete();
}

// A mono 16-bit WAV at a rate, of that many samples of a quiet tone.
void WriteWav(const std::string& path, std::uint32_t rate, std::uint32_t samples)
{
    std::string bytes = sonora::WavHeader(rate, 1, samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i) {
        const auto sample = static_cast<std::int16_t>((i % 100) * 40 - 2000);
        bytes += static_cast<char>(sample & 0xFF);
        bytes += static_cast<char>((sample >> 8) & 0xFF);
    }
    WriteBytes(path, bytes);
}

// A sheet as a user types it: chord lines above lyric lines, CR LF between lines.
const char* const kSheetVerse = "Am          G           C\r\nWhen the night comes over the hill\r\n";

std::string Utf16LittleEndianWithMark(const std::string& ascii)
{
    std::string bytes = "\xFF\xFE";
    for (char c : ascii) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

// ---- What the programs do -----------------------------------------------------------------

// The window toolkit, for the paths that measure text or make windows.
bool StartToolkit()
{
    static bool started = false;
    if (!started) {
        wxApp::SetInstance(new wxApp());
        int argc = 1;
        char name[] = "hostile_files";
        char* argv[] = {name, nullptr};
        started = wxEntryStart(argc, argv);
    }
    return started;
}

std::string PluginReadsDocument(const std::string& path)
{
    HarmonicPerformance performance(0);
    const int result = performance.Load(path);
    const std::size_t chords = performance.GetEvents().size();
    performance.DeleteEvents();
    return result == 1 ? "opened, " + std::to_string(chords) + " chords" : "refused";
}

std::string EditorImportsDocument(const std::string& path)
{
    Qv7Deleter().Delete();
    if (!Qv7Importer(wxString::FromUTF8(path.c_str())).Import() ||
        DocumentQv7Element::GetInstance()->GetVersion() != "2.0")
        return "refused";
    return "opened, " + std::to_string(DocumentQv7Element::GetInstance()->GetChildrenCount()) + " entries";
}

// The editor's opening of a document beside a short song: import, song, zoom fit.
std::string EditorOpensDocumentAndFitsZoom(const std::string& document, const std::string& song)
{
    if (!StartToolkit())
        return "no display";
    const std::string imported = EditorImportsDocument(document);
    if (imported == "refused")
        return imported;
    AudioPlayer::GetInstance()->Load(wxString::FromUTF8(song.c_str()));
    const bool fits = AudioDocument::GetInstance()->ZoomToFit();
    return imported + (fits ? ", zoom fitted" : ", no zoom fits");
}

// The zoom fit on a tree made in memory, a document that large being refused; the figures
// include making the tree.
std::string EditorFitsZoomOfTree(int chords, const std::string& song)
{
    if (!StartToolkit())
        return "no display";
    FillDocument(chords);
    AudioPlayer::GetInstance()->Load(wxString::FromUTF8(song.c_str()));
    return AudioDocument::GetInstance()->ZoomToFit() ? "zoom fitted" : "no zoom fits";
}

// Opening and then measuring the song's length, as the player does before it plays.
std::string PlayerOpensSong(const std::string& path)
{
    std::string error;
    std::unique_ptr<wmp::AudioSource> source = wmp::OpenAudioFile(path, &error);
    if (!source)
        return "refused";
    wmp::StreamedSong song(std::move(source));
    while (song.Measure()) {
    }
    return "opened, " + std::to_string(static_cast<long long>(song.DurationSeconds())) + " s song";
}

std::string PluginOpensSong(const std::string& path)
{
    std::unique_ptr<sonora::AudioFile> file(AudioFileFactory::Instance()->Open(path, true));
    return file ? "opened" : "refused";
}

std::string EditorLoadsSong(const std::string& path)
{
    return AudioPlayer::GetInstance()->Load(wxString::FromUTF8(path.c_str())) ? "opened" : "refused";
}

// The chord-sheet program started with the sheet on its command line, then left to lay out and
// paint its window; expected: the text the sheet holds (UTF-8, CR LF), when it is worth checking.
std::string ChordSheetOpens(const std::string& path, const std::string& expected)
{
    if (!StartToolkit())
        return "no display";
    lyrabook::Inicializacao start(g_bin);
    lyrabook::FormPrincipal* form = start.iniciar({path});
    if (form == nullptr)
        return "program ended at start-up";
    for (int round = 0; round < 5; ++round)
        wxTheApp->Yield(true);
    if (form->getArquivo().getNomeArquivo() != path)
        return "refused";
    const std::string text = form->getTexto();
    if (text.empty())
        return "opened EMPTY";
    if (!expected.empty() && text != expected)
        return "opened, text differs";
    return "opened, " + std::to_string(text.size()) + " bytes in the text area";
}

// ---- Running one case in a child ----------------------------------------------------------

struct Figures {
    std::string outcome;
    double wallSeconds = 0;
    double cpuSeconds = 0;
    double peakMegabytes = 0;
};

Figures RunInChild(const std::function<std::string()>& open)
{
    int channel[2];
    if (pipe(channel) != 0)
        return {"no pipe"};
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const rlimit limit{kChildAddressSpace, kChildAddressSpace};
        setrlimit(RLIMIT_AS, &limit);
        win::MessageBoxRecorder boxes;  // a message is part of a refusal, never a wait
        std::string outcome;
        try {
            outcome = open();
        } catch (const std::exception& error) {
            outcome = std::string("failed: ") + error.what();
        }
        if (!boxes.Calls().empty() && outcome.rfind("refused", 0) == 0)
            outcome += " with a message";
        if (write(channel[1], outcome.data(), outcome.size()) < 0)
            _exit(3);
        _exit(0);
    }
    close(channel[1]);
    Figures figures;
    int status = 0;
    rusage usage{};
    bool killed = false;
    while (wait4(child, &status, WNOHANG, &usage) == 0) {
        if (Clock::now() - start > std::chrono::seconds(kChildSeconds)) {
            kill(child, SIGKILL);
            killed = true;
            wait4(child, &status, 0, &usage);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    figures.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    char buffer[256];
    const ssize_t length = read(channel[0], buffer, sizeof buffer);
    close(channel[0]);
    if (killed)
        figures.outcome = "stopped after " + std::to_string(kChildSeconds) + " s";
    else if (WIFSIGNALED(status))
        figures.outcome = "crashed (signal " + std::to_string(WTERMSIG(status)) + ")";
    else if (length <= 0)
        figures.outcome = "failed (out of memory?)";
    else
        figures.outcome.assign(buffer, static_cast<std::size_t>(length));
    figures.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    figures.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return figures;
}

struct Case {
    const char* item;
    std::string input;
    const char* path;
    std::function<void()> make;  // writes the input (once for the cases that share it)
    std::function<std::string()> open;
};

} // namespace

int main(int argc, char** argv)
{
    g_bin = VELORIN_BIN_DIR "/";
    const std::string folder = argc > 1 ? std::string(argv[1])
                                        : (std::filesystem::temp_directory_path() / "velorin-hostile-files").string();
    std::filesystem::create_directories(folder + "/registry");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("NORVANE_REGISTRY_DIR", (folder + "/registry").c_str(), 1);
    const auto at = [&](const char* name) { return folder + "/" + name; };

    const std::string nested = at("nested.qv7");
    const std::string longName = at("long-name.qv7");
    const std::string zeros = at("zeros.qv7");
    const std::string million = at("million.qv7");
    const std::string twenty = at("twenty-thousand.qv7");
    const std::string largest = at("largest.qv7");
    const std::string shortSong = at("twenty-thousand.wav");
    const std::string notMp3 = at("not-a-song.mp3");
    const std::string oneHertz = at("one-hertz.wav");
    const std::string utf16 = at("utf16.txt");
    const std::string bigSheet = at("big-sheet.txt");
    const std::string lineFeeds = at("line-feeds.txt");
    const std::string chordLine = at("chord-line.txt");
    const std::string zeroSheet = at("zeros.txt");
    const auto none = [] {};
    const std::string utf16Text = Times(kSheetVerse, 20);

    const std::vector<Case> cases = {
        {"1", ".qv7 nested 200,000 deep (1.4 MB)", "plug-in: HarmonicPerformance::Load",
         [&] { WriteBytes(nested, Document(ChordEntry(0, "C") + Times("<x>", 200000) + Times("</x>", 200000))); },
         [&] { return PluginReadsDocument(nested); }},
        {"1", ".qv7 nested 200,000 deep (1.4 MB)", "editor: Qv7Importer (document open)", none,
         [&] { return EditorImportsDocument(nested); }},
        {"3", ".qv7 with a 10 MB chord name", "plug-in: HarmonicPerformance::Load",
         [&] { WriteBytes(longName, Document(ChordEntry(0, std::string(10 << 20, 'a')))); },
         [&] { return PluginReadsDocument(longName); }},
        {"3", ".qv7 with a 10 MB chord name", "editor: Qv7Importer (document open)", none,
         [&] { return EditorImportsDocument(longName); }},
        {"4", ".qv7 of 20,000 chords beside a 2 s song", "editor: import, song, ZoomToFit",
         [&] {
             WriteChordDocument(twenty, 20000);
             WriteWav(shortSong, 44100, 88200);
         },
         [&] { return EditorOpensDocumentAndFitsZoom(twenty, shortSong); }},
        {"4", ".qv7 of 150,000 chords (near 16 MB)", "editor: import, song, ZoomToFit",
         [&] { WriteChordDocument(largest, 150000); },
         [&] { return EditorOpensDocumentAndFitsZoom(largest, shortSong); }},
        {"4", "1,000,000 chords (.qv7)", "editor: import, song, ZoomToFit",
         [&] { WriteChordDocument(million, 1000000); },
         [&] { return EditorOpensDocumentAndFitsZoom(million, shortSong); }},
        {"4", "1,000,000 chords (tree made in memory)", "editor: tree, song, ZoomToFit", none,
         [&] { return EditorFitsZoomOfTree(1000000, shortSong); }},
        {"6", "1,000,000 chords (.qv7)", "plug-in: HarmonicPerformance::Load", none,
         [&] { return PluginReadsDocument(million); }},
        {"6", ".qv7 of 2 GB of zero bytes", "plug-in: HarmonicPerformance::Load",
         [&] { WriteSparse(zeros, kTwoGigabytes); }, [&] { return PluginReadsDocument(zeros); }},
        {"6", ".qv7 of 2 GB of zero bytes", "editor: Qv7Importer (document open)", none,
         [&] { return EditorImportsDocument(zeros); }},
        {"5", "2 GB of zero bytes named .mp3", "player: wmp::OpenAudioFile (FileSource::Open)",
         [&] { WriteSparse(notMp3, kTwoGigabytes); }, [&] { return PlayerOpensSong(notMp3); }},
        {"5", "2 GB of zero bytes named .mp3", "plug-in: AudioFileFactory::Open", none,
         [&] { return PluginOpensSong(notMp3); }},
        {"5", "2 GB of zero bytes named .mp3", "editor: AudioPlayer::Load", none,
         [&] { return EditorLoadsSong(notMp3); }},
        {"11", "WAV at 1 Hz (88,200 samples)", "player: wmp::OpenAudioFile (FileSource::Open)",
         [&] { WriteWav(oneHertz, 1, 88200); }, [&] { return PlayerOpensSong(oneHertz); }},
        {"2", "UTF-16 sheet with its byte-order mark", "chord-sheet: start with the sheet",
         [&] { WriteBytes(utf16, Utf16LittleEndianWithMark(utf16Text)); },
         [&] { return ChordSheetOpens(utf16, utf16Text); }},
        {"7", "50 MB sheet", "chord-sheet: start with the sheet",
         [&] { WriteBytes(bigSheet, Times(kSheetVerse, (50u << 20) / std::string(kSheetVerse).size())); },
         [&] { return ChordSheetOpens(bigSheet, ""); }},
        {"7", "5 MB of bare line feeds", "chord-sheet: start with the sheet",
         [&] { WriteBytes(lineFeeds, std::string(5u << 20, '\n')); },
         [&] { return ChordSheetOpens(lineFeeds, ""); }},
        {"7", "one chord line of 1 MB", "chord-sheet: start with the sheet",
         [&] { WriteBytes(chordLine, Times("Am G C F ", (1u << 20) / 9) + "\r\n"); },
         [&] { return ChordSheetOpens(chordLine, ""); }},
        {"7", "2 GB of zero bytes named .txt", "chord-sheet: start with the sheet",
         [&] { WriteSparse(zeroSheet, kTwoGigabytes); }, [&] { return ChordSheetOpens(zeroSheet, ""); }},
    };

    std::printf("%-4s %-40s %-46s %-44s %8s %8s %8s\n", "item", "input", "program path", "outcome", "wall s",
                "cpu s", "peak MB");
    for (const Case& c : cases) {
        RunInChild([&] {
            c.make();
            return std::string("made");
        });
        const Figures figures = RunInChild(c.open);
        std::printf("%-4s %-40s %-46s %-44s %8.2f %8.2f %8.1f\n", c.item, c.input.c_str(), c.path,
                    figures.outcome.c_str(), figures.wallSeconds, figures.cpuSeconds, figures.peakMegabytes);
        std::fflush(stdout);
    }
    std::filesystem::remove_all(folder);
    return 0;
}
