/*
 * Builds test audio in code: sine tones with halving harmonics are rendered into 16-bit samples,
 * channels are interleaved, and the samples get a WAV header and are written to disk. The ffmpeg
 * program can then be run as a child process to re-encode the WAV. TempFolder gives each test a
 * unique folder that is deleted at destruction, and Path names files inside it. A typical path is
 * Chord, then RenderTones, Interleave, WriteWav and finally Encode into that folder.
 */
#include "SongFixtures.h"

#include "platform/sonora/WavHeader.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

// Passed to posix_spawnp so the ffmpeg child gets this process's environment.
extern char** environ;

namespace sonora::testing {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sonora-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX inside pattern's own buffer, so on success pattern names the
    // created folder. On failure path_ stays empty, and the destructor then removes nothing.
    path_ = mkdtemp(pattern.data()) ? pattern : std::string();
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

double NoteFrequency(int midi, double cents) {
    // Equal temperament relative to MIDI 69 at 440 Hz. For example, midi 60 gives 440·2^(-9/12) ≈
    // 261.63 Hz, and midi 69 with 50 cents gives 440·2^(0.5/12) ≈ 452.9 Hz.
    return 440.0 * std::pow(2.0, (midi - 69 + cents / 100.0) / 12.0);
}

std::vector<Tone> Chord(const std::vector<int>& notes, double amplitude, double cents) {
    std::vector<Tone> tones;
    for (int note : notes) tones.push_back({NoteFrequency(note, cents), amplitude});
    return tones;
}

std::vector<short> RenderTones(const std::vector<Tone>& tones, double seconds, int rate, int harmonics) {
    // Truncates toward zero, so 0.5 s at 11025 Hz gives 5512 samples.
    const auto count = static_cast<std::size_t>(seconds * rate);
    std::vector<short> samples(count, 0);
    const double pi = 3.14159265358979323846;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        double value = 0.0;
        for (const Tone& tone : tones) {
            double partialAmplitude = tone.amplitude;
            // Each harmonic has half the amplitude of the one below it: a, a/2, a/4, a/8 for the
            // default of 4.
            for (int h = 1; h <= harmonics; ++h, partialAmplitude *= 0.5)
                if (tone.frequency * h < rate / 2.0) value += partialAmplitude * std::sin(2.0 * pi * tone.frequency * h * t);
        }
        // Amplitudes are in sample units, so the sum over all tones and partials must stay within
        // ±32767 or it clips here before rounding.
        samples[i] = static_cast<short>(std::lround(std::max(-32767.0, std::min(32767.0, value))));
    }
    return samples;
}

std::set<int> StrongestBins(const PitchClassProfile& profile, std::size_t count) {
    std::set<int> bins;
    // Pairs are (value, bin), strongest first, with ties in bin order.
    const auto pairs = profile.GetSortedValueIndexes();
    // A count above the profile's size yields every bin.
    for (std::size_t i = 0; i < count && i < pairs.size(); ++i) bins.insert(pairs[i].second);
    return bins;
}

std::vector<short> Interleave(const std::vector<std::vector<short>>& channels) {
    std::vector<short> interleaved;
    if (channels.empty()) return interleaved;
    // The frame count comes from the first channel, so every channel must be at least that long.
    // Frame i holds sample i of channel 0, then channel 1, and so on.
    for (std::size_t i = 0; i < channels.front().size(); ++i)
        for (const auto& channel : channels) interleaved.push_back(channel[i]);
    return interleaved;
}

namespace {

// Appends the low count bytes of value, least significant byte first.
void PutLittleEndian(std::string& bytes, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

bool WriteWav(const std::string& path, const std::vector<short>& interleaved, int rate, int channels) {
    // Two bytes per 16-bit sample; this byte count goes into the header.
    const auto dataBytes = static_cast<std::uint32_t>(interleaved.size() * 2);
    std::string bytes = WavHeader(rate, channels, dataBytes);
    // The unsigned cast keeps the two's-complement bits, so -1 is written as FF FF.
    for (short sample : interleaved) PutLittleEndian(bytes, static_cast<std::uint16_t>(sample), 2);
    return WriteBytes(path, bytes);
}

bool WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // True only if the file opened and the whole write succeeded.
    return static_cast<bool>(file);
}

std::string ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    // A file that cannot be opened gives an empty string, the same as an empty file.
    content << file.rdbuf();
    return content.str();
}

bool RunFfmpeg(const std::vector<std::string>& arguments) {
    // Fixed leading options: no reading from stdin, only error messages, and -y to overwrite an
    // existing output.
    std::vector<std::string> all = {"ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-y"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv points into the strings of all, which must stay alive and unchanged until the spawn
    // returns.
    for (std::string& argument : all) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // The program is found through PATH. If it cannot be started, the result is false without
    // waiting.
    if (posix_spawnp(&pid, "ffmpeg", nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    // Succeeds only on a normal exit with status 0. A child killed by a signal counts as failure.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool Encode(const std::string& wavPath, const std::string& outPath, const std::vector<std::string>& extra) {
    // The input comes first, then the codec options, with the output path last because ffmpeg
    // applies options to the file that follows them.
    std::vector<std::string> arguments = {"-i", wavPath};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    arguments.push_back(outPath);
    return RunFfmpeg(arguments);
}

}  // namespace sonora::testing
