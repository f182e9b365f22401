// Opening a song with its chord document in the editor's timeline, and painting it.
//
//   timeline_paint [minutes ...]      (needs a display: run under xvfb-run -a)
//
// For each length (default 2 and 10 minutes) a 44.1 kHz stereo song and a chord document (a
// chord every 2 s, every tenth a silence, a verse every 8 s) are written to a temporary folder.
// Then: the CPU time of opening (import of the document, decoding of the song, the automatic
// zoom), and, at the finest automatic zoom (10 samples per pixel), the CPU time of painting a
// 1920 x 165 window as the play timer does while the song plays (60 ms steps, the view turning
// a page when the cursor leaves it; the first paint apart, as it works out what is kept for the
// song), with the waveform cache's size and the process's peak memory. The cache must not grow with the song's length; a paint must stay far below the
// timer's 60 ms.

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/init.h>

#include "bench/CpuClock.h"
#include "document/Qv7.h"
#include "editor/core/AudioDocument.h"
#include "editor/core/AudioPlayer.h"
#include "editor/core/AudioRenderer.h"
#include "platform/persistence/Qv7Exporter.h"
#include "platform/persistence/Qv7Importer.h"
#include "platform/sonora/WavHeader.h"

namespace {

constexpr int kRate = 44100;
constexpr int kWindowWidth = 1920;
constexpr int kFinestZoom = 10;
constexpr int kTimerMs = 60;

// A stereo 16-bit song: a chord of three sines whose loudness swells every second.
bool WriteSong(const std::string& path, double seconds) {
    const auto frames = static_cast<std::uint32_t>(seconds * kRate);
    std::ofstream out(path, std::ios::binary);
    const std::string header = sonora::WavHeader(kRate, 2, frames * 4);
    out.write(header.data(), static_cast<std::streamsize>(header.size()));
    std::vector<char> block;
    block.reserve(kRate * 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double swell = 0.4 + 0.6 * std::fabs(std::sin(M_PI * t));
        const double v = swell * (std::sin(2 * M_PI * 220 * t) + std::sin(2 * M_PI * 277.18 * t) +
                                  std::sin(2 * M_PI * 329.63 * t)) / 3.0;
        const auto sample = static_cast<std::int16_t>(v * 20000);
        for (int channel = 0; channel < 2; ++channel) {
            block.push_back(static_cast<char>(sample & 0xFF));
            block.push_back(static_cast<char>((sample >> 8) & 0xFF));
        }
        if (block.size() >= static_cast<std::size_t>(kRate * 4)) {
            out.write(block.data(), static_cast<std::streamsize>(block.size()));
            block.clear();
        }
    }
    out.write(block.data(), static_cast<std::streamsize>(block.size()));
    return static_cast<bool>(out);
}

bool WriteDocument(const std::string& path, double seconds) {
    Qv7Deleter().Delete();
    DocumentQv7Element* root = DocumentQv7Element::GetInstance();
    root->SetVersion("2.0");
    const char* names[] = {"C", "Am", "F", "G7", "Dm", "E7", "Bb", "Gsus4", "F#m7(b5)", "None"};
    int n = 0;
    for (unsigned ms = 0; ms < seconds * 1000; ms += 2000, ++n) {
        auto* chord = new ChordQv7Element();
        auto* time = new TimestampQv7Element();
        time->SetTimestamp(ms);
        auto* id = new IdQv7Element();
        id->SetId(1);
        auto* name = new NameQv7Element();
        name->SetName(names[n % 10]);
        chord->Add(time);
        chord->Add(id);
        chord->Add(name);
        root->Add(chord);
    }
    for (int ms = 500; ms < seconds * 1000; ms += 8000) {
        auto* verse = new VerseQv7Element();
        verse->SetTimestamp(ms);
        verse->SetText("a line of the song to sing along");
        root->GetLyrics()->Add(verse);
    }
    const bool ok = Qv7Exporter(wxString::FromUTF8(path.c_str())).Export();
    Qv7Deleter().Delete();
    return ok;
}

long PeakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void Measure(double minutes, const std::string& folder) {
    const double seconds = minutes * 60.0;
    const std::string base = folder + "/song" + std::to_string(static_cast<int>(minutes));
    if (!WriteSong(base + ".wav", seconds) || !WriteDocument(base + ".qv7", seconds)) {
        std::printf("could not write the %.0f-minute song\n", minutes);
        return;
    }

    const double openStart = bench::CpuSeconds();
    const bool imported = Qv7Importer(wxString::FromUTF8((base + ".qv7").c_str())).Import();
    AudioPlayer* player = AudioPlayer::GetInstance();
    AudioDocument* picture = AudioDocument::GetInstance();
    picture->InvalidateWaveform();
    player->Close();
    const bool loaded = player->Load(wxString::FromUTF8((base + ".wav").c_str()));
    const bool fits = picture->ZoomToFit();
    const double openSeconds = bench::CpuSeconds() - openStart;
    if (!imported || !loaded) {
        std::printf("could not open the %.0f-minute song\n", minutes);
        return;
    }

    player->SetSamplesPerPixel(kFinestZoom);
    picture->SetWaveformDirty(true);
    const int width = picture->WidthPx();
    wxBitmap window(kWindowWidth, AudioDocument::kHeight);
    wxMemoryDC dc(window);
    // Plays the whole song: the timer moves the cursor every 60 ms and the view turns a page
    // when the cursor leaves it, as the canvas does.
    const double pxPerTick = player->PixelsPerMs() * kTimerMs;
    std::int64_t viewStart = 0;
    double first = -1.0;
    double total = 0.0;
    double slowest = 0.0;
    long paints = 0;
    std::int64_t largestCache = 0;
    for (double cursor = 0; cursor < width; cursor += pxPerTick) {
        const auto px = static_cast<std::int64_t>(cursor);
        if (px >= viewStart + kWindowWidth || px <= viewStart) viewStart = px / 100 * 100;
        player->SetPositionPx(px);
        const double start = bench::CpuSeconds();
        dc.SetDeviceOrigin(static_cast<wxCoord>(-viewStart), 0);
        picture->Draw(dc);
        const double spent = bench::CpuSeconds() - start;
        largestCache = std::max(largestCache, picture->GetAudioRenderer()->GetCachedWidth());
        // The first paint also works out what is kept for the song (its peak, the label layout).
        if (first < 0.0) {
            first = spent;
            continue;
        }
        total += spent;
        slowest = std::max(slowest, spent);
        ++paints;
    }
    dc.SelectObject(wxNullBitmap);
    std::printf("%5.0f min  open %.2f s CPU (zoom found: %s, %d samples/px)  picture %d px at the finest zoom\n",
                minutes, openSeconds, fits ? "yes" : "no", kFinestZoom, width);
    std::printf("           first paint %.2f ms, then %ld paints of %d px: mean %.2f ms, slowest %.2f ms CPU; waveform "
                "cache at most %lld px (%.1f MB); peak memory %.0f MB\n",
                1000.0 * first, paints, kWindowWidth, 1000.0 * total / static_cast<double>(std::max(paints, 1L)),
                1000.0 * slowest,
                static_cast<long long>(largestCache), static_cast<double>(largestCache) * 100 * 4 / 1e6,
                static_cast<double>(PeakRssKb()) / 1024.0);
    Qv7Deleter().Delete();
    picture->InvalidateWaveform();
    player->Close();
}

} // namespace

int main(int argc, char** argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    wxApp::SetInstance(new wxApp());
    int wxArgc = 1;
    if (!wxEntryStart(wxArgc, argv)) {
        std::fprintf(stderr, "timeline_paint needs a display (run it under xvfb-run -a)\n");
        return 1;
    }
    std::vector<double> lengths;
    for (int i = 1; i < argc; ++i) lengths.push_back(std::atof(argv[i]));
    if (lengths.empty()) lengths = {2.0, 10.0};
    const std::string folder = std::filesystem::temp_directory_path() / "velorin-timeline-bench";
    std::filesystem::create_directories(folder);
    for (double minutes : lengths) Measure(minutes, folder);
    std::filesystem::remove_all(folder);
    wxEntryCleanup();
    return 0;
}
