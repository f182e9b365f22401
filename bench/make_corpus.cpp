// Renders the benchmark corpus: songs with known chords played by General MIDI instruments
// with bass and drums through fluidsynth, each with its ground-truth chord times beside it.
// Some songs change tempo, some are tuned off 440 Hz by up to 45 cents, some fall silent
// between sections, every second has a lead melody with notes outside the chords. Every fifth
// song is kept aside from tuning (held out). Songs are numbered
// from --first (default 0); each number always gives the same song.
//
//   make_corpus <folder> [--soundfont <sf2>] [--songs <n>] [--first <index>] [--speed-only | --no-speed]
// writes <folder>/<song>.mp3, <folder>/<song>.chords, <folder>/corpus.tsv, and the speed
// benchmark's songs <folder>/speed-4min.mp3 and <folder>/speed-60min.mp3 (exactly 240 s and
// 3600 s, stereo, 44.1 kHz).
//
//   make_corpus <folder> --wide [--songs <n>] [--first <index>] [--jobs <n>]
// writes the wide corpus instead (StyledSongs.h): song i in style i mod 9, rendered with the
// FluidR3 sound font (<style><i>) and with TimGM6mb (<style><i>-tim). The third song of each
// style and every TimGM6mb rendering are held out. --jobs renders that many songs at once.

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "bench/Corpus.h"
#include "bench/MidiFile.h"
#include "bench/SongParts.h"
#include "bench/StyledSongs.h"

