/*
 * Generates a styled accompaniment song into a MidiFile and returns its chord truth. A Style row
 * fixes the metre, tempo range, chord lengths, progressions and the comping, bass, drum and
 * voicing patterns. PlanChords draws a chord sequence from that row. ComposeStyledSong then voices
 * each chord and passes it to PlayComping, PlayBass, PlayKit and optionally PlayMelody, advancing
 * one tick counter so that every part and the chord's truth span share its start and length. All
 * random choices come from generators seeded by the plan, so within one build the same plan yields
 * the same song.
 */
#include "bench/StyledSongs.h"

#include <algorithm>
#include <random>

#include "bench/SongParts.h"

namespace bench {

namespace {

// The recogniser's chord types by name (indexes of ChordTypes()).
enum ChordKind { kMajor, kMinor, kSeventh, kMinorSeventh, kHalfDiminished, kDiminished, kMajorSeventh, kAddNinth, kNinth };

struct Step {
    int degree;  // semitones above the key
    int type;
};

enum class Comping { Block, Strum, PowerStrum, Arpeggio, Fingerpick, OomPahPah, Shuffle, Charleston, Bossa };
enum class BassLine { None, RootFifth, Walking, Bossa, Waltz };
enum class Kit { None, Pop, Loud, Swing, Bossa, Waltz };
enum class Voicing { Close, Open, Rootless };

// Channels are fixed across styles: comping on 0, bass on 1, the pad on 3, the lead on
// kMelodyChannel and drums on kDrumChannel.
struct Style {
    const char* name;
    int beatsPerBar;
    double bpmLow;
    double bpmHigh;
    std::vector<int> chordBeats;                  // lengths to choose from
    std::vector<std::vector<Step>> progressions;  // empty: random chords
    Comping comping;
    int compProgram;
    int compVelocity;
    int padProgram;  // a sustained second instrument, -1 for none
    BassLine bass;
    int bassProgram;
    Kit kit;
    Voicing voicing;
    double inversionShare;  // chords with the third or the fifth in the bass
    bool swing;
};

const std::vector<Style>& Styles() {
    // Progression degrees are semitones above the song's key, so each progression is transposed as
    // a whole. "random" has no progressions, and PlanChords draws its chords instead. The table's
    // order gives the index that plan.style selects and that StyleNames lists.
    static const std::vector<Style> styles = {
        {"pop", 4, 84, 128, {2, 4, 4},
         {{{0, kMajor}, {7, kMajor}, {9, kMinor}, {5, kMajor}}, {{9, kMinor}, {5, kMajor}, {0, kMajor}, {7, kMajor}},
          {{0, kMajor}, {9, kMinor}, {5, kAddNinth}, {7, kMajor}}},
         Comping::Strum, 25, 85, 48, BassLine::RootFifth, 33, Kit::Pop, Voicing::Close, 0.25, false},
        {"rock", 4, 100, 150, {2, 4},
         {{{0, kMajor}, {10, kMajor}, {5, kMajor}, {0, kMajor}}, {{0, kMajor}, {5, kMajor}, {7, kMajor}, {5, kMajor}},
          {{9, kMinor}, {5, kMajor}, {0, kMajor}, {7, kMajor}}},
         Comping::PowerStrum, 29, 100, -1, BassLine::RootFifth, 34, Kit::Loud, Voicing::Close, 0.1, false},
        {"ballad", 4, 70, 90, {4, 8},
         {{{0, kMajorSeventh}, {9, kMinorSeventh}, {2, kMinorSeventh}, {7, kSeventh}},
          {{0, kMajor}, {4, kMinor}, {5, kMajorSeventh}, {7, kAddNinth}},
          {{0, kMajorSeventh}, {5, kMajorSeventh}, {9, kMinorSeventh}, {7, kNinth}}},
         Comping::Arpeggio, 0, 75, 49, BassLine::RootFifth, 32, Kit::None, Voicing::Open, 0.3, false},
        {"folk", 4, 90, 130, {2, 4},
         {{{0, kMajor}, {5, kMajor}, {0, kMajor}, {7, kMajor}}, {{9, kMinor}, {5, kMajor}, {0, kMajor}, {7, kMajor}},
          {{0, kMajor}, {2, kMinor}, {5, kMajor}, {7, kSeventh}}},
         Comping::Fingerpick, 25, 85, -1, BassLine::None, 32, Kit::None, Voicing::Close, 0.2, false},
        {"waltz", 3, 90, 150, {3, 6},
         {{{0, kMajor}, {5, kMajor}, {7, kSeventh}, {0, kMajor}}, {{0, kMajor}, {9, kMinor}, {2, kMinorSeventh}, {7, kSeventh}},
          {{0, kMajor}, {4, kMinor}, {5, kMajor}, {7, kNinth}}},
         Comping::OomPahPah, 0, 78, -1, BassLine::Waltz, 32, Kit::Waltz, Voicing::Close, 0.15, false},
        {"blues", 4, 80, 130, {4},
         {{{0, kSeventh}, {5, kSeventh}, {0, kSeventh}, {0, kSeventh}, {5, kSeventh}, {5, kSeventh}, {0, kSeventh},
           {9, kSeventh}, {2, kMinorSeventh}, {7, kSeventh}, {0, kSeventh}, {7, kNinth}}},
         Comping::Shuffle, 26, 82, 16, BassLine::Walking, 33, Kit::Swing, Voicing::Close, 0.0, true},
        {"jazz", 4, 110, 150, {2, 4},
         {{{2, kMinorSeventh}, {7, kNinth}, {0, kMajorSeventh}, {9, kSeventh}},
          {{11, kHalfDiminished}, {4, kSeventh}, {9, kMinorSeventh}, {2, kMinorSeventh}, {7, kSeventh}, {0, kMajorSeventh}},
          {{0, kMajorSeventh}, {1, kDiminished}, {2, kMinorSeventh}, {7, kNinth}}},
         Comping::Charleston, 0, 78, -1, BassLine::Walking, 32, Kit::Swing, Voicing::Rootless, 0.0, true},
        {"bossa", 4, 110, 140, {2, 4},
         {{{0, kMajorSeventh}, {2, kMinorSeventh}, {7, kNinth}, {0, kMajorSeventh}},
          {{2, kMinorSeventh}, {7, kSeventh}, {0, kMajorSeventh}, {9, kSeventh}},
          {{0, kMajorSeventh}, {3, kDiminished}, {2, kMinorSeventh}, {7, kNinth}}},
         Comping::Bossa, 24, 80, -1, BassLine::Bossa, 32, Kit::Bossa, Voicing::Rootless, 0.0, false},
        {"random", 4, 70, 150, {1, 2, 3, 4}, {}, Comping::Block, 0, 80, -1, BassLine::RootFifth, 33, Kit::Pop,
         Voicing::Close, 0.3, false},
    };
    return styles;
}

const std::vector<int>& Intervals(int type) { return ChordTypes()[static_cast<std::size_t>(type)].intervals; }

// Brings any integer, negative ones included, into 0..11; for example, -3 gives 9.
int Wrap(int pitchClass) { return ((pitchClass % 12) + 12) % 12; }

// Lifts or lowers a note by octaves into [low, high].
int IntoRange(int note, int low, int high) {
    while (note < low) note += 12;
    while (note > high) note -= 12;
    // The upward loop runs first, so the result lands in the window only if the window holds at
    // least twelve notes, as every window used here does.
    return note;
}

// Builds a comping voicing. The ninth is raised an octave, rootless voicing drops the root only
// from four-note chords, and the lowest note lands in 50..61 before a random inversion. For D m7
// rootless, intervals 3, 7, 10 give base 50 and notes 53, 57, 60. Open voicing then lowers the
// second-highest note an octave and adds a root in 43..54, and any voicing whose top exceeds 81
// moves down by whole octaves.
std::vector<int> VoiceChord(int root, int type, Voicing voicing, std::mt19937& random) {
    std::vector<int> intervals = Intervals(type);
    for (int& interval : intervals)
        if (interval == 2) interval = 14;  // the ninth sounds above the chord
    if (voicing == Voicing::Rootless && intervals.size() > 3)
        intervals.erase(intervals.begin());  // the bass has the root
    std::sort(intervals.begin(), intervals.end());
    const int base = IntoRange(48 + root + intervals.front(), 50, 61) - intervals.front();
    std::vector<int> notes;
    for (int interval : intervals) notes.push_back(base + interval);
    InvertAtRandom(notes, random);
    if (voicing == Voicing::Open && notes.size() >= 3) {
        // Drop the second note from the top by an octave, and add the root below.
        notes[notes.size() - 2] -= 12;
        notes.push_back(IntoRange(root + 48, 43, 54));
        std::sort(notes.begin(), notes.end());
    }
    while (notes.back() > 81)
        for (int& note : notes) note -= 12;
    return notes;
}

struct Timing {
    double bpm;
    int beatsPerBar;
    bool swing;

