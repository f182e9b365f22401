/*
 * Paints picture elements with a gdi::Painter: a seeded wood texture, a dark stage backdrop and a
 * small amber note bead. The wood's bands and grain lines take their positions, sizes and
 * opacities, in a fixed order, from one Random built from the seed. The stage and the bead use
 * fixed colours and depend only on their size arguments.
 */
#include "data/pictures/PaintKit.h"

#include <cmath>

namespace paintkit {

double Random::Next()
{
    // xorshift32
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // For a 32-bit state, dividing the 24 bits above the lowest eight by 2^24 gives a value in [0,
    // 1).
    return (state_ >> 8) / 16777216.0;
}

void PaintWood(gdi::Painter& painter, double x, double y, double w, double h, gdi::COLORREF base,
               gdi::COLORREF grain, std::uint32_t seed, double grainDensity)
{
    Random random(seed);
    // The clip keeps the bands and grain lines inside the rectangle, since both are drawn past its
    // edges. Restore at the end removes the clip.
    painter.Save();
    painter.NewPath();
    painter.Rectangle(x, y, w, h);
    painter.Clip();
    painter.SetColor(base);
    painter.Rectangle(x, y, w, h);
    painter.Fill();

    // Broad bands of lighter and darker wood, then fine grain lines.
    const int bands = static_cast<int>(h / 6) + 2;
    // There are h / 6 + 2 bands, so a panel 60 pixels high gets 12.
    for (int i = 0; i < bands; ++i)
    {
        const double bandY = y + random.Between(-4, h + 4);
        const double bandHeight = random.Between(2, 9);
        // About 40% of the bands use a fixed pale tone at lower opacity, and the rest use the
        // grain colour.
        const bool lighter = random.Next() < 0.4;
        painter.SetColor(lighter ? gdi::Rgb(255, 240, 210) : grain, random.Between(0.04, lighter ? 0.08 : 0.18));
        painter.Rectangle(x, bandY, w, bandHeight);
        painter.Fill();
    }
    // A 60-pixel panel with density 1 gets 54 + 4 = 58 grain lines.
    const int lines = static_cast<int>(h * 0.9 * grainDensity) + 4;
    for (int i = 0; i < lines; ++i)
    {
        const double lineY = y + random.Between(0, h);
        const double amplitude = random.Between(0.2, 1.6);
        const double wavelength = random.Between(60, 260);
        const double phase = random.Between(0, 6.3);
        const double drift = random.Between(-0.012, 0.012);
        painter.SetColor(grain, random.Between(0.12, 0.45));
        painter.NewPath();
        // Samples every 4 pixels from 2 pixels before the left edge to 2 pixels past the right
        // edge. The drift term tilts the wave slowly across the width.
        for (double px = x - 2; px <= x + w + 2; px += 4)
        {
            const double py = lineY + amplitude * std::sin(px / wavelength * 6.283 + phase) + drift * (px - x);
            // True only for the first sample, which starts the path.
            if (px <= x - 2)
                painter.MoveTo(px, py);
            else
                painter.LineTo(px, py);
        }
        painter.Stroke(random.Between(0.4, 1.3));
    }
    painter.Restore();
}

void PaintStage(gdi::Painter& painter, int width, int height)
{
    // A vertical gradient from a lighter top to near black at the bottom.
    painter.SetLinearGradient(0, 0, 0, height,
                              {{0.0, gdi::Rgb(34, 34, 40)}, {0.5, gdi::Rgb(18, 18, 22)}, {1.0, gdi::Rgb(8, 8, 10)}});
    painter.Rectangle(0, 0, width, height);
    painter.Fill();
}

void PaintNoteDot(gdi::Painter& painter, int size)
{
    const double centre = size / 2.0;
    // Hard edges for the background square and the rim, so their pixels are not blended.
    painter.SetAntialias(false);
    painter.SetColor(kKeyRed);
    painter.Rectangle(0, 0, size, size);
    painter.Fill();
    // The silhouette: hard-edged, dark rim.
    painter.SetColor(gdi::Rgb(74, 38, 6));
    painter.Ellipse(centre, centre, centre - 0.3, centre - 0.3);
    painter.Fill();
    painter.SetAntialias(true);
    // The body: a lit amber bead, blended only into the rim.
    painter.SetRadialGradient(centre * 0.7, centre * 0.62, 0.5, centre, centre, centre - 1.2,
                              {{0.0, gdi::Rgb(255, 252, 214)},
                               {0.35, gdi::Rgb(255, 214, 92)},
                               {0.8, gdi::Rgb(240, 158, 30)},
                               {1.0, gdi::Rgb(196, 110, 16)}});
    painter.Ellipse(centre, centre, centre - 1.2, centre - 1.2);
    painter.Fill();
}

}  // namespace paintkit
