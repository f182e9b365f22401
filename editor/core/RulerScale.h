#pragma once
// The time ruler above the timeline: where its ticks fall and what the major ones say.
//
// Columns are absolute timeline pixels; the ruler shows columns offset .. offset + width - 1.
// Ticks are n pixels apart, n being the pixels per second rounded up to an even number and at
// least 50, so the minor tick between two major ones falls on a whole pixel. Because n is
// rounded up, major ticks fall slightly after whole seconds and each labels its own time:
// rounded to the second when n > 50, truncated when the zoom shows fewer than 50 pixels per
// second and the ticks stay 50 pixels apart.

#include <cstdint>
#include <vector>

#include <wx/string.h>

struct RulerTick {
    int x = 0;          // column within the ruler (0 = its left edge)
    bool major = false; // a long tick with a label; otherwise a short one halfway between
    wxString label;     // "MM:SS" on major ticks
};

class RulerScale {
public:
    RulerScale() = delete;

    // The distance between major ticks in pixels at the zoom.
    static int TickSpacing(float pixelsPerMs);
    // The ticks over the columns offset .. offset + width - 1.
    static std::vector<RulerTick> Ticks(std::int64_t offset, int width, float pixelsPerMs);
};
