#pragma once
// The lyrics track of a song: LyricsEvents read from the chord document that
// HarmonicPerformance::Load has just read into the tree (the path is not used). An empty line
// at 0 ms is added when the first verse starts later, so the lyrics panel starts empty.

#include "plugin/Performance.h"

class LyricsPerformance : public Performance
{
public:
    explicit LyricsPerformance(int ownershipMode);

    // 1, or -1 when the document gives no lyrics element.
    int Load(std::string path) override;
    // Lyrics are written by the editor only: does nothing and gives 0.
    int Save(std::string path) override;
};
