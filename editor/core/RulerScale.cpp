/*
 * Computes the time ruler's layout with arithmetic alone: TickSpacing turns the zoom into an even
 * major-tick distance, and Ticks walks the visible columns in steps of half that distance. It
 * marks multiples of the full distance as major and labels them with their time.
 */
#include "editor/core/RulerScale.h"

#include <wx/datetime.h>

namespace {

constexpr float kFewestPixelsPerSecond = 50.0f;

} // namespace

int RulerScale::TickSpacing(float pixelsPerMs) {
    float pixelsPerSecond = pixelsPerMs * 1000.0f;
    // The negated test also sends a NaN zoom to the 50-pixel floor.
    if (!(pixelsPerSecond > kFewestPixelsPerSecond)) pixelsPerSecond = kFewestPixelsPerSecond;
    // Far beyond any zoom the editor offers; keeps the spacing an int.
    if (pixelsPerSecond > 1.0e9f) pixelsPerSecond = 1.0e9f;
    int spacing = static_cast<int>(pixelsPerSecond);
    // Truncated, then made even: 75.3 pixels per second gives 75, then 76, so the half step is a
    // whole 38.
    if (spacing % 2 != 0) ++spacing;
    return spacing;
}

std::vector<RulerTick> RulerScale::Ticks(std::int64_t offset, int width, float pixelsPerMs) {
    std::vector<RulerTick> ticks;
    if (width <= 0 || !(pixelsPerMs > 0.0f)) return ticks;
    const std::int64_t spacing = TickSpacing(pixelsPerMs);
    const std::int64_t half = spacing / 2;
    // The first multiple of half at or after the offset.
    std::int64_t column = offset >= 0 ? (offset + half - 1) / half * half : -(-offset / half * half);
    for (; column < offset + width; column += half) {
        RulerTick tick;
        tick.x = static_cast<int>(column - offset);
        tick.major = column % spacing == 0;
        if (tick.major) {
            float seconds = static_cast<float>(column) / pixelsPerMs / 1000.0f;
            if (spacing > 50) seconds = static_cast<float>(static_cast<std::int64_t>(seconds + 0.5f));
            tick.label = wxTimeSpan::Seconds(static_cast<wxLongLong>(static_cast<std::int64_t>(seconds))).Format("%M:%S");
        }
        ticks.push_back(tick);
    }
    return ticks;
}