namespace bench {
namespace {

enum class Pattern { Block, Sustain, Arpeggio, Strum };

struct Part {
    int program;
    Pattern pattern;
    int velocity;
};

struct Arrangement {
    const char* name;
    std::vector<Part> parts;
    int bassProgram;
};

const std::vector<Arrangement>& Arrangements() {
    static const std::vector<Arrangement> arrangements = {
        {"piano", {{0, Pattern::Block, 80}}, 32},
        {"guitar", {{25, Pattern::Strum, 85}}, 33},
        {"organ", {{16, Pattern::Sustain, 75}}, 33},
        {"strings+piano", {{48, Pattern::Sustain, 70}, {0, Pattern::Arpeggio, 75}}, 32},
        {"nylon+epiano", {{24, Pattern::Arpeggio, 85}, {4, Pattern::Block, 65}}, 33},
        {"organ+guitar", {{17, Pattern::Sustain, 65}, {27, Pattern::Strum, 80}}, 34},
    };
    return arrangements;
}

// Maps ticks to seconds through the tempo changes of a song.
class TempoMap {
public:
    // Adds a tempo change; a second change at the same tick replaces the first, so the list never
    // holds two entries for one tick. Seconds and BpmAt read the list in order, so calls must come
    // with ticks that never go down, which Compose keeps.
    void Set(std::int64_t tick, double bpm) {
        if (!changes_.empty() && changes_.back().tick == tick) changes_.pop_back();
        changes_.push_back({tick, bpm});
    }
    // Sums each tempo stretch up to the tick. With a change to 120 bpm at 0 and to 60 bpm at beat
    // 2, beat 3 gives 2 beats at 0.5 s plus 1 beat at 1 s, which is 2 s. Ticks at or before the
    // first change give 0.
    double Seconds(std::int64_t tick) const {
        double seconds = 0.0;
        for (std::size_t i = 0; i < changes_.size(); ++i) {
            const std::int64_t from = changes_[i].tick;
            if (tick <= from) break;
            const std::int64_t to = i + 1 < changes_.size() ? std::min(tick, changes_[i + 1].tick) : tick;
            seconds += static_cast<double>(to - from) / kTicksPerBeat * 60.0 / changes_[i].bpm;
        }
        return seconds;
    }
    double BpmAt(std::int64_t tick) const {
        // With no changes this falls back to 120 bpm; otherwise it takes the last change at or
        // before the tick.
        double bpm = changes_.empty() ? 120.0 : changes_.front().bpm;
        for (const Change& change : changes_)
            if (change.tick <= tick) bpm = change.bpm;
        return bpm;
    }

private:
    struct Change {
        std::int64_t tick;
        double bpm;
    };
    std::vector<Change> changes_;
};

// The recipe for one song of the main corpus: arrangement indexes Arrangements(), seed fixes every
// random choice, and Compose adds whole sections until minimumSeconds is passed, so songs run
// somewhat longer.
struct SongPlan {
    std::string name;
    int arrangement;
    std::uint32_t seed;
    double minimumSeconds;
    bool tempoChanges;
    double tuningCents;
    bool silences;
    bool heldOut;
    bool melody = false;
};

int PickType(std::mt19937& random) {
    // Major and minor are most common in songs; every type still comes up often.
    static const std::vector<double> weights = {3.0, 3.0, 1.2, 1.2, 0.8, 0.8, 1.0, 0.8, 0.8};
    // Weights are relative, so the first two types come up 3 / 11.6, about 26 % of the time each;
    // the weights line up with the first nine entries of ChordTypes().
    std::discrete_distribution<int> pick(weights.begin(), weights.end());
    return pick(random);
}

std::vector<int> Voicing(int root, int type, std::mt19937& random) {
    std::vector<int> intervals = ChordTypes()[static_cast<std::size_t>(type)].intervals;
    for (int& interval : intervals)
        if (interval == 2) interval = 14;  // the ninth sounds above the chord
    std::sort(intervals.begin(), intervals.end());
    // Puts the root in MIDI 52..63: roots 0 to 3 go up an octave (root 2 gives 62), roots 4 to 11
    // stay at 52..59.
    int base = 48 + root;
    if (base < 52) base += 12;
    std::vector<int> notes;
    for (int interval : intervals) notes.push_back(base + interval);
    InvertAtRandom(notes, random);
    // After the random inversion the top note may climb; whole octaves come off until it is at
    // most 80, keeping the chord's pitch classes.
    while (notes.back() > 80) {
        for (int& note : notes) note -= 12;
    }
    return notes;
}

void PlayPart(MidiFile& midi, const Part& part, int channel, const std::vector<int>& notes, std::int64_t start,
              std::int64_t length, std::mt19937& random) {
    std::uniform_int_distribution<int> jitter(-8, 8);
    const int velocity = part.velocity;
    switch (part.pattern) {
        case Pattern::Sustain:
            // One long note per chord tone, ending 20 ticks early so that it does not run into the
            // next chord's attack.
            for (int note : notes) midi.Note(start, length - 20, channel, note, velocity + jitter(random));
            break;
        case Pattern::Block:
            for (std::int64_t beat = start; beat < start + length; beat += kTicksPerBeat)
                for (int note : notes) midi.Note(beat, kTicksPerBeat * 9 / 10, channel, note, velocity + jitter(random));
            break;
        case Pattern::Arpeggio: {
            std::size_t index = 0;
            // Eighth notes that cycle through the chord tones; each lasts three quarters of a
            // beat, so neighbouring notes overlap.
            for (std::int64_t tick = start; tick < start + length; tick += kTicksPerBeat / 2, ++index)
                midi.Note(tick, kTicksPerBeat * 3 / 4, channel, notes[index % notes.size()], velocity + jitter(random));
            break;
        }
        case Pattern::Strum: {
            // Down strums on the beats and an up strum between beats two and three.
            std::vector<std::int64_t> hits;
            for (std::int64_t beat = start; beat < start + length; beat += kTicksPerBeat) hits.push_back(beat);
            // The up strum sits a beat and a half in and is appended after the beat hits; only
            // chords of four beats or more get it.
            if (length >= 4 * kTicksPerBeat) hits.push_back(start + kTicksPerBeat * 3 / 2);
            for (std::int64_t hit : hits) {
                const std::int64_t end = std::min(start + length, hit + kTicksPerBeat);
                for (std::size_t i = 0; i < notes.size(); ++i) {
                    // Each string sounds 12 ticks after the previous one, and the note is
                    // shortened by the same offset plus 10 ticks so that every string stops before
                    // the next hit or the chord's end.
                    const std::int64_t offset = static_cast<std::int64_t>(i) * 12;
                    midi.Note(hit + offset, end - hit - offset - 10, channel, notes[i], velocity + jitter(random));
                }
            }
            break;
        }
    }
}

void PlayBass(MidiFile& midi, int root, int type, std::int64_t start, std::int64_t length, std::mt19937& random) {
    const auto& intervals = ChordTypes()[static_cast<std::size_t>(type)].intervals;
    // The bass plays the fifth only when the chord has one, judged by interval 7 in its type.
    const bool hasFifth = std::find(intervals.begin(), intervals.end(), 7) != intervals.end();
    const int note = 36 + root;
    std::uniform_int_distribution<int> velocity(85, 100);
    for (std::int64_t beat = 0; beat < length; beat += 2 * kTicksPerBeat) {
        // Half notes on channel 1: the first of each chord is always the root, then root and fifth
        // alternate. An 8-beat chord gives root, fifth, root, fifth; a 2-beat chord only the root.
        const bool fifth = beat > 0 && hasFifth && (beat / (2 * kTicksPerBeat)) % 2 == 1;
        midi.Note(start + beat, std::min<std::int64_t>(2 * kTicksPerBeat, length - beat) - 30, 1, fifth ? note + 7 : note,
                  velocity(random));
    }
}

void PlayDrums(MidiFile& midi, std::int64_t start, std::int64_t length) {
    // Beats are counted from the chord's start, and chord lengths of 2, 4 or 8 beats are even, so
    // kick and snare stay in step across chords.
    for (std::int64_t tick = 0; tick < length; tick += kTicksPerBeat / 2) {
        midi.Note(start + tick, 60, kDrumChannel, 42, 60);  // closed hi-hat on eighths
        if (tick % kTicksPerBeat != 0) continue;
        const std::int64_t beat = tick / kTicksPerBeat;
        midi.Note(start + tick, 120, kDrumChannel, beat % 2 == 0 ? 36 : 38, 90);  // kick on 1 and 3, snare on 2 and 4
    }
}

// Composes the song into midi and returns its ground truth.
std::vector<TruthSpan> Compose(const SongPlan& plan, MidiFile& midi) {
    // Every random choice of the chords and accompaniment comes from this one generator in a fixed
    // order, so a seed always gives the same song; adding a draw here changes every later chord.
    std::mt19937 random(plan.seed);
    const Arrangement& arrangement = Arrangements()[static_cast<std::size_t>(plan.arrangement)];
    TempoMap tempo;
    double bpm = std::uniform_real_distribution<double>(80.0, 135.0)(random);
    tempo.Set(0, bpm);
    midi.Tempo(0, bpm);
    for (std::size_t part = 0; part < arrangement.parts.size(); ++part) {
        // The first part plays on channel 0, later parts on 3 and up; channel 1 is the bass's.
        const int channel = part == 0 ? 0 : 2 + static_cast<int>(part);
        midi.Program(0, channel, arrangement.parts[part].program);
        midi.Controller(0, channel, 7, 100);
    }
    midi.Program(0, 1, arrangement.bassProgram);
    // Lead voices: flute, choir, trumpet, alto sax, clarinet, violin.
    static const int leadPrograms[] = {73, 52, 56, 65, 71, 40};
    std::mt19937 melodyRandom(plan.seed * 7u + 1u);  // apart, so that the chords stay those of the song without melody
    int melodyNote = 74;
    if (plan.melody) midi.Program(0, kMelodyChannel, leadPrograms[plan.seed % 6]);
    // The tuning is applied as a pitch bend on the harmonic channels only; the drum channel is not
    // in the list.
    for (int channel : {0, 1, 3, 4, kMelodyChannel})
        if (plan.tuningCents != 0.0) midi.PitchBendCents(0, channel, plan.tuningCents);

    std::vector<TruthSpan> truth;
    std::int64_t tick = 0;
    int previousRoot = -1;
    int previousType = -1;
    // Each pass is one section of eight chords; the loop stops once the tempo map puts the current
    // tick at or past minimumSeconds.
    for (int section = 0; tempo.Seconds(tick) < plan.minimumSeconds; ++section) {
        if (section > 0 && plan.tempoChanges) {
            // Odd sections speed up over their first 16 beats by 15 to 35 %, written to the tempo
            // map and the MIDI file alike so that truth times match the audio; even sections drop
            // 10 to 30 % at once, held within 70..160 bpm.
            if (section % 2 == 1) {
                // A ramp: the tempo climbs beat by beat over the section.
                const double target = bpm * std::uniform_real_distribution<double>(1.15, 1.35)(random);
                for (int beat = 0; beat < 16; ++beat) {
                    const double stepBpm = bpm + (target - bpm) * beat / 15.0;
                    tempo.Set(tick + beat * kTicksPerBeat, stepBpm);
                    midi.Tempo(tick + beat * kTicksPerBeat, stepBpm);
                }
                bpm = target;
            } else {
                bpm = std::clamp(bpm * std::uniform_real_distribution<double>(0.7, 0.9)(random), 70.0, 160.0);
                tempo.Set(tick, bpm);
                midi.Tempo(tick, bpm);
            }
        }
        if (section > 0 && plan.silences) {
            // About two and a half seconds of silence between sections.
            const std::int64_t gap = static_cast<std::int64_t>(std::lround(2.5 * tempo.BpmAt(tick) / 60.0 * 2)) * kTicksPerBeat / 2;
            // Silence goes into the truth with root and type -1, and the repeat check is reset so
            // that the next chord may be any.
            truth.push_back({tempo.Seconds(tick), tempo.Seconds(tick + gap), -1, -1});
            tick += gap;
            previousRoot = -1;
        }
        static const int beatChoices[] = {2, 4, 4, 8};
        // One chord length per section, with four beats twice as likely as two or eight.
        const int beatsPerChord = beatChoices[std::uniform_int_distribution<int>(0, 3)(random)];
        for (int chord = 0; chord < 8; ++chord) {
            int root = 0;
            int type = 0;
            do {
                root = std::uniform_int_distribution<int>(0, 11)(random);
                type = PickType(random);
            } while (root == previousRoot && type == previousType);
            previousRoot = root;
            previousType = type;
            const std::int64_t length = static_cast<std::int64_t>(beatsPerChord) * kTicksPerBeat;
            const std::vector<int> notes = Voicing(root, type, random);
            for (std::size_t part = 0; part < arrangement.parts.size(); ++part)
                PlayPart(midi, arrangement.parts[part], part == 0 ? 0 : 2 + static_cast<int>(part), notes, tick, length, random);
            PlayBass(midi, root, type, tick, length, random);
            PlayDrums(midi, tick, length);
            if (plan.melody) PlayMelody(midi, root, type, tick, length, melodyNote, melodyRandom);
            // Truth times go through the tempo map, so they follow ramps and slowdowns.
            truth.push_back({tempo.Seconds(tick), tempo.Seconds(tick + length), root, type});
            tick += length;
        }
    }
    return truth;
}

// Renders the MIDI file to a stereo 44.1 kHz MP3, cut to maxSeconds when that is above 0.
bool Render(const std::string& soundFont, const std::string& midiPath, const std::string& mp3Path, double maxSeconds = 0.0) {
    // The WAV and the MIDI file are deleted whatever the outcome; the encode runs only when the
    // synthesis succeeded.
    const std::string wavPath = midiPath + ".wav";
    // fluidsynth writes a 44.1 kHz file at gain 0.6 without audio output or a shell; ffmpeg then
    // encodes it to 192 kbit/s MP3, and -t cuts it when a length is given.
    const bool rendered = RunProgram({"fluidsynth", "-ni", "-q", "-r", "44100", "-g", "0.6", "-F", wavPath, soundFont, midiPath});
    std::vector<std::string> encode = {"ffmpeg", "-nostdin", "-y", "-loglevel", "error", "-i", wavPath};
    if (maxSeconds > 0.0) encode.insert(encode.end(), {"-t", std::to_string(maxSeconds)});
    encode.insert(encode.end(), {"-c:a", "libmp3lame", "-b:a", "192k", mp3Path});
    const bool encoded = rendered && RunProgram(encode);
    std::remove(wavPath.c_str());
    std::remove(midiPath.c_str());
    return encoded;
}

const char* const kFluidR3 = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
const char* const kTimGm = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// One job of the wide corpus: the song's paths and flags, the plan to compose it from, and the
// sound font to render it with.
struct WideRendering {
    CorpusSong song;
    StyledSongPlan plan;
    std::string soundFont;
};

// Renders the wide corpus with `jobs` songs at a time; false when one could not be made.
bool MakeWideCorpus(const std::string& folder, int first, int count, int jobs) {
    static const double tunings[] = {40.0, -30.0, 20.0, -45.0};
    std::vector<WideRendering> renderings;
    for (int index = first; index < first + count; ++index) {
        StyledSongPlan plan;
        plan.style = index % static_cast<int>(StyleNames().size());
        plan.seed = 5000u + static_cast<std::uint32_t>(index);
        // Because 9 is odd, index + index / 9 has the parity of index mod 9, so melody goes with
        // the odd-numbered styles.
        plan.melody = (index + index / 9) % 2 == 1;
        // Every fourth song is detuned: index 3 gives 40 cents, index 7 gives -30.
        plan.tuningCents = index % 4 == 3 ? tunings[(index / 4) % 4] : 0.0;
        const bool heldOutSong = (index / 9) % 3 == 2;
        char name[48];
        std::snprintf(name, sizeof name, "%s%02d", StyleNames()[static_cast<std::size_t>(plan.style)].c_str(), index);
        // Each song is listed twice with the same plan, FluidR3 first, so both renderings get the
        // same chords.
        for (const char* font : {kFluidR3, kTimGm}) {
            WideRendering rendering;
            rendering.plan = plan;
            rendering.soundFont = font;
            rendering.song.name = std::string(name) + (font == kTimGm ? "-tim" : "");
            rendering.song.audioPath = folder + "/" + rendering.song.name + ".mp3";
            rendering.song.truthPath = folder + "/" + rendering.song.name + ".chords";
            rendering.song.heldOut = heldOutSong || font == kTimGm;
            rendering.song.style = StyleNames()[static_cast<std::size_t>(plan.style)];
            renderings.push_back(rendering);
        }
    }
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    auto work = [&] {
        // Each thread takes the next free index from the shared counter until the list runs out;
        // every thread writes only its own element, and the vector is not resized while they run.
        for (std::size_t i = next++; i < renderings.size(); i = next++) {
            WideRendering& rendering = renderings[i];
            MidiFile midi(kTicksPerBeat);
            const std::vector<TruthSpan> truth = ComposeStyledSong(rendering.plan, midi, rendering.song.description);
            rendering.song.description += rendering.soundFont == kTimGm ? ", TimGM6mb" : ", FluidR3";
            const std::string base = folder + "/" + rendering.song.name;
            // A failure marks the run but the thread keeps going, so the other songs are still
            // rendered.
            if (!midi.Write(base + ".mid") || !Render(rendering.soundFont, base + ".mid", base + ".mp3") ||
                !WriteTruth(base + ".chords", truth))
                failed = true;
        }
    };
    std::vector<std::thread> workers;
    // A job count of 0 or below still starts one worker.
    for (int j = 0; j < std::max(1, jobs); ++j) workers.emplace_back(work);
    for (std::thread& worker : workers) worker.join();
    if (failed) {
        std::cerr << "make_corpus: could not render the wide corpus (are fluidsynth, ffmpeg and both sound fonts installed?)\n";
        return false;
    }
    std::vector<CorpusSong> songs;
    // The songs are printed and listed after all threads have joined, in the order they were
    // planned, whatever order they finished in.
    for (const WideRendering& rendering : renderings) {
        songs.push_back(rendering.song);
        std::cout << rendering.song.name << ": " << rendering.song.description << (rendering.song.heldOut ? " (held out)" : "") << '\n';
    }
    return WriteCorpusList(folder, songs);
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    using namespace bench;
    if (argc < 2) {
        std::cerr << "usage: make_corpus <folder> [--soundfont <sf2>] [--songs <n>] [--first <index>] [--speed-only | --no-speed]\n"
                     "       make_corpus <folder> --wide [--songs <n>] [--first <index>] [--jobs <n>]\n";
        return 2;
    }
    const std::string folder = argv[1];
    std::string soundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
    int songCount = 30;
    int firstIndex = 0;
    bool speedOnly = false;
    bool speedSongs = true;
    bool wide = false;
    int jobs = 3;
    // Flags without a value are checked before the end test, so they work as the last argument;
    // options that take a value are ignored when nothing follows them.
    for (int i = 2; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--speed-only") speedOnly = true;
        if (option == "--no-speed") speedSongs = false;
        if (option == "--wide") wide = true;
        if (i + 1 >= argc) continue;
        if (option == "--soundfont") soundFont = argv[++i];
        else if (option == "--songs") songCount = std::atoi(argv[++i]);
        else if (option == "--first") firstIndex = std::atoi(argv[++i]);
        else if (option == "--jobs") jobs = std::atoi(argv[++i]);
    }
    // The result of mkdir is not checked, so an existing folder is reused.
    mkdir(folder.c_str(), 0755);
    // The default of 30 songs becomes 27 in wide mode, three for each of the nine styles.
    if (wide) return MakeWideCorpus(folder, firstIndex, songCount == 30 ? 27 : songCount, jobs) ? 0 : 1;

    static const double tunings[] = {45.0, -35.0, 25.0, -45.0, 15.0, -20.0, 40.0, -10.0};
    std::vector<CorpusSong> songs;
    // With --speed-only the range is empty and only the speed songs are made.
    for (int index = firstIndex; index < (speedOnly ? firstIndex : firstIndex + songCount); ++index) {
        SongPlan plan;
        char name[32];
        std::snprintf(name, sizeof name, "song%02d", index);
        plan.name = name;
        plan.arrangement = index % static_cast<int>(Arrangements().size());
        plan.seed = 1000u + static_cast<std::uint32_t>(index);
        plan.minimumSeconds = 50.0;
        // Tempo changes (index mod 3 = 1) and silences (mod 3 = 2) never fall on the same song.
        // Tuning falls on index mod 4 = 2, so index 6 takes tunings[1], -35 cents.
        plan.tempoChanges = index % 3 == 1;
        plan.tuningCents = index % 4 == 2 ? tunings[(index / 4) % 8] : 0.0;
        plan.silences = index % 3 == 2;
        plan.heldOut = index % 5 == 4;
        plan.melody = index % 2 == 1;

        MidiFile midi(kTicksPerBeat);
        const std::vector<TruthSpan> truth = Compose(plan, midi);
        const std::string base = folder + "/" + plan.name;
        // The first song that cannot be written ends the program, and corpus.tsv is not written.
        if (!midi.Write(base + ".mid") || !Render(soundFont, base + ".mid", base + ".mp3") || !WriteTruth(base + ".chords", truth)) {
            std::cerr << "make_corpus: could not render " << plan.name << " (are fluidsynth and ffmpeg installed?)\n";
            return 1;
        }
        std::string description = std::string(Arrangements()[static_cast<std::size_t>(plan.arrangement)].name);
        if (plan.tempoChanges) description += ", tempo changes";
        if (plan.tuningCents != 0.0) description += ", tuned " + std::to_string(static_cast<int>(plan.tuningCents)) + " cents";
        if (plan.silences) description += ", silences";
        if (plan.melody) description += ", melody";
        songs.push_back({plan.name, base + ".mp3", base + ".chords", plan.heldOut, "blocks", description});
        std::cout << plan.name << ": " << description << (plan.heldOut ? " (held out)" : "") << std::endl;
    }
    // In speed-only mode an existing corpus.tsv is left as it was.
    if (!speedOnly && !WriteCorpusList(folder, songs)) return 1;
    if (!speedSongs) return 0;

    // The speed songs: four minutes, and one continuous hour without a silent moment (the
    // worst case of the segment choice, whose time grows with the square of a silence-free stretch).
    const SongPlan speedPlans[] = {{"speed-4min", 3, 77u, 240.0, true, 0.0, false, false},
                                   {"speed-60min", 5, 78u, 3600.0, false, 0.0, false, false}};
    for (const SongPlan& plan : speedPlans) {
        MidiFile midi(kTicksPerBeat);
        const std::vector<TruthSpan> truth = Compose(plan, midi);
        const std::string base = folder + "/" + plan.name;
        // Compose finishes whole sections past minimumSeconds, so the render is cut to exactly 240
        // and 3600 seconds.
        if (!midi.Write(base + ".mid") || !Render(soundFont, base + ".mid", base + ".mp3", plan.minimumSeconds) ||
            !WriteTruth(base + ".chords", truth))
            return 1;
    }
    std::cout << "speed songs written" << std::endl;
    return 0;
}
