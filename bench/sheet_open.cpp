// Opening large and hostile sheets in the chord-sheet program's main form.
//
//   sheet_open [--cap seconds] [input ...]      (needs a display: run under xvfb-run -a)
//
// Each input is written to a temporary folder and opened, in a process of its own, as the
// command line opens a sheet. Printed per input: the file's size, what the program said (a
// message, or the lines it holds), the CPU time to open (read and put in the text area), until
// the text area has drawn it and laid it all out (in idle time), the longest the program went
// without returning to its event loop (what it could not answer for: a menu, a signal), the wall
// time, the CPU time of the next 5 s at rest (a blinking caret draws its line again), the peak
// memory (and what it was before the open). Then, on a second line: Transpose up as the menu
// gives it, until drawn and laid out again (and its longest stretch), the CPU time Print and
// Preview take to gather the sheet's text and chord pieces, and that of the chord-line test on
// every whole line (the print engine's lyrics-only and chords-only modes ask it). Each process
// gives up after --cap seconds of CPU (default 600). Without input names every input is run:
//
//   lf-2mb       2 MB of bare line feeds (2 million empty lines)
//   chord-1mb    one chord line of 1 MB
//   sheet-2mb    an ordinary sheet (chord lines over lyrics) repeated up to 2 MB
//   utf16-2mb    that sheet in UTF-16 with a byte-order mark, cut to 2 MB
//   over-2mb     2 MB and one character of text: read, and refused
//   zeros-2gb    2 GB of zero bytes (a sparse file): refused before it is read
//   zeros-1mb    1 MB of zero bytes: read, and refused by the text area
//   accents-1mb  "C G" over a lyric line of "la" and 500,000 combining acute accents (1 MB)
//   accents-100kb  the same with 50,000 accents
//   chord-2mb    one chord line of 2 MB
//   accent-lines-2mb  2 MB of lines of "a" under 4095 accents: every line as long as is shown

#include <gtk/gtk.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/init.h>

#include "bench/CpuClock.h"
#include "chordsheet/app/FormPrincipal.h"
#include "chordsheet/app/IdsControles.h"
#include "chordsheet/app/Inicializacao.h"
#include "chordsheet/core/TransposicaoCifra.h"
#include "chordsheet/core/Utilitarios.h"
#include "platform/vcl/forms/AreaTexto.h"
#include "platform/win/MessageBox.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMegabyte = 1024 * 1024;

std::string chordLineOf(std::size_t bytes)
{
    std::string line;
    while (line.size() < bytes)
        line += "C   G/B   Am7   F7M   ";
    return line.substr(0, bytes);
}

// "C G" over "la" bearing that many combining acute accents (two bytes each).
std::string accentsOf(std::size_t accents)
{
    std::string text = "C G\r\nla";
    for (std::size_t i = 0; i < accents; ++i)
        text += "\xCC\x81";
    return text + "\r\n";
}

std::string sheetOf(std::size_t bytes)
{
    const std::string verse = "C           G           Am          F\r\n"
                              "Here comes the sun, and I say it's all right\r\n"
                              "Dm7    G7/B     C7M    E7(9)\r\n"
                              "Little darling, it's been a long cold lonely winter\r\n\r\n";
    std::string text;
    while (text.size() + verse.size() <= bytes)
        text += verse;
    return text;
}

std::string utf16Of(const std::string& ascii, std::size_t bytes)
{
    std::string text = "\xFF\xFE";
    for (char c : ascii) {
        if (text.size() + 2 > bytes)
            break;
        text += c;
        text += '\0';
    }
    return text;
}

// Writes the input into the folder; the path.
using Writer = std::function<void(const std::string& path)>;

void writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

