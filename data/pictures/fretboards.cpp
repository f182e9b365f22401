// The guitar necks (screen 922 x 167 and video 320 x 240, four orientations each) and their
// note dots. Frets, strings and inlays are placed from the fretboard's own coordinate tables.

#include "data/pictures/PaintKit.h"
#include "data/pictures/PictureFamily.h"
#include "drawing/InstrumentGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

using paintkit::PaintWood;

// Where everything of one neck goes, in the picture's pixels.
struct NeckLayout
{
    int width = 0;
    int height = 0;
    std::vector<double> fretX;    // finger position of fret 0, 1, ... (0 beyond the nut)
    std::vector<double> stringY;  // string 0 (highest) first
    double stringSpacing = 0;
    double scale = 1;  // 1 for the screen neck; smaller necks draw thinner strings and frets
    bool bodyVisible = false;
};

NeckLayout MakeLayout(int width, int height, const int* table, int fretCount, const int* topDown,
                      const int* bottomUp, int orientation, double scale, bool bodyVisible)
{
    NeckLayout layout;
    layout.width = width;
    layout.height = height;
    layout.scale = scale;
    layout.bodyVisible = bodyVisible;
    for (int fret = 0; fret < fretCount; ++fret)
        layout.fretX.push_back(geometry::MirrorsFrets(orientation) ? width - table[fret] : table[fret]);
    const int* strings = geometry::StringZeroOnTop(orientation) ? topDown : bottomUp;
    layout.stringY.assign(strings, strings + geometry::kStringCount);
    layout.stringSpacing = std::abs(topDown[1] - topDown[0]);
    return layout;
}

// The fret wires: the nut first, then the wire after each fret of the table, then further
// wires (the neck goes on beyond the last fret a finger is shown on), while inside the picture.
std::vector<double> WireX(const NeckLayout& layout, int extraWires)
{
    const std::vector<double>& x = layout.fretX;
    std::vector<double> wires;
    for (size_t fret = 0; fret + 1 < x.size(); ++fret)
        wires.push_back((x[fret] + x[fret + 1]) / 2);
    double step = x[x.size() - 1] - x[x.size() - 2];
    double wire = x.back() + step / 2;
    for (int i = 0; i <= extraWires; ++i)
    {
        if (wire < 0 || wire > layout.width)
            break;
        wires.push_back(wire);
        step *= 0.965;  // frets come closer together towards the body
        wire += step;
    }
    return wires;
}

double Direction(const NeckLayout& layout)
{
    return layout.fretX[1] < layout.fretX[0] ? -1.0 : 1.0;  // from the nut towards the body
}

void PaintBody(gdi::Painter& painter, const NeckLayout& layout, double boardEnd)
{
    // The spruce top where the neck meets the body, with the sound hole's rosette.
    const double direction = Direction(layout);
    const double left = direction < 0 ? 0 : boardEnd;
    const double right = direction < 0 ? boardEnd : layout.width;
    PaintWood(painter, left, 0, right - left, layout.height, gdi::Rgb(214, 178, 120), gdi::Rgb(150, 105, 55), 71, 0.5);
    const double centreY = layout.height / 2.0;
    const double holeX = boardEnd + direction * 92 * layout.scale;
    const double radius = 62 * layout.scale;
    painter.Save();
    painter.NewPath();
    painter.Rectangle(left, 0, right - left, layout.height);
    painter.Clip();
    const gdi::COLORREF rings[] = {gdi::Rgb(40, 26, 14), gdi::Rgb(230, 210, 170), gdi::Rgb(120, 70, 30),
                                   gdi::Rgb(20, 60, 40), gdi::Rgb(120, 70, 30), gdi::Rgb(230, 210, 170)};
    double ringRadius = radius + 16 * layout.scale;
    for (gdi::COLORREF ring : rings)
    {
        painter.SetColor(ring);
        painter.Ellipse(holeX, centreY, ringRadius, ringRadius);
        painter.Fill();
        ringRadius -= 2.7 * layout.scale;
    }
    painter.SetRadialGradient(holeX, centreY, radius * 0.3, holeX, centreY, radius,
                              {{0.0, gdi::Rgb(4, 3, 2)}, {1.0, gdi::Rgb(26, 18, 10)}});
    painter.Ellipse(holeX, centreY, radius, radius);
    painter.Fill();
    painter.Restore();
}

void PaintFretWire(gdi::Painter& painter, double x, double top, double bottom, double scale)
{
    const double half = 1.8 * scale;
    painter.SetColor(gdi::Rgb(0, 0, 0), 0.35);
    painter.Rectangle(x + half, top, 1.6 * scale, bottom - top);
    painter.Fill();
    painter.SetLinearGradient(x - half, 0, x + half, 0,
                              {{0.0, gdi::Rgb(110, 108, 100)},
                               {0.45, gdi::Rgb(245, 245, 240)},
                               {0.6, gdi::Rgb(210, 210, 205)},
                               {1.0, gdi::Rgb(95, 92, 88)}});
    painter.Rectangle(x - half, top, 2 * half, bottom - top);
    painter.Fill();
}

