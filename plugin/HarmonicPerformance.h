#pragma once
// The chord track of a song: ChordEvents, saved to and loaded from the song's chord document
// (version "2.0": one chord element per event with its id, timestamp and name; "None" and id
// 0 for a stretch without a chord). A save replaces the whole document, lyrics included.

#include "plugin/Performance.h"

class HarmonicPerformance : public Performance
{
public:
    explicit HarmonicPerformance(int ownershipMode);

    // Reads the document into the tree and appends one ChordEvent per chord element that has
    // a timestamp, in time order. 1 read, 0 not read, -5 another version (no events).
    int Load(std::string path) override;
    // Writes the chord events as a new document: 1 written, 0 not.
    int Save(std::string path) override;
};
