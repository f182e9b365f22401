#pragma once
// What the player tests share: songs written in code, running a program and reading what it
// printed, the dummy effect's log, and registering the dummy effect.

#include <cstddef>
#include <string>
#include <vector>

namespace playertest {

// A 16-bit stereo WAV file of a sine tone.
void WriteToneWav(const std::string& path, double seconds, double frequency, int sampleRate = 44100);
// A 16-bit stereo WAV file of steps seconds long each, step k at loudness k * kStepLoudness:
// two tones of unrelated pitch, so that no shift of a few periods looks like the same sound.
constexpr int kStepLoudness = 4000;
void WriteStepsWav(const std::string& path, int steps, double stepSeconds, int sampleRate = 44100);
// The sample of frame f (either channel) in a file WriteStepsWav wrote.
int StepsSample(std::size_t frame, double stepSeconds, int sampleRate = 44100);
// Encodes a WAV file as extension ("mp3", "wma") with the ffmpeg program next to it; the new
// path, or empty (with a test failure) when it cannot.
std::string EncodeSong(const std::string& wav, const std::string& extension);
// A fresh folder for one test's files (under the build's tests folder).
std::string TestFolder(const std::string& name);

struct ProgramResult {
    int exitCode = -1;
    std::string output;  // standard output and standard error together
};
// Runs a program with an argument vector (no shell), waiting for it to end (see ChildProgram).
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments);

std::vector<std::string> ReadLines(const std::string& path);
std::vector<std::string> ReadLinesOf(const std::string& text);
bool Contains(const std::string& text, const std::string& part);
// The lines beginning with prefix.
std::vector<std::string> LinesStartingWith(const std::vector<std::string>& lines, const std::string& prefix);

// Gives the running test a registry folder of its own (tests of one program run in parallel
// and would otherwise share one); programs the test starts inherit it.
void UseOwnRegistry();
// Registers the dummy effect module (through norvane-regsvr) in this test's registry.
void RegisterDummyEffect();
// Points the dummy effect's log at a fresh file and returns its path.
std::string StartDummyLog(const std::string& folder);

} // namespace playertest
