/*
 * Collects MIDI events in memory, each tagged with an absolute tick and an order rank, and
 * serialises them on Write as a single-track format 0 Standard MIDI File. The public helpers
 * encode tempo, program, controller, pitch-bend and note messages into raw bytes through Add.
 * Write sorts the events, turns absolute ticks into delta times, and adds the header and track
 * chunk lengths.
 */
#include "bench/MidiFile.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace bench {

void MidiFile::Add(std::int64_t tick, int order, std::vector<unsigned char> bytes) {
    events_.push_back({tick, order, std::move(bytes)});
}

void MidiFile::Tempo(std::int64_t tick, double beatsPerMinute) {
    // Tempo is stored as microseconds per quarter note in three big-endian bytes; 120 BPM gives
    // 500000.
    const auto microseconds = static_cast<std::uint32_t>(std::lround(60000000.0 / beatsPerMinute));
    Add(tick, 0, {0xFF, 0x51, 0x03, static_cast<unsigned char>(microseconds >> 16),
                  static_cast<unsigned char>(microseconds >> 8), static_cast<unsigned char>(microseconds)});
}

void MidiFile::Program(std::int64_t tick, int channel, int program) {
    Add(tick, 1, {static_cast<unsigned char>(0xC0 | channel), static_cast<unsigned char>(program)});
}

void MidiFile::Controller(std::int64_t tick, int channel, int controller, int value) {
    Add(tick, 1, {static_cast<unsigned char>(0xB0 | channel), static_cast<unsigned char>(controller),
                  static_cast<unsigned char>(value)});
}

void MidiFile::PitchBendCents(std::int64_t tick, int channel, double cents) {
    // The 14-bit bend is centred on 8192, with ±200 cents at the ends. For example, +50 cents
    // gives 8192 + 2048 = 10240, sent as its low seven bits and then its high seven bits.
    const int value = std::clamp(static_cast<int>(std::lround(8192 + cents / 200.0 * 8192)), 0, 16383);
    Add(tick, 1, {static_cast<unsigned char>(0xE0 | channel), static_cast<unsigned char>(value & 0x7F),
                  static_cast<unsigned char>(value >> 7)});
}

void MidiFile::Note(std::int64_t start, std::int64_t length, int channel, int key, int velocity) {
    // Keys outside 0..127 and non-positive lengths produce no event at all.
    if (key < 0 || key > 127 || length <= 0) return;
    Add(start, 3, {static_cast<unsigned char>(0x90 | channel), static_cast<unsigned char>(key),
                   static_cast<unsigned char>(velocity)});
    // The note-off is ranked 2 against the note-on's 3, so when a note ends where the same key
    // restarts, it is released first.
    Add(start + length, 2, {static_cast<unsigned char>(0x80 | channel), static_cast<unsigned char>(key), 0});
}

namespace {

// Writes seven bits per byte, most significant group first, with the high bit set on every byte
// but the last; 200 becomes 0x81 0x48.
void PutVariableLength(std::string& out, std::uint64_t value) {
    unsigned char bytes[10];
    int count = 0;
    bytes[count++] = static_cast<unsigned char>(value & 0x7F);
    while ((value >>= 7) != 0) bytes[count++] = static_cast<unsigned char>((value & 0x7F) | 0x80);
    while (count > 0) out.push_back(static_cast<char>(bytes[--count]));
}

void PutBigEndian(std::string& out, std::uint32_t value, int width) {
    for (int i = width - 1; i >= 0; --i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

bool MidiFile::Write(const std::string& path) const {
    std::vector<Event> sorted = events_;
    // Events with the same tick go by rank. Stable sorting keeps insertion order among events with
    // equal tick and rank.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::string track;
    std::int64_t last = 0;
    for (const Event& event : sorted) {
        PutVariableLength(track, static_cast<std::uint64_t>(event.tick - last));
        last = event.tick;
        track.append(event.bytes.begin(), event.bytes.end());
    }
    // The track must close with the end-of-track meta event, here at delta 0.
    PutVariableLength(track, 0);
    track += std::string("\xFF\x2F\x00", 3);

    std::string file = "MThd";
    PutBigEndian(file, 6, 4);
    PutBigEndian(file, 0, 2);
    PutBigEndian(file, 1, 2);
    PutBigEndian(file, static_cast<std::uint32_t>(ticksPerQuarter_), 2);
    file += "MTrk";
    PutBigEndian(file, static_cast<std::uint32_t>(track.size()), 4);
    file += track;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(file.data(), static_cast<std::streamsize>(file.size()));
    return static_cast<bool>(out);
}

}  // namespace bench
