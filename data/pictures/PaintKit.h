#pragma once

// Painting helpers shared by the picture families: a repeatable random source, wood with
// grain, a dark stage behind the instruments, and the note dot.

#include "platform/gdi/Gdi.h"

#include <cstdint>

namespace paintkit {

// A small repeatable random source, so the pictures are the same on every build.
class Random
{
public:
    explicit Random(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    // 0 <= value < 1
    double Next();
    double Between(double low, double high) { return low + (high - low) * Next(); }

private:
    std::uint32_t state_;
};

// Wood filling the rectangle: a base colour with darker grain lines running along x.
void PaintWood(gdi::Painter& painter, double x, double y, double w, double h, gdi::COLORREF base,
               gdi::COLORREF grain, std::uint32_t seed, double grainDensity = 1.0);

// The dark stage behind an instrument: a vertical gradient over the whole picture.
void PaintStage(gdi::Painter& painter, int width, int height);

// A round note dot of the given even size filling a size x size picture whose corners are the
// pure red colour key; the dot's edge is hard against the key so no pixel blends into it.
void PaintNoteDot(gdi::Painter& painter, int size);

// The pure red that instrument pictures use as colour key.
constexpr gdi::COLORREF kKeyRed = gdi::Rgb(255, 0, 0);

}  // namespace paintkit
