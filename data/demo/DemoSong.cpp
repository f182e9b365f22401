/*
 * Builds chord songs as lists of sections, renders them as signed 16-bit mono samples and saves
 * those as a WAV file. MajorChord and MinorChord both go through Triad, and DemoSong and
 * ShortTestSong are built from those chords and Silence. Synthesise turns the sections into
 * samples at a given rate, and WriteWaveFile needs that same rate to label the samples correctly.
 */
#include "data/demo/DemoSong.h"

#include "platform/sonora/WavHeader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace demo {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kFadeSeconds = 0.010;
constexpr double kOctavePartial = 0.3;
constexpr double kPeakLevel = 0.6;  // of full scale, shared by the notes of a chord

// Equal temperament with MIDI 69 at 440 Hz: note 60 gives 440 * 2^(-9/12) ≈ 261.63 Hz.
double MidiToHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Voiced over two octaves with the root doubled below, as a keyboard player would.
SongSection Triad(int rootMidi, int third, double seconds) {
  // Root 60 with a major third (4) gives the notes 48, 60, 64, 67 and 72.
  return SongSection{{rootMidi - 12, rootMidi, rootMidi + third, rootMidi + 7, rootMidi + 12},
                     seconds};
}

void PutLittleEndian(std::FILE* file, uint32_t value, int bytes) {
  // Writes the least significant byte first: 0x1234 with 2 bytes writes 0x34 and then 0x12.
  for (int i = 0; i < bytes; ++i) std::fputc(static_cast<int>((value >> (8 * i)) & 0xFF), file);
}

}  // namespace

SongSection MajorChord(int rootMidi, double seconds) { return Triad(rootMidi, 4, seconds); }
SongSection MinorChord(int rootMidi, double seconds) { return Triad(rootMidi, 3, seconds); }
SongSection Silence(double seconds) { return SongSection{{}, seconds}; }

std::vector<int16_t> Synthesise(const std::vector<SongSection>& sections, int sampleRate) {
  std::vector<int16_t> samples;
  if (sampleRate <= 0) return samples;
  const double fadeSamples = kFadeSeconds * sampleRate;
  for (const SongSection& section : sections) {
    const long count = std::lround(section.seconds * sampleRate);
    // Splits the peak among every note and its partial: five notes give 0.6 / (5 * 1.3) ≈ 0.092,
    // so even if all sines peak together the sum stays at 0.6 of full scale. Silence gets 0, and
    // its samples are still written, as zeros.
    const double noteLevel =
        section.midiNotes.empty() ? 0.0
                                  : kPeakLevel / (section.midiNotes.size() * (1.0 + kOctavePartial));
    for (long i = 0; i < count; ++i) {
      const double t = static_cast<double>(i) / sampleRate;
      double value = 0.0;
      for (int note : section.midiNotes) {
        const double hz = MidiToHz(note);
        value += std::sin(2.0 * kPi * hz * t) + kOctavePartial * std::sin(4.0 * kPi * hz * t);
      }
      // Linear ramps over the first and last fadeSamples samples. At 44100 Hz that is 441 samples,
      // so sample 0 and sample count - 1 are 0 and the middle of the section is at 1.
      const double envelope = std::min({1.0, i / fadeSamples, (count - 1 - i) / fadeSamples});
      samples.push_back(static_cast<int16_t>(std::lround(value * noteLevel * envelope * 32767.0)));
    }
  }
  return samples;
}

bool WriteWaveFile(const std::string& path, const std::vector<int16_t>& samples, int sampleRate) {
  const std::string temporary = path + ".part";
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (!file) return false;
  // Two bytes for each mono sample.
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  const std::string header = sonora::WavHeader(sampleRate, 1, dataBytes);
  std::fwrite(header.data(), 1, header.size(), file);
  for (int16_t sample : samples) PutLittleEndian(file, static_cast<uint16_t>(sample), 2);
  const bool written = std::ferror(file) == 0;
  // fclose runs even after a stream error, so the handle is always released. Either failure
  // deletes the temporary file.
  if (std::fclose(file) != 0 || !written) {
    std::remove(temporary.c_str());
    return false;
  }
  std::error_code error;
  // Any existing file at path is replaced only once the complete file is on disk.
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

std::vector<SongSection> DemoSong() {
  return {MajorChord(60, 3.0), Silence(1.5), MinorChord(57, 3.0), MajorChord(53, 3.0),
          MajorChord(55, 3.0), MajorChord(60, 3.5)};
}

std::vector<SongSection> ShortTestSong() {
  return {MajorChord(60, 3.0), Silence(2.0), MinorChord(57, 3.0)};
}

}  // namespace demo
