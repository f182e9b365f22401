// The pictures the generator draws into build/bin fit the coordinate tables the instruments
// place their dots with: frets, strings and keys are where the tables say.

#include "drawing/InstrumentGeometry.h"
#include "platform/gdi/Gdi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Loads a picture from the build's bin folder and keeps a copy of its pixels as RGB bytes for
// direct lookup.
struct Picture
{
    explicit Picture(const std::string& file)
        : bitmap(gdi::LoadImageFile(std::string(VELORIN_BIN_DIR) + "/" + file, gdi::Rgb(0, 0, 0))),
          size(gdi::GetBitmapSize(bitmap.get())), pixels(gdi::ReadPixelsRgb(bitmap.get()))
    {
    }
    gdi::COLORREF At(int x, int y) const
    {
        // Three bytes per pixel, rows packed one after another with no padding, so (x, y) is at (y
        // * width + x) * 3.
        const size_t at = (static_cast<size_t>(y) * size.cx + x) * 3;
        return gdi::Rgb(pixels[at], pixels[at + 1], pixels[at + 2]);
    }
    // Plain mean of the three channels, from 0 for black to 255 for white.
    int Brightness(int x, int y) const
    {
        const gdi::COLORREF c = At(x, y);
        return (gdi::RedOf(c) + gdi::GreenOf(c) + gdi::BlueOf(c)) / 3;
    }

    gdi::UniqueBitmap bitmap;
    gdi::SIZE size;
    std::vector<unsigned char> pixels;
};

struct SizeCase
{
    const char* file;
    int width;
    int height;
};

}  // namespace

TEST(ShippedPicturesTest, EveryInstrumentPictureHasItsSize)
{
    namespace kb = geometry::screen_keyboard;
    // One size is taken from kb::kWhiteKeyWidth, so the picture must change together with the
    // keyboard table.
    const SizeCase cases[] = {
        {"data006.dat", 22, 22},   {"data011.dat", 922, 167}, {"data012.dat", 922, 167}, {"data013.dat", 922, 167},
        {"data014.dat", 922, 167}, {"data019.dat", 922, 167}, {"data025.dat", kb::kWhiteKeyWidth, 160},
        {"data026.dat", 28, 160},  {"data027.dat", 28, 160},  {"data028.dat", 28, 160},   {"data029.dat", 16, 100},
        {"data030.dat", 320, 240}, {"data031.dat", 320, 240}, {"data032.dat", 320, 240}, {"data033.dat", 320, 240},
        {"data034.dat", 320, 240}, {"data035.dat", 16, 16},   {"data036.dat", 320, 240}};
    for (const SizeCase& c : cases)
    {
        const Picture picture(c.file);
        // ASSERT stops the test at the first missing file instead of reading an empty picture.
        ASSERT_NE(picture.bitmap, nullptr) << c.file;
        EXPECT_EQ(picture.size.cx, c.width) << c.file;
        EXPECT_EQ(picture.size.cy, c.height) << c.file;
    }
}

TEST(ShippedPicturesTest, NoteDotsKeepTheKeyRedOutsideTheDotOnly)
{
    for (const char* file : {"data006.dat", "data035.dat"})
    {
        const Picture dot(file);
        ASSERT_NE(dot.bitmap, nullptr) << file;
        const int size = dot.size.cx;
        // The width is used for both axes, so the dot pictures are checked as squares.
        const double centre = size / 2.0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
            {
                const double dx = x + 0.5 - centre;
                const double dy = y + 0.5 - centre;
                const double distance = std::sqrt(dx * dx + dy * dy);
                // Pixels are measured from their centres: in a 22-pixel picture the corner pixel
                // lies about 14.8 from the centre 11, beyond 11.5, so it must be pure red; the
                // band between radius - 1 and radius + 0.5 is not checked.
                if (distance > centre + 0.5)
                {
                    EXPECT_EQ(dot.At(x, y), gdi::Rgb(255, 0, 0)) << file << " " << x << "," << y;
                }
                else if (distance < centre - 1.0)
                {
                    EXPECT_NE(dot.At(x, y), gdi::Rgb(255, 0, 0)) << file << " " << x << "," << y;
                }
            }
    }
}

