/*
 * Tests the chord label panel and the lyrics label panel. The chord tests cover how empty names
 * and Clear are shown and the formula that places coming names. The drawing tests draw on a black
 * TestCanvas and scan its pixels with FindInk, so they check where ink of a given colour lands
 * rather than exact glyph shapes. The lyrics tests check when a panel has lyrics, that lines are
 * centred on their point, and that a line far longer than MaxLabelBytes draws the same picture as
 * its start.
 */
#include "drawing/ChordLabelPanel.h"
#include "drawing/LyricsLabelPanel.h"
#include "drawing/LabelFont.h"
#include "drawing/tests/TestPictures.h"

#include <gtest/gtest.h>

#include <ostream>

#include <climits>

using gdi::Rgb;

namespace {

// Bounding box and count of the pixels that matched a colour.
struct Ink
{
    // Starts inverted so the first matching pixel sets all four sides; with no match it stays
    // inverted, so callers check pixels before reading the box.
    gdi::RECT box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    int pixels = 0;
};

// Where pixels close to a colour lie on a black canvas.
Ink FindInk(const TestCanvas& canvas, int width, int height, gdi::COLORREF color, int tolerance = 40)
{
    // Scans every pixel of the given area, so the cost grows with width times height.
    Ink ink;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const gdi::COLORREF c = canvas.Pixel(x, y);
            // Each channel must be within tolerance on its own; with tolerance 0 only the exact
            // colour counts.
            if (std::abs(gdi::RedOf(c) - gdi::RedOf(color)) <= tolerance &&
                std::abs(gdi::GreenOf(c) - gdi::GreenOf(color)) <= tolerance &&
                std::abs(gdi::BlueOf(c) - gdi::BlueOf(color)) <= tolerance)
            {
                ++ink.pixels;
                ink.box.left = std::min(ink.box.left, x);
                ink.box.top = std::min(ink.box.top, y);
                // Right and bottom are exclusive: a single match at (5,7) gives the box 5,7 to
                // 6,8.
                ink.box.right = std::max(ink.box.right, x + 1);
                ink.box.bottom = std::max(ink.box.bottom, y + 1);
            }
        }
    return ink;
}

const gdi::COLORREF kWhite = Rgb(255, 255, 255);
const gdi::COLORREF kComing = Rgb(113, 150, 185);

}  // namespace

TEST(ChordLabelPanelTest, EmptyNamesAreShownAsDash)
{
    ChordLabelPanel panel;
    EXPECT_EQ(panel.GetCurrentName(), "");
    // An empty current name and an empty coming name both become "-", while a new panel still
    // reports "" before any names are set.
    panel.SetChordsNames("", {{"", 3000}, {"Am", 4000}});
    EXPECT_EQ(panel.GetCurrentName(), "-");
    ASSERT_EQ(panel.GetComingNames().size(), 2u);
    EXPECT_EQ(panel.GetComingNames()[0], ChordLabelPanel::ComingChord("-", 3000));
    EXPECT_EQ(panel.GetComingNames()[1], ChordLabelPanel::ComingChord("Am", 4000));
    // After Clear the current name reads "-" rather than the "" of a new panel.
    panel.Clear();
    EXPECT_EQ(panel.GetCurrentName(), "-");
    EXPECT_TRUE(panel.GetComingNames().empty());
}

// One placement case: the coming names' start times and pixel widths, where the current name's
// drawing ends, the playback time, and the expected left edges.
struct PlacementCase
{
    std::vector<unsigned> starts;
    std::vector<int> widths;
    long long currentEnd;
    unsigned now;
    std::vector<long long> lefts;
};

// Lets gtest print a failing case as a short summary instead of raw bytes.
void PrintTo(const PlacementCase& c, std::ostream* out)
{
    *out << c.starts.size() << " names, current name ends at " << c.currentEnd << ", now " << c.now;
}

class ChordPlacementTest : public ::testing::TestWithParam<PlacementCase>
{
};

