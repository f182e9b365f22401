// The picture an exported video ends with.

#include "data/pictures/PaintKit.h"
#include "data/pictures/PictureFamily.h"
#include "drawing/InstrumentGeometry.h"

namespace {

void PaintClosing(gdi::Painter& painter)
{
    namespace table = geometry::video_closing;
    const double w = table::kWidth;
    const double h = table::kHeight;
    // One radial gradient fills the whole picture: it is centred at 42% of the height and runs
    // from radius 10 out to three quarters of the width.
    painter.SetRadialGradient(w / 2, h * 0.42, 10, w / 2, h * 0.42, w * 0.75,
                              {{0.0, gdi::Rgb(46, 58, 84)}, {0.6, gdi::Rgb(16, 20, 32)}, {1.0, gdi::Rgb(4, 4, 8)}});
    painter.Rectangle(0, 0, w, h);
    painter.Fill();

    // An emblem: a short stretch of neck with a chord on it.
    const double left = w / 2 - 60;
    const double top = 52;
    // The emblem is 120 x 50 and centred, because left is half the width minus 60.
    paintkit::PaintWood(painter, left, top, 120, 50, gdi::Rgb(66, 38, 24), gdi::Rgb(24, 12, 6), 5);
    // Five wires lie 28 px apart, at left+4, +32, +60, +88 and +116. Wire 0 is the nut, drawn 4 px
    // wide in a bone colour; the others are 2 px wide.
    for (int wire = 0; wire <= 4; ++wire)
    {
        painter.SetColor(wire == 0 ? gdi::Rgb(240, 232, 210) : gdi::Rgb(200, 200, 196));
        painter.Rectangle(left + 4 + wire * 28, top, wire == 0 ? 4 : 2, 50);
        painter.Fill();
    }
    for (int string = 0; string < 6; ++string)
    {
        // Strings 3 to 5 are bronze. Each string is 0.3 px thicker than the one before, from 0.8
        // up to 2.3.
        painter.SetColor(string >= 3 ? gdi::Rgb(214, 176, 110) : gdi::Rgb(226, 226, 230));
        painter.Rectangle(left, top + 5 + string * 8, 120, 0.8 + string * 0.3);
        painter.Fill();
    }
    const double dots[][2] = {{1, 1}, {2, 3}, {3, 4}};
    for (const auto& dot : dots)
    {
        // dot[0] picks a space between wires and dot[1] a string. For {1, 1}, x = left+4+14+2 =
        // left+20, just past the midpoint of wires 0 and 1, and y = top+13, on string 1's edge.
        const double x = left + 4 + (dot[0] - 0.5) * 28 + 2;
        const double y = top + 5 + dot[1] * 8;
        // The gradient's inner circle sits 2 px up and left of the dot's centre, which puts the
        // highlight off-centre.
        painter.SetRadialGradient(x - 2, y - 2, 0.5, x, y, 6,
                                  {{0.0, gdi::Rgb(255, 250, 210)}, {1.0, gdi::Rgb(230, 140, 20)}});
        painter.Ellipse(x, y, 5.5, 5.5);
        painter.Fill();
    }

    painter.SetColor(gdi::Rgb(255, 255, 255));
    painter.DrawText(w / 2, 146, "Velorin", "Arial", 44, 700, true);
    painter.SetColor(gdi::Rgb(113, 150, 185));
    painter.Rectangle(w / 2 - 70, 176, 140, 1.5);
    painter.Fill();
}

std::vector<PictureSpec> ClosingPictures()
{
    namespace table = geometry::video_closing;
    // The single picture takes its file name and size from the video_closing table; the device
    // context is not used.
    return {{table::kPicture, table::kWidth, table::kHeight, [](gdi::HDC, gdi::Painter& painter) { PaintClosing(painter); }}};
}

const bool registered = RegisterPictureFamily("closing", &ClosingPictures);

}  // namespace
