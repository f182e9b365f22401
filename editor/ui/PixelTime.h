#pragma once
// Timeline pixels to song milliseconds at the zoom in force (pixels per millisecond).

#include <cmath>
#include <cstdint>
#include <limits>

// The low 32 bits of the pixel, as a signed value, divided by the zoom and truncated toward
// zero. A quotient beyond the int range (a zoom of almost nothing) is held at its end.
inline int MsAtPixel(std::int64_t positionPx, float pixelsPerMs) {
    const auto pixel = static_cast<std::int32_t>(static_cast<std::uint32_t>(positionPx));
    const float ms = static_cast<float>(pixel) / pixelsPerMs;
    if (std::isnan(ms)) return 0;
    if (ms >= 2147483520.0f) return std::numeric_limits<int>::max();
    if (ms <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(ms);
}
