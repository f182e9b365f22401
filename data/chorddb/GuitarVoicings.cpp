#include "data/chorddb/GuitarVoicings.h"

#include <algorithm>
#include <map>

namespace chorddb {

namespace {

constexpr int kFifth = 7;
constexpr int kWidestSpan = 4; // frets between the lowest and the highest fretted note

// A chord shape, written like tablature from the sixth string (low E) to the first: per
// string 'x' (not played) or the fret above the shape's base fret, and the finger ('1'-'4',
// '-' none). Movable shapes are written in their barre form; moved down to base fret 0, the
// base-fret notes become open strings and the other fingers move down to start at the index
// finger (the barre E shape becomes the open E chord). Open shapes are played only as they
// stand. The penalty ranks shapes that are harder to grip.
struct Shape
{
    const char* frets;
    const char* fingers;
    bool openOnly;
    int penalty;
};

// clang-format off
const Shape kShapes[] = {
    // major
    {"022100", "134211", false, 0}, // E shape
    {"x02220", "x12341", false, 0}, // A shape
    {"x32010", "x43121", false, 3}, // C shape
    {"xx0232", "xx1243", false, 1}, // D shape
    {"xx2100", "xx3211", false, 2}, // top of the E shape ("small F")
    {"320003", "21---3", true, 0},  // G
    // minor
    {"022000", "134111", false, 0},
    {"x02210", "x13421", false, 0},
    {"xx0231", "xx1342", false, 1},
    {"xx2000", "xx3111", false, 2},
    // dominant seventh
    {"020100", "131211", false, 0},
    {"x02020", "x13141", false, 0},
    {"xx0212", "xx1324", false, 1},
    {"x32310", "x3241-", true, 0},  // C7
    {"320001", "32---1", true, 0},  // G7
    {"x21202", "x213-4", true, 0},  // B7
    // minor seventh
    {"020000", "131111", false, 0},
    {"x02010", "x13121", false, 0},
    {"xx0211", "xx1322", false, 1},
    {"022030", "-12-3-", true, 0},  // Em7
    // half-diminished
    {"x0101x", "x1324x", false, 0},
    {"1x110x", "2x341x", false, 1},
    {"xx0111", "xx1234", false, 1},
    // diminished seventh
    {"x1202x", "x2314x", false, 0},
    {"1x010x", "2x314x", false, 0},
    {"xx0101", "xx1324", false, 1},
    {"x01212", "x-1324", true, 0},  // Adim7
    {"012020", "-12-3-", true, 0},  // Edim7
    // major seventh
    {"0x110x", "1x342x", false, 0},
    {"x02120", "x13241", false, 0},
    {"xx0222", "xx1333", false, 1},
    {"021100", "-312--", true, 0},  // Emaj7
    {"x32000", "x32---", true, 0},  // Cmaj7
    {"xx3210", "xx321-", true, 0},  // Fmaj7
    {"320002", "32---1", true, 0},  // Gmaj7
    // suspended second
    {"x02200", "x13411", false, 0},
    {"xx0230", "xx1341", false, 1},
    {"024400", "123411", false, 2},
    {"x30033", "x1--34", true, 0},  // Csus2
    {"300033", "2---34", true, 0},  // Gsus2
    // added ninth
    {"x02420", "x12431", false, 1},
    {"024100", "134211", false, 1},
    {"x32030", "x32141", false, 2}, // C shape (open Cadd9)
    {"320203", "31-2-4", true, 0},  // Gadd9
    // dominant ninth
    {"x10111", "x21333", false, 0},
    {"020102", "131214", false, 1},
    // sixth
    {"x02222", "x13333", false, 0},
    {"1x021x", "2x143x", false, 1},
    {"xx0202", "xx1314", false, 1},
    {"320000", "21----", true, 0},  // G6
    {"x32210", "x4231-", true, 0},  // C6
    {"022120", "-2314-", true, 0},  // E6
    // minor sixth
    {"x2010x", "x3121x", false, 0},
    {"1x011x", "2x134x", false, 1},
    {"xx0201", "xx1312", false, 1},
    {"022020", "-12-3-", true, 0},  // Em6
    {"x02212", "x-2314", true, 0},  // Am6
    // suspended fourth
    {"022200", "123411", false, 0},
    {"x02230", "x12341", false, 0},
    {"xx0233", "xx1234", false, 1},
    {"x33011", "x34-11", true, 0},  // Csus4
    {"330013", "23--14", true, 0},  // Gsus4
    // seventh with suspended fourth
    {"020200", "131411", false, 0},
    {"x02030", "x13141", false, 0},
    {"xx0213", "xx1324", false, 1},
    // augmented
    {"x03221", "x14332", false, 0},
    {"032110", "143221", false, 1},
    {"xx0332", "xx1342", false, 1},
    {"x32110", "x4312-", true, 0},  // Caug
    // minor ninth
    {"x20222", "x21333", false, 0},
    {"020002", "131114", false, 1},
    // major ninth
    {"x1021x", "x2143x", false, 0},
    {"0x1102", "1x2314", false, 1},
    {"x32430", "x2143-", true, 0},  // Cmaj9
    // dominant seventh with minor ninth
    {"x1010x", "x2131x", false, 0},
    {"0x0101", "1x1213", false, 1},
    // dominant seventh with augmented ninth
    {"x2123x", "x2134x", false, 0},
    {"0x01x3", "1x12x4", false, 1},
    // minor with major seventh
    {"x02110", "x14231", false, 0},
    {"021000", "132111", false, 0},
    // minor with added ninth
    {"x02410", "x13421", false, 1},
    {"024000", "134111", false, 1},
    // power chords
    {"022xxx", "134xxx", false, 0},
    {"x022xx", "x134xx", false, 0},
};
// clang-format on

struct Candidate
{
    Voicing voicing;
    bool open;
    int score;      // highest fret + shape penalty: lower is easier
    int lowestFret; // lowest fretted note, for the order up the neck
    int strings;    // strings played
    int shapeIndex;
};

int PitchClass(int note)
{
    return ((note % 12) + 12) % 12;
}

// Without its barre a shape may leave a fret between two neighbouring fingers; the hand then
// keeps one finger per fret, as long as four fingers suffice (open Esus2 024400 is fingered
// 1, 3, 4 rather than 1, 2, 3).
void SpreadFingersOverFrets(Voicing& voicing)
{
    std::map<int, int> fretOfFinger;
    for (int string = 0; string < kStringCount; ++string)
        if (voicing.fingers[string] != kNoFinger)
            fretOfFinger[voicing.fingers[string]] = voicing.frets[string];
    std::map<int, int> spread;
    int previousFinger = -1;
    int previousFret = 0;
    int newFinger = -1;
    for (const auto& [finger, fret] : fretOfFinger)
    {
        newFinger = previousFinger < 0 ? finger
                                       : newFinger + std::max(finger - previousFinger, fret - previousFret);
        spread[finger] = newFinger;
        previousFinger = finger;
        previousFret = fret;
    }
    if (newFinger > 3)
        return;
    for (int& finger : voicing.fingers)
        if (finger != kNoFinger)
            finger = spread[finger];
}

// The shape at a base fret, or false when it cannot be placed there.
bool PlaceShape(const Shape& shape, int base, Voicing& voicing)
{
    int lowestFinger = 4;
    for (int tab = 0; tab < kStringCount; ++tab)
    {
        const int string = kStringCount - 1 - tab; // tablature starts at the sixth string
        const char fret = shape.frets[tab];
        const char finger = shape.fingers[tab];
        if (fret == 'x')
        {
            voicing.frets[string] = kMuted;
            voicing.fingers[string] = kNoFinger;
            continue;
        }
        voicing.frets[string] = base + (fret - '0');
        const bool open = voicing.frets[string] == 0;
        voicing.fingers[string] = open || finger == '-' ? kNoFinger : finger - '1';
        if (!open && finger == '-')
            return false; // a fretted note needs a finger
        if (voicing.fingers[string] != kNoFinger)
            lowestFinger = std::min(lowestFinger, voicing.fingers[string]);
        if (voicing.frets[string] > kHighestFret)
            return false;
    }
    // Moved down to the open strings, the fingers start again at the index finger.
    if (base == 0 && !shape.openOnly && lowestFinger < 4)
    {
        for (int& finger : voicing.fingers)
            if (finger != kNoFinger)
                finger -= lowestFinger;
        SpreadFingersOverFrets(voicing);
    }
    return true;
}

std::string CheckFingering(const Voicing& voicing)
{
    std::map<int, std::vector<int>> stringsOfFinger;
    int lowest = kHighestFret + 1;
    int highest = 0;
    for (int string = 0; string < kStringCount; ++string)
    {
        const int fret = voicing.frets[string];
        const int finger = voicing.fingers[string];
        if (fret == kMuted || fret == 0)
        {
            if (finger != kNoFinger)
                return "a finger on an open or muted string";
            continue;
        }
        if (finger < 0 || finger > 3)
            return "a fretted note without a finger";
        stringsOfFinger[finger].push_back(string);
        lowest = std::min(lowest, fret);
        highest = std::max(highest, fret);
    }
    if (highest > 0 && highest - lowest > kWidestSpan)
        return "a span of more than four frets";
    int previousFret = 0;
    for (const auto& [finger, strings] : stringsOfFinger)
    {
        const int fret = voicing.frets[strings.front()];
        for (int string : strings)
            if (voicing.frets[string] != fret)
                return "one finger on two frets";
        if (fret < previousFret)
            return "fingers crossed over the frets";
        previousFret = fret;
        // A barre presses every string between its ends.
        for (int string = strings.front(); string <= strings.back(); ++string)
            if (voicing.frets[string] == 0 || voicing.frets[string] < fret)
                return "a barre over a lower note";
    }
    return "";
}

} // namespace

const std::array<int, kStringCount>& OpenStringNotes()
{
    static const std::array<int, kStringCount> notes = {64, 59, 55, 50, 45, 40};
    return notes;
}

std::string CheckVoicing(const Voicing& voicing, int root, const std::set<int>& semitonesAboveRoot)
{
    std::set<int> chordTones;
    for (int semitones : semitonesAboveRoot)
        chordTones.insert(PitchClass(root + semitones));
    chordTones.insert(PitchClass(root));

    std::set<int> sounding;
    int lowestNote = 1000;
    int soundingStrings = 0;
    for (int string = 0; string < kStringCount; ++string)
    {
        const int fret = voicing.frets[string];
        if (fret == kMuted)
            continue;
        if (fret < 0 || fret > kHighestFret)
            return "a fret outside the neck";
        const int note = OpenStringNotes()[string] + fret;
        if (chordTones.count(PitchClass(note)) == 0)
            return "a note outside the chord";
        sounding.insert(PitchClass(note));
        lowestNote = std::min(lowestNote, note);
        ++soundingStrings;
    }
    if (soundingStrings < 3)
        return "fewer than three strings";
    if (PitchClass(lowestNote) != PitchClass(root))
        return "the root is not the lowest note";
    const int fifth = PitchClass(root + kFifth);
    for (int tone : chordTones)
        if (sounding.count(tone) == 0 && !(tone == fifth && chordTones.size() >= 4))
            return "a chord tone is missing";
    return CheckFingering(voicing);
}

std::vector<Voicing> FindVoicings(int root, const std::set<int>& semitonesAboveRoot)
{
    std::vector<Candidate> candidates;
    const int shapeCount = static_cast<int>(sizeof kShapes / sizeof kShapes[0]);
    for (int shapeIndex = 0; shapeIndex < shapeCount; ++shapeIndex)
    {
        const Shape& shape = kShapes[shapeIndex];
        for (int base = 0; base <= (shape.openOnly ? 0 : kHighestFret); ++base)
        {
            Candidate candidate{};
            if (!PlaceShape(shape, base, candidate.voicing) ||
                !CheckVoicing(candidate.voicing, root, semitonesAboveRoot).empty())
                continue;
            const auto& frets = candidate.voicing.frets;
            const bool duplicate = std::any_of(candidates.begin(), candidates.end(),
                                               [&](const Candidate& other) { return other.voicing.frets == frets; });
            if (duplicate)
                continue;
            int highest = 0;
            int lowest = kHighestFret + 1;
            bool open = false;
            for (int fret : frets)
            {
                if (fret == kMuted)
                    continue;
                ++candidate.strings;
                open = open || fret == 0;
                if (fret > 0)
                    lowest = std::min(lowest, fret);
                highest = std::max(highest, fret);
            }
            candidate.open = open;
            candidate.score = highest + shape.penalty;
            candidate.lowestFret = lowest;
            candidate.shapeIndex = shapeIndex;
            candidates.push_back(candidate);
        }
    }
    if (candidates.empty())
        return {};

    // The first voicing: open shapes before barre shapes, the fullest open shape (open E
    // major seventh 021100 rather than 0x110x), then the easiest.
    auto firstOrder = [](const Candidate& a, const Candidate& b) {
        if (a.open != b.open)
            return a.open;
        if (a.open && a.strings != b.strings)
            return a.strings > b.strings;
        if (a.score != b.score)
            return a.score < b.score;
        return a.shapeIndex < b.shapeIndex;
    };
    std::stable_sort(candidates.begin(), candidates.end(), firstOrder);
    // The others up the neck.
    std::stable_sort(candidates.begin() + 1, candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.lowestFret != b.lowestFret)
            return a.lowestFret < b.lowestFret;
        return a.score < b.score;
    });

    std::vector<Voicing> voicings;
    for (const Candidate& candidate : candidates)
        if (voicings.size() < kMostVoicings)
            voicings.push_back(candidate.voicing);
    return voicings;
}

} // namespace chorddb
