#pragma once

// A minimal Standard MIDI File writer (format 0, one track), enough for the corpus songs.

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

class MidiFile {
public:
    explicit MidiFile(int ticksPerQuarter) : ticksPerQuarter_(ticksPerQuarter) {}

    void Tempo(std::int64_t tick, double beatsPerMinute);
    void Program(std::int64_t tick, int channel, int program);
    void Controller(std::int64_t tick, int channel, int controller, int value);
    // Bends a channel by cents, with the default bend range of two semitones.
    void PitchBendCents(std::int64_t tick, int channel, double cents);
    void Note(std::int64_t start, std::int64_t length, int channel, int key, int velocity);

    bool Write(const std::string& path) const;

private:
    struct Event {
        std::int64_t tick;
        int order;  // note-offs before note-ons at the same tick
        std::vector<unsigned char> bytes;
    };
    void Add(std::int64_t tick, int order, std::vector<unsigned char> bytes);

    int ticksPerQuarter_;
    std::vector<Event> events_;
};

}  // namespace bench