void PaintInlay(gdi::Painter& painter, double x, double y, double radius)
{
    painter.SetRadialGradient(x - radius * 0.3, y - radius * 0.3, 0.2, x, y, radius,
                              {{0.0, gdi::Rgb(255, 255, 252)},
                               {0.5, gdi::Rgb(226, 232, 236)},
                               {0.8, gdi::Rgb(236, 214, 222)},
                               {1.0, gdi::Rgb(170, 178, 186)}});
    painter.Ellipse(x, y, radius, radius);
    painter.Fill();
}

void PaintString(gdi::Painter& painter, const NeckLayout& layout, int string)
{
    // Gauges from the thin first string to the thick sixth; strings 3 to 5 are wound bronze.
    static const double kGauge[geometry::kStringCount] = {1.3, 1.7, 2.1, 2.6, 3.1, 3.6};
    // Thin strings stay at least a pixel and a bit wide, or they fade into the wood.
    const double gauge = std::max(kGauge[string] * layout.scale, 1.2);
    const double y = layout.stringY[string];
    const bool wound = string >= 3;
    painter.SetColor(gdi::Rgb(0, 0, 0), 0.45);
    painter.Rectangle(0, y + gauge * 0.5, layout.width, gauge * 0.9 + 1);
    painter.Fill();
    // Plain steel is bright across most of its width: a thin string covers only a pixel or
    // two, and dark edges would leave it grey.
    const std::vector<gdi::GradientStop> plain = {{0.0, gdi::Rgb(150, 150, 154)},
                                                  {0.4, gdi::Rgb(255, 255, 255)},
                                                  {0.75, gdi::Rgb(215, 217, 222)},
                                                  {1.0, gdi::Rgb(120, 120, 124)}};
    const std::vector<gdi::GradientStop> bronze = {{0.0, gdi::Rgb(96, 64, 28)},
                                                   {0.35, gdi::Rgb(250, 222, 160)},
                                                   {0.7, gdi::Rgb(196, 150, 86)},
                                                   {1.0, gdi::Rgb(80, 52, 22)}};
    painter.SetLinearGradient(0, y - gauge / 2, 0, y + gauge / 2, wound ? bronze : plain);
    painter.Rectangle(0, y - gauge / 2, layout.width, gauge);
    painter.Fill();
    if (!wound)
        return;
    // The winding: fine slanted grooves along the string.
    painter.Save();
    painter.NewPath();
    painter.Rectangle(0, y - gauge / 2, layout.width, gauge);
    painter.Clip();
    painter.SetColor(gdi::Rgb(60, 38, 14), 0.45);
    for (double x = -gauge; x < layout.width + gauge; x += 1.6 * layout.scale + 0.4)
    {
        painter.NewPath();
        painter.MoveTo(x, y - gauge / 2);
        painter.LineTo(x + gauge * 0.6, y + gauge / 2);
        painter.Stroke(0.5);
    }
    painter.Restore();
}

