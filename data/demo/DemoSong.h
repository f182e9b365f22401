#pragma once
// Synthesised songs with known chords: the demo song that the main job plays when no song is
// given, and the test songs of the plug-in's end-to-end tests.
//
// A song is a list of sections, each a chord held for a number of seconds, or silence. Every note
// is a sine at its equal-tempered frequency (A4 = 440 Hz) with a weak octave partial, so that
// the pitch classes of the chord carry almost all of the energy. Sections fade in and out over
// 10 ms so that a cut never clicks. Samples are signed 16-bit, mono.
#include <cstdint>
#include <string>
#include <vector>

namespace demo {

struct SongSection {
  std::vector<int> midiNotes;   // empty: silence
  double seconds = 0.0;
};

SongSection MajorChord(int rootMidi, double seconds);
SongSection MinorChord(int rootMidi, double seconds);
SongSection Silence(double seconds);

std::vector<int16_t> Synthesise(const std::vector<SongSection>& sections, int sampleRate);

// Writes a 16-bit mono PCM WAV file through a temporary file and a rename, so that a failed
// write never leaves half a song behind. False when the file could not be written.
bool WriteWaveFile(const std::string& path, const std::vector<int16_t>& samples, int sampleRate);

// C major, silence, A minor, F major, G major, C major: about 17 seconds.
std::vector<SongSection> DemoSong();

// C major, silence, A minor: the short song of the end-to-end tests.
std::vector<SongSection> ShortTestSong();

}  // namespace demo
