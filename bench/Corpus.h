#pragma once

// The benchmark corpus: chord types as the recogniser's templates define them, the
// ground-truth files written beside each song, and the list of songs.

#include <string>
#include <vector>

namespace bench {

// The recogniser's 9 chord types, in its order; intervals in semitones above the root.
struct ChordType {
    const char* suffix;
    std::vector<int> intervals;
};
const std::vector<ChordType>& ChordTypes();
// "C", "C#", ... "B", as the recogniser names roots.
const char* RootName(int root);
// Root and type of a recognised name such as "F#m7" or "Bhalf-dim"; false for "" or an
// unknown suffix (then root = -1: no chord).
bool ParseChordName(const std::string& name, int& root, int& type);

// Major / minor / other reduction: 0 major (a major third), 1 minor (a minor third and a
// perfect fifth), 2 the diminished types, which the major/minor figure leaves out.
int MajorMinorClass(int type);

// One stretch of a song: a chord (root, type) or no chord (root -1).
struct TruthSpan {
    double start;
    double end;
    int root;
    int type;
};
bool WriteTruth(const std::string& path, const std::vector<TruthSpan>& spans);
bool ReadTruth(const std::string& path, std::vector<TruthSpan>& spans);

// A song of the corpus: its audio file, its truth file, and whether it is kept aside from tuning.
struct CorpusSong {
    std::string name;
    std::string audioPath;
    std::string truthPath;
    bool heldOut;
    std::string style;  // the song's kind ("blocks" for the first corpus)
    std::string description;
};
bool WriteCorpusList(const std::string& folder, const std::vector<CorpusSong>& songs);
bool ReadCorpusList(const std::string& folder, std::vector<CorpusSong>& songs);

// Runs a program with an argument vector (no shell) and waits; true on exit status 0.
bool RunProgram(const std::vector<std::string>& arguments, bool quiet = true);

}  // namespace bench
