#pragma once

#include "platform/gdi/Gdi.h"

#include <string>
#include <utility>
#include <vector>

// The name of the chord being played, in white, followed on the same bottom line by the names
// of the chords to come, in blue-grey, each placed by the time left until it starts
// (pixels per second) but never closer than the chord spacing to the name before it.
// Times are milliseconds; positions are pixels of the context drawn into. An empty name is
// shown as "-".
class ChordLabelPanel
{
public:
    using ComingChord = std::pair<std::string, unsigned>;  // name, start (ms)

    ChordLabelPanel();

    void SetChordsNames(std::string current, const std::vector<ComingChord>& coming);
    // No chord: the current name becomes "-", nothing is coming.
    void Clear();
    void SetChordSpacing(int pixels);
    void SetPixelsPerSecond(int pixels);

    // Draws the names with their bottom edge at y, the current one starting at x.
    void DrawChordNames(gdi::HDC dc, int x, int y, int currentHeight, int comingHeight, unsigned now) const;

    const std::string& GetCurrentName() const;
    const std::vector<ComingChord>& GetComingNames() const;
    // The left edge of each coming name as DrawChordNames places it, given where the current
    // name ends and the width of each coming name.
    std::vector<long long> PlaceComingNames(int x, long long currentEnd, const std::vector<int>& widths,
                                            unsigned now) const;

private:
    std::string currentName_;
    std::vector<ComingChord> comingNames_;
    int chordSpacing_ = 15;
    int pixelsPerSecond_ = 150;
};