TEST_P(ChordPlacementTest, PlacesComingNamesByTimeButNeverTooClose)
{
    const PlacementCase& c = GetParam();
    ChordLabelPanel panel;  // 150 pixels per second, spacing 15
    std::vector<ChordLabelPanel::ComingChord> coming;
    for (unsigned start : c.starts)
        coming.emplace_back("X", start);
    panel.SetChordsNames("C", coming);
    // The second argument of 100 is the left edge of the time axis, in the first case's formula.
    EXPECT_EQ(panel.PlaceComingNames(100, c.currentEnd, c.widths, c.now), c.lefts);
}

// A coming name is placed at its time position but no closer than 15 pixels after whatever is
// drawn before it: in the second case 390 + 15 = 405 beats 400; in the third the first name ends
// at 430, so the second goes to 445; in the fourth the start lies 1000 ms in the past, so the
// floor 130 + 15 = 145 wins.
INSTANTIATE_TEST_SUITE_P(
    Formula, ChordPlacementTest,
    ::testing::Values(
        // 100 + (12000 - 10000) * 150 / 1000 = 400
        PlacementCase{{12000}, {30}, 130, 10000, {400}},
        // ...unless the current name ends after 385
        PlacementCase{{12000}, {30}, 390, 10000, {405}},
        // two names at the same start: the second right after the first, plus 15
        PlacementCase{{12000, 12000}, {30, 20}, 130, 10000, {400, 445}},
        // a start already passed stays to the right instead of wrapping around
        PlacementCase{{9000}, {30}, 130, 10000, {145}},
        // far ahead: the 64-bit product does not overflow
        PlacementCase{{4294967295u}, {10}, 130, 0, {100 + 4294967295LL * 150 / 1000}}));

TEST(ChordLabelPanelTest, DrawsTheCurrentNameWhiteAndComingNamesBlueGreyOnOneBottomLine)
{
    TestCanvas canvas(600, 100, Rgb(0, 0, 0));
    ChordLabelPanel panel;
    panel.SetChordsNames("Am7", {{"G", 12000}});
    // The coming name "G" starts 2000 ms after now, so by the formula it is placed at 100 + 2000 *
    // 150 / 1000 = 400.
    panel.DrawChordNames(canvas.dc.get(), 100, 80, 40, 28, 10000);

    const Ink current = FindInk(canvas, 600, 100, kWhite, 30);
    const Ink coming = FindInk(canvas, 600, 100, kComing, 20);
    ASSERT_GT(current.pixels, 50);
    ASSERT_GT(coming.pixels, 20);
    // A few pixels of slack allow for the font's side bearing.
    EXPECT_GE(current.box.left, 100);
    EXPECT_LE(current.box.left, 104);
    EXPECT_LE(current.box.bottom, 80);
    EXPECT_GE(current.box.bottom, 68);
    // Confirms that the placement formula also governs the drawn picture.
    EXPECT_GE(coming.box.left, 400);
    EXPECT_LE(coming.box.left, 404);
    EXPECT_LE(coming.box.bottom, 80);
    // The current name is drawn in the larger of the two sizes.
    EXPECT_GT(current.box.bottom - current.box.top, coming.box.bottom - coming.box.top);
}

TEST(ChordLabelPanelTest, NewPanelDrawsNothingAndAClearedOneADash)
{
    TestCanvas canvas(200, 60, Rgb(0, 0, 0));
    ChordLabelPanel panel;
    panel.DrawChordNames(canvas.dc.get(), 10, 50, 40, 28, 0);
    // Tolerance 0 on black: every one of the 200 * 60 pixels must still be untouched.
    EXPECT_EQ(FindInk(canvas, 200, 60, Rgb(0, 0, 0), 0).pixels, 200 * 60);
    panel.Clear();
    panel.DrawChordNames(canvas.dc.get(), 10, 50, 40, 28, 0);
    EXPECT_GT(FindInk(canvas, 200, 60, kWhite, 30).pixels, 5);
    panel.DrawChordNames(nullptr, 10, 50, 40, 28, 0);  // no context: nothing happens
}

