// player_stream: what the media player costs on long songs. For a 3-minute and a long WAV
// (3 hours unless --hours says otherwise) it prints
// - the peak memory of `wmplayer --headless` playing the first 20 s of each, without the
//   plug-in and with it (its question answered "no", so that it plays without analysing;
//   --analyse answers "yes" as well, which adds the plug-in's own analysis of the whole song);
// - in this process, with the player's engine: the time from asking for the song to the first
//   frame painted (the window paints whenever the player pumps messages) and to the song
//   playing (its length measured).
//
// Usage: player_stream <bin folder> <work folder> [--hours H] [--analyse]

#include "platform/player/PlaylistPlayer.h"
#include "platform/player/app/AudioFile.h"
#include "platform/sonora/WavHeader.h"
#include "platform/win/MessagePump.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A 44.1 kHz 16-bit stereo WAV of an A minor chord, one second written over and over.
void WriteChordWav(const std::string& path, double seconds)
{
    constexpr std::uint32_t kRate = 44100;
    const auto frames = static_cast<std::uint64_t>(seconds * kRate);
    const std::uint64_t dataBytes = frames * 4;
    if (dataBytes + 36 > 0xFFFFFFFFull) {
        std::fprintf(stderr, "player_stream: %.0f s do not fit in a WAV file\n", seconds);
        std::exit(2);
    }
    std::vector<std::int16_t> second(kRate * 2);
    for (std::uint32_t f = 0; f < kRate; ++f) {
        const double t = double(f) / kRate;
        const double sound = std::sin(2 * M_PI * 220.0 * t) + std::sin(2 * M_PI * 261.63 * t) +
                             std::sin(2 * M_PI * 329.63 * t);
        second[2 * f] = second[2 * f + 1] = static_cast<std::int16_t>(6000 * sound);
    }
    std::ofstream out(path, std::ios::binary);
    const std::string header = sonora::WavHeader(kRate, 2, static_cast<std::uint32_t>(dataBytes));
    out.write(header.data(), static_cast<std::streamsize>(header.size()));
    for (std::uint64_t written = 0; written < frames; written += kRate) {
        const std::uint64_t count = std::min<std::uint64_t>(kRate, frames - written);
        out.write(reinterpret_cast<const char*>(second.data()), static_cast<std::streamsize>(count * 4));
    }
}

struct Run {
    int exitCode = -1;
    double peakMegabytes = 0;
    double seconds = 0;
};

// Runs a program with an argument vector and the given registry folder; its output goes to
// /dev/null. The peak memory is the child's own (wait4).
Run RunProgram(const std::vector<std::string>& arguments, const std::string& registry)
{
    setenv("NORVANE_REGISTRY_DIR", registry.c_str(), 1);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    Run run;
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        run.peakMegabytes = usage.ru_maxrss / 1024.0;
    }
    run.seconds = MillisecondsSince(start) / 1000.0;
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

// Opens the song in the engine, as the window does, and times the first painted frame.
void TimeOpening(const std::string& song, const std::string& label)
{
    wmp::PlaylistPlayer player(std::make_unique<wmp::VirtualClock>(), &wmp::OpenAudioFile);
    player.SetPlaylist({song});
    Clock::time_point start;
    double firstFrameMs = -1;
    int frames = 0;
    win::SetMessagePumpHook([&] {
        // The window's 40 ms timer: a frame whenever one is due.
        if (MillisecondsSince(start) >= 40.0 * frames) {
            player.RenderFrame(320, 200);
            if (frames++ == 0) firstFrameMs = MillisecondsSince(start);
        }
        return false;
    });
    start = Clock::now();
    const bool playing = player.PlayItem(0);
    const double playingMs = MillisecondsSince(start);
    win::SetMessagePumpHook(nullptr);
    if (firstFrameMs < 0) firstFrameMs = playingMs;  // no pump: the first frame comes after
    std::printf("%-8s first frame painted after %8.1f ms; playing after %8.1f ms (%s, %d frames meanwhile)\n",
                label.c_str(), firstFrameMs, playingMs, playing ? "ok" : "FAILED", frames);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: player_stream <bin folder> <work folder> [--hours H] [--analyse]\n");
        return 2;
    }
    const std::string bin = std::filesystem::absolute(argv[1]).string();
    const std::string work = std::filesystem::absolute(argv[2]).string();
    double hours = 3.0;
    bool analyse = false;
    for (int i = 3; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--hours" && i + 1 < argc) hours = std::atof(argv[++i]);
        else if (option == "--analyse") analyse = true;
    }
    std::filesystem::create_directories(work);
    const std::string shortSong = work + "/short-3min.wav";
    const std::string longSong = work + "/long.wav";
    WriteChordWav(shortSong, 180.0);
    WriteChordWav(longSong, hours * 3600.0);
    std::printf("songs: %s (180 s), %s (%.0f s, %.2f GB)\n", shortSong.c_str(), longSong.c_str(), hours * 3600.0,
                std::filesystem::file_size(longSong) / 1e9);

    // Two registries: none with a visualisation chosen, one with the plug-in registered.
    const std::string off = work + "/registry-off";
    const std::string on = work + "/registry-on";
    std::filesystem::remove_all(off);
    std::filesystem::remove_all(on);
    std::filesystem::create_directories(off);
    std::filesystem::create_directories(on);
    const Run registered = RunProgram({bin + "/norvane-regsvr", "/s", bin + "/libvelorin2.so"}, on);
    if (registered.exitCode != 0) std::fprintf(stderr, "player_stream: the plug-in could not be registered\n");

    const std::string player = bin + "/wmplayer";
    struct Setting {
        const char* name;
        const std::string* registry;
        std::vector<std::string> options;
    };
    std::vector<Setting> settings = {{"plug-in off", &off, {}},
                                     {"plug-in on", &on, {"--effect", "Velorin2", "--answer", "no"}}};
    if (analyse) settings.push_back({"plug-in analysing", &on, {"--effect", "Velorin2", "--answer", "yes"}});
    std::printf("\npeak memory of wmplayer --headless playing 20 s:\n");
    for (const Setting& setting : settings) {
        for (const std::string* song : {&shortSong, &longSong}) {
            std::vector<std::string> arguments = {player, "--headless", "--play", "20000"};
            arguments.insert(arguments.end(), setting.options.begin(), setting.options.end());
            arguments.push_back(*song);
            const Run run = RunProgram(arguments, *setting.registry);
            std::printf("  %-18s %-14s %8.1f MB  %7.1f s  exit %d\n", setting.name,
                        song == &shortSong ? "3 minutes" : "long", run.peakMegabytes, run.seconds, run.exitCode);
        }
    }

    std::printf("\nopening a song in the player's engine (no visualisation):\n");
    TimeOpening(shortSong, "3 min");
    TimeOpening(longSong, "long");
    return 0;
}
