#pragma once

// Guitar voicings of a chord, found by moving chord shapes along the neck.
//
// Six-string guitar in standard tuning. In the result, string 0 is the first string (high E)
// and string 5 the sixth (low E), as the fretboard draws them; fret 0 is the open string and
// kMuted a string that is not played. Fingers are 0-3 (index to little finger) and kNoFinger
// for open and muted strings.
//
// A voicing is kept only when it sounds nothing but chord tones, every chord tone (a chord
// of four or more tones may leave out its fifth), and the root as its lowest note, and when
// its fingering can be played: one fret per finger (a finger on several strings is a barre,
// which no open string may cross), fingers ordered like their frets, fretted notes at most four
// frets apart. The first voicing is the one a guitarist plays first (an open shape when there is
// one, else the most comfortable low shape); the others follow up the neck.

#include <array>
#include <set>
#include <string>
#include <vector>

namespace chorddb {

constexpr int kStringCount = 6;
constexpr int kMuted = 30;
constexpr int kNoFinger = 6;
// The highest fret any voicing uses, and the highest of a first voicing (which small
// fretboards of twelve frets must still show).
constexpr int kHighestFret = 15;
constexpr int kHighestFretOfFirstVoicing = 11;
constexpr std::size_t kMostVoicings = 8;

struct Voicing
{
    std::array<int, kStringCount> frets{};   // string 0 = high E
    std::array<int, kStringCount> fingers{}; // 0-3, kNoFinger
};

// Note number (MIDI) of each open string, string 0 first.
const std::array<int, kStringCount>& OpenStringNotes();

// The voicings of the chord whose root has pitch class root (0 = C) and whose tones lie
// the given semitones above it (0 = the root itself; 7 is treated as the fifth).
std::vector<Voicing> FindVoicings(int root, const std::set<int>& semitonesAboveRoot);

// Empty when the voicing sounds the chord as described above; otherwise why not.
std::string CheckVoicing(const Voicing& voicing, int root, const std::set<int>& semitonesAboveRoot);

} // namespace chorddb