    // The tick of an eighth note: swung off-beats fall two thirds into the beat.
    std::int64_t Eighth(std::int64_t start, int eighth) const {
        // Eighth e lies in beat e/2. At 480 ticks per beat, a swung off-beat sits 320 ticks into
        // the beat and a straight one 240.
        const std::int64_t beat = start + (eighth / 2) * kTicksPerBeat;
        if (eighth % 2 == 0) return beat;
        return beat + (swing ? kTicksPerBeat * 2 / 3 : kTicksPerBeat / 2);
    }
};

// Sounds every note at tick, delaying the i-th note by i*spread ticks to imitate a strum. Each
// note is cut to end 10 ticks before end and dropped if 10 ticks or fewer remain, and velocities
// vary by up to 8 within 1..127.
void Hit(MidiFile& midi, int channel, const std::vector<int>& notes, std::int64_t tick, std::int64_t end, std::int64_t length,
         int velocity, std::mt19937& random, int spread = 0) {
    std::uniform_int_distribution<int> jitter(-8, 8);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const std::int64_t at = tick + static_cast<std::int64_t>(i) * spread;
        const std::int64_t duration = std::min(length, end - at) - 10;
        if (duration > 10) midi.Note(at, duration, channel, notes[i], std::clamp(velocity + jitter(random), 1, 127));
    }
}

void PlayComping(MidiFile& midi, Comping comping, int velocity, const std::vector<int>& notes, int bassNote,
                 std::int64_t start, std::int64_t length, const Timing& timing, std::mt19937& random) {
    const std::int64_t end = start + length;
    // Patterns count whole eighths from the chord's start, so a leftover fraction of an eighth is
    // not played.
    const int eighths = static_cast<int>(length / (kTicksPerBeat / 2));
    switch (comping) {
        case Comping::Block:
            for (int e = 0; e < eighths; e += 2) Hit(midi, 0, notes, timing.Eighth(start, e), end, kTicksPerBeat * 9 / 10, velocity, random);
            break;
        case Comping::Strum:
            // Down-strums fall on every beat, and an up-strum 15 softer falls on the off-beat of
            // every second beat: eighths 0, 2, 3, 4, 6, 7 of a bar.
            for (int e = 0; e < eighths; ++e)
                if (e % 2 == 0 || e % 4 == 3)
                    Hit(midi, 0, notes, timing.Eighth(start, e), end, kTicksPerBeat, velocity - (e % 2) * 15, random, 12);
            break;
        case Comping::PowerStrum:
            for (int e = 0; e < eighths; ++e) Hit(midi, 0, notes, timing.Eighth(start, e), end, kTicksPerBeat / 2, velocity, random, 6);
            break;
        case Comping::Arpeggio: {
            // For notes a, b, c, d the cycle is a, b, c, d, c, b, so neither the top nor the
            // bottom note repeats at a turn.
            std::vector<int> cycle = notes;
            for (std::size_t i = notes.size() - 1; i-- > 1;) cycle.push_back(notes[i]);  // up and back down
            for (int e = 0; e < eighths; ++e)
                Hit(midi, 0, {cycle[static_cast<std::size_t>(e) % cycle.size()]}, timing.Eighth(start, e), end, kTicksPerBeat * 3 / 2,
                    velocity, random);
            break;
        }
        case Comping::Fingerpick:
            // The thumb alternates the bass note and the fifth above it on the beats; the
            // fingers pick the upper notes between them.
            for (int e = 0; e < eighths; ++e) {
                const std::int64_t tick = timing.Eighth(start, e);
                if (e % 2 == 0)
                    Hit(midi, 0, {(e / 2) % 2 == 0 ? bassNote + 12 : bassNote + 19}, tick, end, kTicksPerBeat, velocity + 5, random);
                else
                    Hit(midi, 0, {notes[static_cast<std::size_t>(notes.size() - 1 - (e / 2) % 2)]}, tick, end, kTicksPerBeat,
                        velocity - 5, random);
            }
            break;
        case Comping::OomPahPah:
            // The skipped bar's-first beat is counted from the chord's start, so it stays on the
            // downbeat only while chord lengths are whole bars.
            for (int beat = 0; beat < length / kTicksPerBeat; ++beat)
                if (beat % timing.beatsPerBar != 0)
                    Hit(midi, 0, notes, start + beat * kTicksPerBeat, end, kTicksPerBeat * 2 / 3, velocity, random);
            break;
        case Comping::Shuffle:
            for (int e = 0; e < eighths; ++e)
                Hit(midi, 0, notes, timing.Eighth(start, e), end, kTicksPerBeat / 3, e % 2 == 0 ? velocity : velocity - 20, random);
            break;
        case Comping::Charleston:
            // On the beat and on the swung "and" of the next, every two beats.
            for (int e = 0; e < eighths; e += 4) {
                Hit(midi, 0, notes, timing.Eighth(start, e), end, kTicksPerBeat * 3 / 2, velocity, random);
                // The second hit is skipped when the chord is too short to reach it.
                if (e + 3 < eighths) Hit(midi, 0, notes, timing.Eighth(start, e + 3), end, kTicksPerBeat / 2, velocity - 10, random);
            }
            break;
        case Comping::Bossa: {
            // A syncopated two-bar figure, eighths 0, 3, 6 | 2, 4, 7 (off-beats straight).
            static const bool figure[16] = {1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 1, 0, 1, 0, 0, 1};
            for (int e = 0; e < eighths; ++e) {
                const std::int64_t tick = timing.Eighth(start, e);
                // The figure is indexed by the eighth's position in the song rather than in the
                // chord, so it keeps its two-bar grid across chord changes.
                if (figure[(tick / (kTicksPerBeat / 2)) % 16])
                    Hit(midi, 0, notes, tick, end, kTicksPerBeat * 3 / 4, velocity, random, 8);
            }
            break;
        }
    }
}

void PlayBass(MidiFile& midi, BassLine line, int root, int type, int bassNote, int nextRoot, std::int64_t start,
              std::int64_t length, const Timing& timing, std::mt19937& random) {
    std::uniform_int_distribution<int> velocity(85, 100);
    const std::vector<int>& intervals = Intervals(type);
    // Types without a perfect fifth use their third listed interval instead, such as the flat
    // fifth of dim and half-dim. The result is placed in 31..47.
    const bool hasFifth = std::find(intervals.begin(), intervals.end(), 7) != intervals.end();
    const int fifth = IntoRange(root + (hasFifth ? 7 : intervals[2]), 31, 47);
    const int beats = static_cast<int>(length / kTicksPerBeat);
    // Bass notes end at least 20 ticks before the chord does, and fragments of 10 ticks or less
    // are dropped.
    auto note = [&](std::int64_t at, std::int64_t duration, int key) {
        duration = std::min(duration, start + length - at) - 20;
        if (duration > 10) midi.Note(at, duration, 1, key, velocity(random));
    };
    switch (line) {
        case BassLine::None:
            break;
        case BassLine::RootFifth:
            // Half notes alternate bassNote and the fifth. An inverted bass note is repeated
            // instead, because the fifth is taken only when the bass is the root.
            for (int beat = 0; beat < beats; beat += 2)
                note(start + beat * kTicksPerBeat, 2 * kTicksPerBeat, (beat / 2) % 2 == 1 && Wrap(bassNote) == root ? fifth : bassNote);
            break;
        case BassLine::Waltz:
            // One note per bar: the bass note in the chord's first bar and the fifth in each later
            // bar.
            for (int beat = 0; beat < beats; beat += timing.beatsPerBar)
                note(start + beat * kTicksPerBeat, kTicksPerBeat, beat > 0 ? fifth : bassNote);
            break;
        case BassLine::Bossa:
            for (int beat = 0; beat < beats; beat += 2) {
                note(start + beat * kTicksPerBeat, kTicksPerBeat * 3 / 2, bassNote);
                note(start + beat * kTicksPerBeat + kTicksPerBeat * 3 / 2, kTicksPerBeat / 2, fifth);
            }
            break;
        case BassLine::Walking: {
            // The root on the chord's first beat, chord tones after it, and a chromatic
            // approach to the next root on the last beat.
            int previous = bassNote;
            for (int beat = 0; beat < beats; ++beat) {
                int key = bassNote;
                if (beat > 0 && beat == beats - 1 && nextRoot >= 0) {
                    const int target = IntoRange(nextRoot + 36, previous - 6, previous + 6);
                    // The last beat approaches the next root from a semitone above or below, with
                    // the target placed within six semitones of the previous note.
                    key = target + (std::uniform_int_distribution<int>(0, 1)(random) ? 1 : -1);
                } else if (beat > 0) {
                    // Other beats take a random chord tone other than the first listed interval,
                    // kept within seven semitones of the previous note.
                    const int interval = intervals[static_cast<std::size_t>(std::uniform_int_distribution<int>(1, static_cast<int>(intervals.size()) - 1)(random))];
                    key = IntoRange(root + (interval == 2 ? 2 : interval) + 36, previous - 7, previous + 7);
                }
                // Every walking note, the root on the first beat included, finally lands in
                // 28..50.
                key = IntoRange(key, 28, 50);
                note(start + beat * kTicksPerBeat, kTicksPerBeat, key);
                previous = key;
            }
            break;
        }
    }
}

// Writes 60-tick drum hits on kDrumChannel along the chord's eighths, swung when the timing is.
// Beats are counted from the chord's start, so each pattern restarts with every chord. Kit::None
// writes nothing, and chordStart adds one extra hit on the first eighth, but only for the Loud
// kit.
void PlayKit(MidiFile& midi, Kit kit, std::int64_t start, std::int64_t length, const Timing& timing, bool chordStart) {
    const int eighths = static_cast<int>(length / (kTicksPerBeat / 2));
    auto drum = [&](std::int64_t at, int key, int velocity) { midi.Note(at, 60, kDrumChannel, key, velocity); };
    for (int e = 0; e < eighths; ++e) {
        const std::int64_t tick = timing.Eighth(start, e);
        const int beat = e / 2;
        const bool onBeat = e % 2 == 0;
        switch (kit) {
            case Kit::None:
                return;
            case Kit::Pop:
                drum(tick, 42, 60);
                if (onBeat) drum(tick, beat % 2 == 0 ? 36 : 38, 90);
                break;
            case Kit::Loud:
                drum(tick, 46, 95);
                if (onBeat) drum(tick, beat % 2 == 0 ? 36 : 38, 122);
                if (e % 4 == 3) drum(tick, 36, 110);
                if (e == 0 && chordStart) drum(tick, 49, 110);
                break;
            case Kit::Swing:
                if (onBeat || beat % 2 == 1) drum(tick, 51, onBeat ? 75 : 60);
                if (onBeat && beat % 2 == 1) drum(tick, 44, 70);
                break;
            case Kit::Bossa:
                drum(tick, 42, 45);
                if (onBeat && beat % 2 == 0) drum(tick, 36, 80);
                if (e % 16 == 0 || e % 16 == 3 || e % 16 == 6 || e % 16 == 10 || e % 16 == 12) drum(tick, 37, 70);
                break;
            case Kit::Waltz:
                if (onBeat) drum(tick, beat % timing.beatsPerBar == 0 ? 36 : 42, beat % timing.beatsPerBar == 0 ? 85 : 60);
                break;
        }
    }
}

// The chords of a song: from the style's progressions in a random key, or random.
struct PlannedChord {
    int root;
    int type;
    int beats;
};

// Adds sections until the planned beats reach minimumBeats, so a song can overrun by up to one
// section. Each section picks one chord length and one progression, or eight random chords
// weighted towards the first two types. It plays that material twice in the single key drawn for
// the whole song.
std::vector<PlannedChord> PlanChords(const Style& style, int beatsPerBar, const std::vector<int>& chordBeats,
                                     double minimumBeats, std::mt19937& random) {
    std::vector<PlannedChord> chords;
    const int key = std::uniform_int_distribution<int>(0, 11)(random);
    double beats = 0.0;
    while (beats < minimumBeats) {
        // A section: one progression, one harmonic rhythm, played twice.
        const int length = chordBeats[static_cast<std::size_t>(std::uniform_int_distribution<int>(0, static_cast<int>(chordBeats.size()) - 1)(random))];
        std::vector<Step> steps;
        if (style.progressions.empty()) {
            for (int i = 0; i < 8; ++i) {
                static const std::vector<double> weights = {3.0, 3.0, 1.2, 1.2, 0.8, 0.8, 1.0, 0.8, 0.8};
                std::discrete_distribution<int> type(weights.begin(), weights.end());
                steps.push_back({std::uniform_int_distribution<int>(0, 11)(random), type(random)});
            }
        } else {
            steps = style.progressions[static_cast<std::size_t>(std::uniform_int_distribution<int>(0, static_cast<int>(style.progressions.size()) - 1)(random))];
        }
        for (int repeat = 0; repeat < 2; ++repeat)
            for (const Step& step : steps) {
                // Chords of one beat keep whole bars together two by two, like a real quick change.
                const int chordLength = length == 1 && beatsPerBar == 4 && chords.size() % 2 == 0 ? 1 : length;
                const int root = Wrap(key + step.degree);
                // A chord equal to the previous one lengthens it, so truth never holds two
                // adjacent identical spans. For example, degrees 0, 10, 5, 0 in 4-beat chords
                // played twice merge the last chord of the first pass with the first of the second
                // into one 8-beat chord.
                if (!chords.empty() && chords.back().root == root && chords.back().type == step.type)
                    chords.back().beats += chordLength;
                else
                    chords.push_back({root, step.type, chordLength});
                beats += chordLength;
            }
    }
    return chords;
}

}  // namespace