const std::map<std::string, Writer>& inputs()
{
    static const std::map<std::string, Writer> all = {
        {"lf-2mb", [](const std::string& p) { writeBytes(p, std::string(2 * kMegabyte, '\n')); }},
        {"chord-1mb", [](const std::string& p) { writeBytes(p, chordLineOf(kMegabyte)); }},
        {"chord-2mb", [](const std::string& p) { writeBytes(p, chordLineOf(2 * kMegabyte)); }},
        {"accents-1mb", [](const std::string& p) { writeBytes(p, accentsOf(500000)); }},
        {"accents-100kb", [](const std::string& p) { writeBytes(p, accentsOf(50000)); }},
        {"accent-lines-2mb",
         [](const std::string& p) {
             std::string line = "a";
             for (int i = 0; i < 4095; ++i)
                 line += "\xCC\x81";
             std::string text;
             while (text.size() + line.size() + 2 <= 2 * kMegabyte)
                 text += line + "\r\n";
             writeBytes(p, text);
         }},
        {"sheet-2mb", [](const std::string& p) { writeBytes(p, sheetOf(2 * kMegabyte)); }},
        {"utf16-2mb", [](const std::string& p) { writeBytes(p, utf16Of(sheetOf(kMegabyte), 2 * kMegabyte)); }},
        {"over-2mb",
         [](const std::string& p) {
             // LF line ends: as many characters as bytes.
             std::string text;
             for (char c : sheetOf(2 * kMegabyte))
                 if (c != '\r')
                     text += c;
             text.resize(2 * kMegabyte + 1, 'x');
             writeBytes(p, text);
         }},
        {"zeros-2gb",
         [](const std::string& p) {
             writeBytes(p, "");
             fs::resize_file(p, 2048 * kMegabyte);
         }},
        {"zeros-1mb", [](const std::string& p) { writeBytes(p, std::string(kMegabyte, '\0')); }},
    };
    return all;
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

int g_draws = 0; // of the text area, since the process began

gboolean countDraw(GtkWidget*, cairo_t*, gpointer)
{
    ++g_draws;
    return FALSE;
}

// What one run of the event loop cost: the CPU time (of the process) when the text area had
// drawn, and the longest one turn of the loop took, during which the program answered nothing.
struct Run {
    double drawnAt = 0;
    double longest = 0;
};

// Runs the event loop until the text area has drawn more than `draws` times and nothing is left
// to do (the text control lays lines out in idle time).
Run runUntilDrawnAndDone(int draws)
{
    wxEventLoop loop;
    wxEventLoopActivator active(&loop);
    Run run;
    const auto start = std::chrono::steady_clock::now();
    while (g_draws <= draws || loop.Pending() || wxTheApp->HasPendingEvents()) {
        if (std::chrono::steady_clock::now() - start > std::chrono::minutes(20))
            break; // never drawn: the window is not on a screen
        const double before = bench::CpuSeconds();
        if (loop.Pending())
            loop.Dispatch();
        else
            loop.DispatchTimeout(100);
        wxTheApp->ProcessPendingEvents();
        const double after = bench::CpuSeconds();
        run.longest = std::max(run.longest, after - before);
        if (run.drawnAt == 0 && g_draws > draws)
            run.drawnAt = after;
    }
    return run;
}

// The CPU time the program takes while the user does nothing for that long (a caret blinking
// over a line draws it again).
double cpuAtRest(std::chrono::seconds rest)
{
    wxEventLoop loop;
    wxEventLoopActivator active(&loop);
    const double start = bench::CpuSeconds();
    const auto end = std::chrono::steady_clock::now() + rest;
    while (std::chrono::steady_clock::now() < end) {
        loop.DispatchTimeout(50);
        wxTheApp->ProcessPendingEvents();
    }
    return bench::CpuSeconds() - start;
}

// The temporary folder of the process that opens an input.
fs::path folderOf(pid_t process)
{
    return fs::temp_directory_path() / ("sheet-open-" + std::to_string(process));
}

// Opens one input in this process and prints its lines.
int openOne(const std::string& name)
{
    const fs::path folder = folderOf(getpid());
    fs::create_directories(folder);
    const std::string path = (folder / (name + ".txt")).string();
    inputs().at(name)(path);
    const auto size = fs::file_size(path);

    int argc = 1;
    char program[] = "sheet_open";
    char* argv[] = {program, nullptr};
    wxApp::SetInstance(new wxApp());
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
        std::fprintf(stderr, "sheet_open: a display is needed (run under xvfb-run -a)\n");
        return 1;
    }
    win::MessageBoxRecorder boxes;
    lyrabook::Inicializacao startUp(VELORIN_BIN_DIR "/");
    const double memoryBefore = peakMegabytes();
    const double cpuStart = bench::CpuSeconds();
    const auto wallStart = std::chrono::steady_clock::now();
    lyrabook::FormPrincipal* form = startUp.iniciar({path});
    const double cpuOpened = bench::CpuSeconds() - cpuStart;
    if (form != nullptr) {
        GtkWidget* view = gtk_bin_get_child(GTK_BIN(form->getAreaTexto().GetHandle()));
        g_signal_connect_after(view, "draw", G_CALLBACK(countDraw), nullptr);
    }
    const Run opening = runUntilDrawnAndDone(0);
    const double cpuShown = (opening.drawnAt > 0 ? opening.drawnAt : bench::CpuSeconds()) - cpuStart;
    const double cpuAll = bench::CpuSeconds() - cpuStart;
    const double longestOpen = std::max(cpuOpened, opening.longest);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::string outcome;
    if (!boxes.Calls().empty())
        outcome = "message \"" + boxes.Calls().front().text.substr(0, 30) + "...\"";
    else if (form != nullptr)
        outcome = std::to_string(form->getAreaTexto().GetNumberOfLines()) + " lines";
    const double rest = form != nullptr ? cpuAtRest(std::chrono::seconds(5)) : 0.0;
    std::printf("%-13s %8llu bytes  %-40.40s open %5.2f, shown %5.2f, laid out %6.2f s cpu (%6.2f wall), "
                "longest unanswered %5.2f s, 5 s at rest %4.2f s; peak %6.1f MB (%.1f before)\n",
                name.c_str(), static_cast<unsigned long long>(size), outcome.c_str(), cpuOpened, cpuShown, cpuAll,
                wall, longestOpen, rest, peakMegabytes(), memoryBefore);
    std::fflush(stdout);
    if (form == nullptr)
        std::_Exit(0);

    // Edit > Transpose > Up, as the menu gives it, until the text area has drawn the result.
    const int drawsBefore = g_draws;
    const double transposeStart = bench::CpuSeconds();
    wxCommandEvent transpose(wxEVT_MENU, lyrabook::ID_MENU_TRANSPOR_ACIMA);
    form->GetEventHandler()->ProcessEvent(transpose);
    const double transposed = bench::CpuSeconds() - transposeStart;
    const Run transposing = runUntilDrawnAndDone(drawsBefore);
    const double transposeShown =
        (transposing.drawnAt > 0 ? transposing.drawnAt : bench::CpuSeconds()) - transposeStart;
    const double transposeAll = bench::CpuSeconds() - transposeStart;
    const double longestTranspose = std::max(transposed, transposing.longest);

    // What Print and Preview gather before their forms show.
    const double printStart = bench::CpuSeconds();
    const std::string text = form->getTexto();
    const std::size_t printed =
        lyrabook::textoParaImpressao(text).size() + lyrabook::colecionarTrechosAcordes(text).size();
    (void)printed;
    const double print = bench::CpuSeconds() - printStart;
    // The print engine's lyrics-only and chords-only modes ask the chord-line test of every
    // whole line.
    const double testStart = bench::CpuSeconds();
    std::size_t chordLines = 0;
    for (const std::string& line : lyrabook::linhasDaCifra(text))
        chordLines += lyrabook::isLinhaAcordes(line) ? 1 : 0;
    const double lineTest = bench::CpuSeconds() - testStart;
    std::printf("%-13s   transpose up %5.2f, shown %5.2f, laid out %6.2f s cpu, longest unanswered %5.2f s; "
                "print gathers in %4.2f s, whole lines tested in %4.2f s (%zu chord lines); peak %6.1f MB\n",
                "", transposed, transposeShown, transposeAll, longestTranspose, print, lineTest, chordLines,
                peakMegabytes());
    std::fflush(stdout);
    std::_Exit(0); // the figures are out; tearing the toolkit down measures nothing
}

}

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--one")
        return openOne(argv[2]);
    rlim_t cap = 600;
    std::vector<std::string> names;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--cap" && i + 1 < argc)
            cap = std::stoul(argv[++i]);
        else
            names.emplace_back(argv[i]);
    }
    if (names.empty())
        for (const auto& input : inputs())
            names.push_back(input.first);
    int status = 0;
    for (const std::string& name : names) {
        if (inputs().count(name) == 0) {
            std::fprintf(stderr, "sheet_open: no input \"%s\"\n", name.c_str());
            return 2;
        }
        // A process per input, so that each peak is that input's own.
        const pid_t child = fork();
        if (child == 0) {
            const rlimit limit{cap, cap};
            setrlimit(RLIMIT_CPU, &limit);
            execl("/proc/self/exe", argv[0], "--one", name.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int result = 0;
        waitpid(child, &result, 0);
        // The child ends without a word to its files (its figures out, or its CPU cap reached).
        std::error_code ignored;
        fs::remove_all(folderOf(child), ignored);
        if (WIFSIGNALED(result) && WTERMSIG(result) == SIGXCPU) {
            std::printf("%-13s gave up after %lu s of CPU\n", name.c_str(), static_cast<unsigned long>(cap));
        } else if (!WIFEXITED(result) || WEXITSTATUS(result) != 0) {
            std::printf("%-10s failed (status %d)\n", name.c_str(), result);
            status = 1;
        }
    }
    return status;
}