TEST(ShippedPicturesTest, FretWiresAndStringsLieWhereTheTablesSay)
{
    namespace table = geometry::screen_fretboard;
    // Every orientation has its own background, and the table coordinates are mapped into it.
    for (int orientation = 0; orientation < geometry::kOrientationCount; ++orientation)
    {
        const Picture neck(table::kBackgrounds[orientation]);
        ASSERT_NE(neck.bitmap, nullptr);
        // Mirrored orientations flip table x around the width, so the same table serves both
        // directions.
        auto x = [&](int tableX) { return geometry::MirrorsFrets(orientation) ? table::kWidth - tableX : tableX; };
        // Picks the y table whose string order matches the orientation.
        const int* stringY = geometry::StringZeroOnTop(orientation) ? table::kStringYTopDown : table::kStringYBottomUp;
        // Between strings 2 and 3: bright metal on each wire, dark wood in the middle of a
        // fret space without inlay.
        const int betweenStrings = (stringY[2] + stringY[3]) / 2 + 6;
        // Stops one short so that kFretX[fret + 1] stays in range.
        for (int fret = 1; fret + 1 < table::kFretCount; ++fret)
        {
            // A wire is expected halfway between two neighbouring table x values; the brightest of
            // three pixels allows for a one-pixel offset.
            const int wire = x((table::kFretX[fret] + table::kFretX[fret + 1]) / 2);
            int brightest = 0;
            for (int dx = -1; dx <= 1; ++dx)
                brightest = std::max(brightest, neck.Brightness(wire + dx, betweenStrings));
            EXPECT_GT(brightest, 150) << "orientation " << orientation << " wire after fret " << fret;
        }
        // At these table x positions the picture must be dark, so they fall in plain wood.
        for (int fret : {1, 2, 4, 6})
            EXPECT_LT(neck.Brightness(x(table::kFretX[fret]), betweenStrings), 110) << "fret " << fret;
        // Each string crosses the middle of fret 2's space at its y, lighter than the wood
        // beside it.
        const int space = x(table::kFretX[2]);
        // Each string must be at least 40 brighter than the wood 8 pixels below it; checking y and
        // y - 1 allows for a string drawn one pixel high.
        for (int string = 0; string < geometry::kStringCount; ++string)
        {
            const int onString = std::max(neck.Brightness(space, stringY[string]),
                                          neck.Brightness(space, stringY[string] - 1));
            EXPECT_GT(onString, neck.Brightness(space, stringY[string] + 8) + 40)
                << "orientation " << orientation << " string " << string;
        }
    }
}

TEST(ShippedPicturesTest, KeysLieWhereTheKeyTablesSay)
{
    struct KeyboardCase
    {
        const char* file;
        const int* keyX;
        int keyCount;
        int whiteDotY;
        int blackDotY;
    };
    namespace screen = geometry::screen_keyboard;
    namespace video = geometry::video_keyboard;
    const KeyboardCase cases[] = {
        {screen::kBackground, screen::kKeyX, screen::kKeyCount, screen::kWhiteDotY, screen::kBlackDotY},
        {video::kBackground, video::kKeyX, video::kKeyCount, video::kWhiteDotY, video::kBlackDotY}};
    for (const KeyboardCase& c : cases)
    {
        const Picture keyboard(c.file);
        ASSERT_NE(keyboard.bitmap, nullptr) << c.file;
        for (int key = 0; key < c.keyCount; ++key)
        {
            // A black key's x must be dark on the black-key row and have bright white keys 4
            // pixels to either side on the white-key row.
            if (geometry::IsBlackKey(key))
            {
                // A black key over the gap between two white keys.
                EXPECT_LT(keyboard.Brightness(c.keyX[key], c.blackDotY), 90) << c.file << " key " << key;
                EXPECT_GT(keyboard.Brightness(c.keyX[key] - 4, c.whiteDotY), 200) << c.file << " key " << key;
                EXPECT_GT(keyboard.Brightness(c.keyX[key] + 4, c.whiteDotY), 200) << c.file << " key " << key;
            }
            else
            {
                EXPECT_GT(keyboard.Brightness(c.keyX[key], c.whiteDotY), 200) << c.file << " key " << key;
            }
        }
    }
}