TEST(ChordLabelPanelTest, ContextStateIsRestored)
{
    TestCanvas canvas(100, 50, Rgb(0, 0, 0));
    gdi::SetTextColor(canvas.dc.get(), Rgb(1, 2, 3));
    gdi::SetBkMode(canvas.dc.get(), gdi::OPAQUE);
    ChordLabelPanel panel;
    panel.SetChordsNames("C", {});
    panel.DrawChordNames(canvas.dc.get(), 0, 40, 30, 20, 0);
    EXPECT_EQ(gdi::GetTextColor(canvas.dc.get()), Rgb(1, 2, 3));
    // SetBkMode returns the previous mode, so setting OPAQUE again reads back the mode left after
    // drawing.
    EXPECT_EQ(gdi::SetBkMode(canvas.dc.get(), gdi::OPAQUE), gdi::OPAQUE);
}

TEST(LyricsLabelPanelTest, HasLyricsOnlyWithText)
{
    LyricsLabelPanel panel;
    EXPECT_FALSE(panel.HasLyrics());
    panel.SetLyrics("Hello", 0.5f);
    EXPECT_TRUE(panel.HasLyrics());
    panel.Clear();
    EXPECT_FALSE(panel.HasLyrics());
    // Setting empty text counts as having no lyrics.
    panel.SetLyrics("", 1.0f);
    EXPECT_FALSE(panel.HasLyrics());
}

TEST(LyricsLabelPanelTest, LinesAreCentredOnTheirPointWhateverTheirLength)
{
    for (const std::string line : {"la", "A much longer line of the song, with \xC3\xA7 and \xC3\xA3"})
    {
        TestCanvas canvas(800, 400, Rgb(0, 0, 0));
        LyricsLabelPanel panel;
        panel.SetLyrics(line, 1.0f);
        panel.DrawLyrics(canvas.dc.get(), 400, 300, 28);
        const Ink ink = FindInk(canvas, 800, 400, kWhite, 60);
        ASSERT_GT(ink.pixels, 10) << line;
        // Checking the midpoint of the ink box, not its left edge, is what makes the check hold
        // for both the short and the long line.
        EXPECT_NEAR((ink.box.left + ink.box.right) / 2.0, 400, 3.0) << line;
        EXPECT_NEAR((ink.box.top + ink.box.bottom) / 2.0, 300, 6.0) << line;
    }
}

TEST(LyricsLabelPanelTest, ALineFarWiderThanAnyWindowDrawsOnlyItsStart)
{
    // A line read from a file may be megabytes long: what lies past the drawn part ("W"s, which
    // the centre of the whole line would show) must not change the picture.
    const std::size_t kept = MaxLabelBytes - 1;
    // Each case pairs an overlong line with the prefix that should be the only part drawn.
    const struct
    {
        std::string line;
        std::string drawn;
    } cases[] = {
        {std::string(MaxLabelBytes, 'i') + std::string(100000, 'W'), std::string(MaxLabelBytes, 'i')},
        // A two-byte character across the limit goes whole.
        {std::string(kept, 'i') + "\xC3\xA7" + std::string(100000, 'W'), std::string(kept, 'i')},
    };
    for (const auto& c : cases)
    {
        TestCanvas whole(800, 100, Rgb(0, 0, 0));
        TestCanvas start(800, 100, Rgb(0, 0, 0));
        LyricsLabelPanel panel;
        panel.SetLyrics(c.line, 1.0f);
        panel.DrawLyrics(whole.dc.get(), 400, 50, 28);
        // The stored text keeps the whole line; only drawing is limited.
        EXPECT_EQ(panel.GetLyrics(), c.line);
        // Redrawing from only the expected prefix must give the identical picture pixel for pixel.
        panel.SetLyrics(c.drawn, 1.0f);
        panel.DrawLyrics(start.dc.get(), 400, 50, 28);
        int differing = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 800; ++x)
                differing += whole.Pixel(x, y) != start.Pixel(x, y);
        // The size of the drawn part is printed to tell the two cases apart on failure.
        EXPECT_EQ(differing, 0) << c.drawn.size();
    }
}
