/*
 * Draws every editor picture in memory with three pixel helpers: a full fill, a clipped rectangle
 * and a clipped disc. Neck combines them into a stylised guitar neck. About and Wizard paste a
 * neck onto a coloured background, and Fretboard returns a neck sized and mirrored for each
 * orientation.
 */
#include "editor/ui/EditorPictures.h"

#include <algorithm>

namespace {

struct Colour {
    unsigned char r, g, b;
};

const Colour kWood{150, 96, 50};
const Colour kFret{210, 210, 210};
const Colour kString{245, 235, 200};
const Colour kNut{250, 250, 245};
const Colour kDot{200, 40, 40};

wxImage Filled(int width, int height, Colour colour) {
    // false skips clearing the pixels because SetRGB paints the whole image straight away.
    wxImage image(width, height, false);
    image.SetRGB(wxRect(0, 0, width, height), colour.r, colour.g, colour.b);
    return image;
}

void FillRect(wxImage& image, int x, int y, int width, int height, Colour colour) {
    // Clipping lets callers pass areas that overhang the image. x = -3 with width 10 becomes x = 0
    // with width 7, and an area fully outside is skipped.
    const wxRect area = wxRect(x, y, width, height).Intersect(wxRect(0, 0, image.GetWidth(), image.GetHeight()));
    if (!area.IsEmpty()) image.SetRGB(area, colour.r, colour.g, colour.b);
}

void FillDisc(wxImage& image, int cx, int cy, int radius, Colour colour) {
    // Scans the bounding square and keeps points within the radius that fall inside the image.
    // Radius 3 covers a 7 x 7 square, of which 29 pixels are painted.
    for (int y = cy - radius; y <= cy + radius; ++y)
        for (int x = cx - radius; x <= cx + radius; ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius && x >= 0 && y >= 0 &&
                x < image.GetWidth() && y < image.GetHeight())
                image.SetRGB(x, y, colour.r, colour.g, colour.b);
}

// A short neck: six strings across, four frets, the nut on the left or right, and a dot on
// the first string (marked thicker) so the side of the first string shows.
wxImage Neck(int width, int height, bool nutOnLeft, bool firstStringOnTop) {
    wxImage image = Filled(width, height, {255, 255, 255});
    const int top = 6, bottom = height - 6;
    FillRect(image, 2, top, width - 4, bottom - top, kWood);
    FillRect(image, nutOnLeft ? 2 : width - 6, top, 4, bottom - top, kNut);
    for (int fret = 1; fret <= 4; ++fret) {
        // Frets sit at fifths of the inner width. For width 65 the inner width is 61, so with the
        // nut on the left fret 1 is at x 14 and fret 4 at x 50; mirrored, fret 1 is at 51.
        const int x = nutOnLeft ? 2 + fret * (width - 4) / 5 : width - 2 - fret * (width - 4) / 5;
        FillRect(image, x, top, 1, bottom - top, kFret);
    }
    // These are the y values of strings 0 and 5. The loop below finds the thicker string by
    // comparing against firstY.
    const int firstY = firstStringOnTop ? top + 3 : bottom - 4;
    for (int string = 0; string < 6; ++string) {
        // For height 48 (top 6, bottom 42), the strings fall at y 9, 14, 20, 26, 32 and 38, and
        // the last one equals bottom - 4.
        const int y = top + 3 + string * (bottom - top - 7) / 5;
        FillRect(image, 2, y, width - 4, y == firstY ? 2 : 1, kString);
    }
    FillDisc(image, width / 2, firstY, 3, kDot);
    return image;
}

} // namespace

wxImage EditorPictures::About() {
    wxImage image = Filled(250, 250, {30, 40, 70});
    wxImage neck = Neck(210, 90, true, true);
    // x 20 centres the 210-wide neck in the 250-wide picture.
    image.Paste(neck, 20, 80);
    FillDisc(image, 125, 210, 12, kDot);
    return image;
}

wxImage EditorPictures::Wizard() {
    wxImage image = Filled(164, 314, {40, 60, 110});
    for (int y = 0; y < 314; ++y) // a light band down the middle
        FillRect(image, 60 + y / 20, y, 20, 1, {70, 100, 160});
    image.Paste(Neck(140, 60, true, true), 12, 200);
    return image;
}

wxImage EditorPictures::Fretboard(int position) {
    switch (position) {
    case 0: return Neck(66, 50, false, false);
    case 2: return Neck(66, 50, false, true);
    case 3: return Neck(65, 48, true, false);
    // Standard (1) and any value outside 0 to 3 both draw the standard orientation.
    default: return Neck(65, 48, true, true);
    }
}
