#pragma once

// Songs made in code for the tests: tones, WAV files, and MP3/WMA encoded by the ffmpeg program.

#include <set>
#include <string>
#include <vector>

#include "platform/sonora/PitchClassProfile.h"

namespace sonora::testing {

// A fresh folder removed with its files at destruction.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    std::string Path(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// One tone: a frequency with a few decaying harmonics, like a plucked or bowed note.
struct Tone {
    double frequency;
    double amplitude;
};

// Mono samples of several tones sounding together for a time; harmonics adds partials 2..n.
std::vector<short> RenderTones(const std::vector<Tone>& tones, double seconds, int rate, int harmonics = 4);
// Frequency of MIDI note m with a tuning offset in cents.
double NoteFrequency(int midi, double cents = 0.0);
// A chord of MIDI notes, each at the given amplitude.
std::vector<Tone> Chord(const std::vector<int>& notes, double amplitude, double cents = 0.0);

// The bins of the `count` strongest pitch classes of a profile.
std::set<int> StrongestBins(const PitchClassProfile& profile, std::size_t count);

// Interleaves channels of equal length.
std::vector<short> Interleave(const std::vector<std::vector<short>>& channels);
bool WriteWav(const std::string& path, const std::vector<short>& interleaved, int rate, int channels);
bool WriteBytes(const std::string& path, const std::string& bytes);
std::string ReadBytes(const std::string& path);

// Runs the ffmpeg program on a WAV to make another format; extra are the codec arguments.
bool Encode(const std::string& wavPath, const std::string& outPath, const std::vector<std::string>& extra);
// Runs the ffmpeg program with arbitrary arguments (quiet, overwrite).
bool RunFfmpeg(const std::vector<std::string>& arguments);

}  // namespace sonora::testing