// The names follow the order of Styles(), so a name's index is the plan.style value that selects
// it.
const std::vector<std::string>& StyleNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const Style& style : Styles()) all.push_back(style.name);
        return all;
    }();
    return names;
}

std::vector<TruthSpan> ComposeStyledSong(const StyledSongPlan& plan, MidiFile& midi, std::string& description) {
    const Style& style = Styles()[static_cast<std::size_t>(plan.style)];
    std::mt19937 random(plan.seed);
    // The melody draws only from its own generator, so switching the melody on or off leaves the
    // tempo, chords and accompaniment of a seed unchanged.
    std::mt19937 melodyRandom(plan.seed * 7u + 1u);

    // Every second jazz song is a jazz waltz with a chord every bar.
    const bool jazzWaltz = std::string(style.name) == "jazz" && plan.seed % 2 == 1;
    const int beatsPerBar = jazzWaltz ? 3 : style.beatsPerBar;
    const std::vector<int> chordBeats = jazzWaltz ? std::vector<int>{3} : style.chordBeats;
    const double bpm = jazzWaltz ? std::uniform_real_distribution<double>(130.0, 145.0)(random)
                                 : std::uniform_real_distribution<double>(style.bpmLow, style.bpmHigh)(random);
    const Timing timing{bpm, beatsPerBar, style.swing};
    // Converts ticks to seconds at the fixed tempo; a 4-beat chord of 1920 ticks lasts 2.0 s at
    // 120 BPM.
    const auto seconds = [&](std::int64_t tick) { return static_cast<double>(tick) / kTicksPerBeat * 60.0 / bpm; };

    midi.Tempo(0, bpm);
    midi.Program(0, 0, style.compProgram);
    midi.Program(0, 1, style.bassProgram);
    if (style.padProgram >= 0) midi.Program(0, 3, style.padProgram);
    static const int leadPrograms[] = {73, 52, 56, 65, 71, 40};
    if (plan.melody) midi.Program(0, kMelodyChannel, leadPrograms[plan.seed % 6]);
    // Tuning bends every pitched channel by the same amount and leaves the drums alone. The truth
    // keeps the untransposed chords.
    for (int channel : {0, 1, 3, kMelodyChannel})
        if (plan.tuningCents != 0.0) midi.PitchBendCents(0, channel, plan.tuningCents);

    // The minimum length is converted from seconds to beats at the drawn tempo.
    const std::vector<PlannedChord> chords = PlanChords(style, beatsPerBar, chordBeats, plan.minimumSeconds * bpm / 60.0, random);
    std::vector<TruthSpan> truth;
    std::int64_t tick = 0;
    int melodyNote = 74;
    int inversions = 0;
    for (std::size_t i = 0; i < chords.size(); ++i) {
        const PlannedChord& chord = chords[i];
        const std::int64_t length = static_cast<std::int64_t>(chord.beats) * kTicksPerBeat;
        const std::vector<int> notes = VoiceChord(chord.root, chord.type, style.voicing, random);
        // The bass note: the root, or now and then the third or the fifth (an inversion).
        int bassNote = IntoRange(chord.root + 36, 31, 42);
        if (std::uniform_real_distribution<double>(0.0, 1.0)(random) < style.inversionShare) {
            const std::vector<int>& intervals = Intervals(chord.type);
            // The inverted bass takes the type's second or third listed interval, the third or
            // fifth of a triad, in the wider 31..45 range.
            bassNote = IntoRange(chord.root + intervals[std::uniform_int_distribution<std::size_t>(1, 2)(random)] + 36, 31, 45);
            ++inversions;
        }
        const int nextRoot = i + 1 < chords.size() ? chords[i + 1].root : -1;
        PlayComping(midi, style.comping, style.compVelocity, notes, bassNote, tick, length, timing, random);
        // The pad doubles the voicing an octave up, held across the whole chord.
        if (style.padProgram >= 0)
            for (int note : notes) midi.Note(tick, length - 20, 3, note + 12, 55);
        PlayBass(midi, style.bass, chord.root, chord.type, bassNote, nextRoot, tick, length, timing, random);
        // Every fourth chord counts as a start for the kit's accent.
        PlayKit(midi, style.kit, tick, length, timing, i % 4 == 0);
        if (plan.melody) PlayMelody(midi, chord.root, chord.type, tick, length, melodyNote, melodyRandom);
        // Each chord gives one truth span. Because tick advances by each chord's length, the spans
        // tile the song without gaps.
        truth.push_back({seconds(tick), seconds(tick + length), chord.root, chord.type});
        tick += length;
    }

    // Tempo and tuning are truncated toward zero in the description, so 127.8 BPM prints as 127.
    description = std::string(style.name) + (jazzWaltz ? " waltz" : "") + ", " + std::to_string(static_cast<int>(bpm)) + " BPM";
    if (inversions > 0) description += ", inversions";
    if (plan.tuningCents != 0.0) description += ", tuned " + std::to_string(static_cast<int>(plan.tuningCents)) + " cents";
    if (plan.melody) description += ", melody";
    return truth;
}

}  // namespace bench
