// Opening large and hostile sheets in the chord-sheet program's main form.
//
//   sheet_open [input ...]      (needs a display: run under xvfb-run -a)
//
// Each input is written to a temporary folder and opened, in a process of its own, as the
// command line opens a sheet: read and put in the text area ("to open"), then the event loop
// run until the text control has nothing left to do (it lays lines out in idle time, while the
// program answers). Printed per input: the file's size, what the program said (a message, or
// the lines it holds), the CPU time to open and in all, the wall time, the process's peak memory
// (and what it was before the open), then the CPU time Print and Preview take to gather the
// sheet's text and chord pieces and the peak after that. Without arguments every input is run:
//
//   lf-2mb       2 MB of bare line feeds (2 million empty lines)
//   chord-1mb    one chord line of 1 MB
//   sheet-2mb    an ordinary sheet (chord lines over lyrics) repeated up to 2 MB
//   utf16-2mb    that sheet in UTF-16 with a byte-order mark, cut to 2 MB
//   over-2mb     2 MB and one byte: refused before it is read
//   zeros-2gb    2 GB of zero bytes (a sparse file): refused before it is read
//   zeros-1mb    1 MB of zero bytes: read, and refused by the text area

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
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
#include "chordsheet/app/Inicializacao.h"
#include "chordsheet/core/TransposicaoCifra.h"
#include "platform/vcl/forms/AreaTexto.h"
#include "platform/win/MessageBox.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMegabyte = 1024 * 1024;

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
        {"chord-1mb",
         [](const std::string& p) {
             std::string line;
             while (line.size() < kMegabyte)
                 line += "C   G/B   Am7   F7M   ";
             writeBytes(p, line.substr(0, kMegabyte));
         }},
        {"sheet-2mb", [](const std::string& p) { writeBytes(p, sheetOf(2 * kMegabyte)); }},
        {"utf16-2mb", [](const std::string& p) { writeBytes(p, utf16Of(sheetOf(kMegabyte), 2 * kMegabyte)); }},
        {"over-2mb",
         [](const std::string& p) {
             std::string text = sheetOf(2 * kMegabyte);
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

// Opens one input in this process and prints its line.
int openOne(const std::string& name)
{
    const fs::path folder = fs::temp_directory_path() / ("sheet-open-" + std::to_string(getpid()));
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
    {
        // Until the text control has laid out what it holds (it does so in idle time).
        wxEventLoop loop;
        wxEventLoopActivator active(&loop);
        while (loop.Pending() || wxTheApp->HasPendingEvents()) {
            loop.Dispatch();
            wxTheApp->ProcessPendingEvents();
        }
    }
    const double cpu = bench::CpuSeconds() - cpuStart;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::string outcome;
    if (!boxes.Calls().empty())
        outcome = "message \"" + boxes.Calls().front().text.substr(0, 40) + "...\"";
    else if (form != nullptr)
        outcome = std::to_string(form->getAreaTexto().GetNumberOfLines()) + " lines";
    const double openedPeak = peakMegabytes();
    // What Print and Preview gather before their forms show.
    const double printStart = bench::CpuSeconds();
    if (form != nullptr) {
        const std::string text = form->getTexto();
        const std::size_t printed = lyrabook::textoParaImpressao(text).size() +
                                    lyrabook::colecionarTrechosAcordes(text).size();
        (void)printed;
    }
    const double print = bench::CpuSeconds() - printStart;
    std::printf("%-10s %10llu bytes  %-50.50s open %5.2f s, all %5.2f s cpu (%5.2f s wall)  peak %6.1f MB "
                "(%.1f before)  print %4.2f s, peak %6.1f MB\n",
                name.c_str(), static_cast<unsigned long long>(size), outcome.c_str(), cpuOpened, cpu, wall, openedPeak,
                memoryBefore, print, peakMegabytes());
    std::fflush(stdout);
    std::_Exit(0); // the figures are out; tearing the toolkit down measures nothing
}

}

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--one")
        return openOne(argv[2]);
    std::vector<std::string> names;
    for (int i = 1; i < argc; ++i)
        names.emplace_back(argv[i]);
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
            execl("/proc/self/exe", argv[0], "--one", name.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int result = 0;
        waitpid(child, &result, 0);
        if (!WIFEXITED(result) || WEXITSTATUS(result) != 0) {
            std::printf("%-10s failed (status %d)\n", name.c_str(), result);
            status = 1;
        }
    }
    return status;
}