void PaintNeck(gdi::Painter& painter, const NeckLayout& layout)
{
    paintkit::PaintStage(painter, layout.width, layout.height);

    const double top = *std::min_element(layout.stringY.begin(), layout.stringY.end()) - layout.stringSpacing * 0.58;
    const double bottom =
        *std::max_element(layout.stringY.begin(), layout.stringY.end()) + layout.stringSpacing * 0.58;
    const double direction = Direction(layout);
    const std::vector<double> wires = WireX(layout, layout.bodyVisible ? 2 : 8);
    const double nutX = wires.front();
    const double boardEnd = layout.bodyVisible ? wires.back() + direction * 14 * layout.scale
                                               : (direction < 0 ? -1.0 : layout.width + 1.0);
    if (layout.bodyVisible)
        PaintBody(painter, layout, boardEnd);

    // Shadow of the neck on the stage, the rosewood board, the headstock beyond the nut.
    const double boardLeft = std::min(nutX, boardEnd);
    const double boardRight = std::max(nutX, boardEnd);
    painter.SetColor(gdi::Rgb(0, 0, 0), 0.5);
    painter.Rectangle(boardLeft, top + 3, boardRight - boardLeft, bottom - top);
    painter.Fill();
    PaintWood(painter, boardLeft, top, boardRight - boardLeft, bottom - top, gdi::Rgb(66, 38, 24),
              gdi::Rgb(24, 12, 6), 17);
    const double headLeft = direction < 0 ? nutX : 0;
    const double headRight = direction < 0 ? layout.width : nutX;
    PaintWood(painter, headLeft, top - 3 * layout.scale, headRight - headLeft, bottom - top + 6 * layout.scale,
              gdi::Rgb(40, 22, 14), gdi::Rgb(10, 5, 2), 29);
    // The board's edges: light binding, and shading that rounds the board.
    painter.SetLinearGradient(0, top, 0, bottom,
                              {{0.0, gdi::Rgb(0, 0, 0), 0.35},
                               {0.12, gdi::Rgb(0, 0, 0), 0.0},
                               {0.88, gdi::Rgb(0, 0, 0), 0.0},
                               {1.0, gdi::Rgb(0, 0, 0), 0.45}});
    painter.Rectangle(boardLeft, top, boardRight - boardLeft, bottom - top);
    painter.Fill();
    painter.SetColor(gdi::Rgb(232, 220, 190));
    painter.Rectangle(boardLeft, top, boardRight - boardLeft, 1.6 * layout.scale);
    painter.Fill();
    painter.Rectangle(boardLeft, bottom - 1.6 * layout.scale, boardRight - boardLeft, 1.6 * layout.scale);
    painter.Fill();

    // Inlays in the middle of the spaces of frets 3, 5, 7, 9, 15, 17 and two at 12.
    const double middle = (top + bottom) / 2;
    const double inlayRadius = layout.stringSpacing * 0.27;
    for (int fret : {3, 5, 7, 9, 15, 17, 19})
    {
        // Fret f's space lies between wire f - 1 and wire f (wire 0 is the nut).
        const size_t space = static_cast<size_t>(fret);
        if (space < layout.fretX.size())
            PaintInlay(painter, layout.fretX[space], middle, inlayRadius);
        else if (space < wires.size())
            PaintInlay(painter, (wires[space - 1] + wires[space]) / 2, middle, inlayRadius);
    }
    if (12 < static_cast<int>(layout.fretX.size()))
    {
        PaintInlay(painter, layout.fretX[12], middle - layout.stringSpacing, inlayRadius);
        PaintInlay(painter, layout.fretX[12], middle + layout.stringSpacing, inlayRadius);
    }

    for (size_t wire = 1; wire < wires.size(); ++wire)
        PaintFretWire(painter, wires[wire], top + 1.6 * layout.scale, bottom - 1.6 * layout.scale, layout.scale);

    // The bone nut.
    const double nutWidth = 6 * layout.scale;
    painter.SetLinearGradient(nutX - nutWidth / 2, 0, nutX + nutWidth / 2, 0,
                              {{0.0, gdi::Rgb(170, 160, 136)},
                               {0.4, gdi::Rgb(248, 242, 226)},
                               {1.0, gdi::Rgb(150, 140, 118)}});
    painter.Rectangle(nutX - nutWidth / 2, top - 2 * layout.scale, nutWidth, bottom - top + 4 * layout.scale);
    painter.Fill();

    for (int string = geometry::kStringCount - 1; string >= 0; --string)
        PaintString(painter, layout, string);
}

std::vector<PictureSpec> FretboardPictures()
{
    std::vector<PictureSpec> pictures;
    for (int orientation = 0; orientation < geometry::kOrientationCount; ++orientation)
    {
        namespace screen = geometry::screen_fretboard;
        const NeckLayout layout = MakeLayout(screen::kWidth, screen::kHeight, screen::kFretX, screen::kFretCount,
                                             screen::kStringYTopDown, screen::kStringYBottomUp, orientation, 1.0, true);
        pictures.push_back({screen::kBackgrounds[orientation], screen::kWidth, screen::kHeight,
                            [layout](gdi::HDC, gdi::Painter& painter) { PaintNeck(painter, layout); }});
    }
    for (int orientation = 0; orientation < geometry::kOrientationCount; ++orientation)
    {
        namespace video = geometry::video_fretboard;
        const NeckLayout layout = MakeLayout(video::kWidth, video::kHeight, video::kFretX, video::kFretCount,
                                             video::kStringYTopDown, video::kStringYBottomUp, orientation, 0.7, false);
        pictures.push_back({video::kBackgrounds[orientation], video::kWidth, video::kHeight,
                            [layout](gdi::HDC, gdi::Painter& painter) { PaintNeck(painter, layout); }});
    }
    const int screenDot = geometry::screen_fretboard::kDotSize;
    const int videoDot = geometry::video_fretboard::kDotSize;
    pictures.push_back({geometry::screen_fretboard::kNoteDot, screenDot, screenDot,
                        [screenDot](gdi::HDC, gdi::Painter& painter) { paintkit::PaintNoteDot(painter, screenDot); }});
    pictures.push_back({geometry::video_fretboard::kNoteDot, videoDot, videoDot,
                        [videoDot](gdi::HDC, gdi::Painter& painter) { paintkit::PaintNoteDot(painter, videoDot); }});
    return pictures;
}

const bool registered = RegisterPictureFamily("fretboards", &FretboardPictures);

}  // namespace
