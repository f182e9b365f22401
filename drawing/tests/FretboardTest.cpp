/*
 * Tests ScreenFretboard and VideoFretboard against a test chord database and the shipped pictures.
 * Cases cover dot and label placement in the four orientations, every label kind, positions that
 * are short or reach past the fret table, redrawing only on change, simplification to the chosen
 * difficulty, and the pixels of a rendered frame. The fixture records message boxes instead of
 * showing them, and TearDown fails any test that raised one. The helpers read dot centres, label
 * centres and texts back from the image buffer.
 */
#include "chords/core/ChordExpert.h"
#include "drawing/Fretboard.h"
#include "drawing/GdiImageBuffer.h"
#include "drawing/Image.h"
#include "drawing/VisualText.h"
#include "drawing/tests/TestChords.h"
#include "drawing/tests/TestPictures.h"
#include "platform/win/MessageBox.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include <utility>

using harmokit::ChordClass;

namespace {

using Point = std::pair<int, int>;

// A label's stored point is its centre, since VisualText centres on (x, y).
std::vector<Point> LabelCentres(const Fretboard& fretboard)
{
    std::vector<Point> centres;
    for (const VisualText* text : fretboard.GetBuffer()->GetTexts())
        centres.emplace_back(text->GetX(), text->GetY());
    return centres;
}

std::vector<Point> DotCentres(const Fretboard& fretboard)
{
    std::vector<Point> centres;
    for (const Image* dot : fretboard.GetBuffer()->GetImages())
        centres.emplace_back(dot->GetX() + dot->GetWidth() / 2, dot->GetY() + dot->GetHeight() / 2);
    return centres;
}

std::vector<std::string> LabelTexts(const Fretboard& fretboard)
{
    std::vector<std::string> texts;
    for (const VisualText* text : fretboard.GetBuffer()->GetTexts())
        texts.push_back(text->GetText());
    return texts;
}

// Fretboards drawn with the shipped pictures of build/bin.
class FretboardTest : public ::testing::Test
{
protected:
    void TearDown() override { EXPECT_TRUE(boxes.Calls().empty()) << "a shipped picture is missing"; }

    // Records message boxes, so a missing picture shows up as a recorded call and not as a dialog
    // that blocks the run.
    win::MessageBoxRecorder boxes;
    std::unique_ptr<harmokit::FretboardChordDatabase> database = MakeTestDatabase();
    ChordClass cMajor{std::string("C")};
};

struct OrientationCase
{
    EFretboardPosition orientation;
    std::vector<Point> centres;  // strings 0 to 4 of C major
};

void PrintTo(const OrientationCase& c, std::ostream* out)
{
    *out << "orientation " << c.orientation;
}

class FretboardOrientationTest : public FretboardTest, public ::testing::WithParamInterface<OrientationCase>
{
};

}  // namespace

TEST_P(FretboardOrientationTest, PlacesTheDotsOfCMajor)
{
    // The orientation is set before the chord because nothing is placed until one is chosen, as a
    // later test shows.
    ScreenFretboard fretboard(database.get());
    fretboard.SetPosition(GetParam().orientation);
    fretboard.ShowChord(&cMajor);
    ASSERT_NE(fretboard.GetShownPosition(), nullptr);
    EXPECT_EQ(LabelCentres(fretboard), GetParam().centres);
    // Each label shares its centre with its string's dot.
    EXPECT_EQ(DotCentres(fretboard), GetParam().centres);
}

// Backgrounds are 922 wide: mirrored orientations put fret f at 922 - table x.
INSTANTIATE_TEST_SUITE_P(
    AllOrientations, FretboardOrientationTest,
    ::testing::Values(
        OrientationCase{FRETBOARD_POSITION_0, {{910, 141}, {868, 117}, {910, 93}, {824, 69}, {782, 45}}},
        OrientationCase{FRETBOARD_POSITION_1, {{12, 21}, {54, 45}, {12, 69}, {98, 93}, {140, 117}}},
        OrientationCase{FRETBOARD_POSITION_2, {{910, 21}, {868, 45}, {910, 69}, {824, 93}, {782, 117}}},
        OrientationCase{FRETBOARD_POSITION_3, {{12, 141}, {54, 117}, {12, 93}, {98, 69}, {140, 45}}}));

TEST_F(FretboardTest, LabelsOfEachKind)
{
    ScreenFretboard fretboard(database.get());
    fretboard.SetPosition(FRETBOARD_POSITION_0);
    const std::vector<std::pair<EFretboardLabel, std::vector<std::string>>> cases = {
        {FRETBOARD_LABEL_FINGERS, {"0", "1", "0", "2", "3"}},
        {FRETBOARD_LABEL_NOTES, {"E", "C", "G", "E", "C"}},
        // No tonic note: the reference is string 4 at fret 3 (pitch 48, a C).
        {FRETBOARD_LABEL_INTERVALS, {"3M", "T", "5", "3M", "T"}},
    };
    // Shown once; each label type below only takes effect when NotifyEvent recomposes.
    fretboard.ShowChord(&cMajor);
    for (const auto& [type, expected] : cases)
    {
        fretboard.SetLabelType(type);
        // Before the recomposition the buffer still holds five texts from the previous drawing.
        EXPECT_EQ(LabelTexts(fretboard).size(), 5u);
        // SetLabelType alone does not recompose; NotifyEvent does.
        fretboard.NotifyEvent();
        EXPECT_EQ(LabelTexts(fretboard), expected) << "label type " << type;
    }
}

TEST_F(FretboardTest, FingerValuesAndTheTonicReference)
{
    // Fingers 0-3 read "1"-"4", 6 reads "0"; a tonic note on string 1 (fret 1, pitch 60) is
    // the interval reference.
    harmokit::FretboardChordPosition* position =
        MakeFretboardPosition("C", {3, 1, 0, 2, 3, 30}, {3, 0, 6, 1, 2, 6});
    position->SetTonicNote(1, 1);
    auto local = std::make_unique<harmokit::FretboardChordDatabase>();
    local->AddChordPosition(position);
    ScreenFretboard fretboard(local.get());
    fretboard.SetPosition(FRETBOARD_POSITION_2);
    fretboard.ShowChord(&cMajor);
    ASSERT_NE(fretboard.GetShownPosition(), nullptr);
    // The sixth string, at fret 30, lies beyond the fret table, so its label is empty although its
    // finger is 6.
    EXPECT_EQ(fretboard.GetLabels(), (std::vector<std::string>{"4", "1", "0", "2", "3", ""}));
    fretboard.SetLabelType(FRETBOARD_LABEL_INTERVALS);
    // Intervals now refer to the tonic note at pitch 60, so string 0 at fret 3 reads "5" instead
    // of "T".
    EXPECT_EQ(fretboard.GetLabels(), (std::vector<std::string>{"5", "T", "5", "3M", "T", ""}));
}

TEST_F(FretboardTest, FretsBeyondTheTableAndShortPositionsDrawNothingThere)
{
    auto local = std::make_unique<harmokit::FretboardChordDatabase>();
    // The screen table has 18 frets, so fret 18 draws nothing while fret 17 is still labelled; the
    // video table has 12, so frets 18, 17 and 12 all vanish.
    local->AddChordPosition(MakeFretboardPosition("C", {18, 17, 30, 12, 11, 0}, {0, 0, 6, 1, 2, 6}));
    ScreenFretboard screen(local.get());
    screen.SetPosition(FRETBOARD_POSITION_0);
    screen.ShowChord(&cMajor);
    EXPECT_EQ(screen.GetLabels(), (std::vector<std::string>{"", "1", "", "2", "3", "0"}));

    VideoFretboard video(local.get());
    video.SetPosition(FRETBOARD_POSITION_0);
    video.ShowChord(&cMajor);
    EXPECT_EQ(video.GetLabels(), (std::vector<std::string>{"", "", "", "", "3", "0"}));
    // Only frets 11 and 0 fit the video table, giving two dots.
    EXPECT_EQ(video.GetBuffer()->GetImages().size(), 2u);
}

TEST_F(FretboardTest, PositionsWithShortListsOnlyLabelTheStringsTheyHave)
{
    auto local = std::make_unique<harmokit::FretboardChordDatabase>();
    harmokit::FretboardChordPosition* position = MakeFretboardPosition("C", {0, 1, 0, 2, 3, 30}, {6, 0, 6, 1, 2, 6});
    // The position now has four frets and only two fingers.
    position->SetFrets({0, 1, 0, 2});
    position->SetFingers({harmokit::FRET_FINGER_NONE, harmokit::FRET_FINGER_1});
    local->AddChordPosition(position);
    ScreenFretboard fretboard(local.get());
    fretboard.SetPosition(FRETBOARD_POSITION_0);
    fretboard.ShowChord(&cMajor);
    ASSERT_NE(fretboard.GetShownPosition(), nullptr);
    // Strings with a fret but no finger read "0"; strings past the fret list get no label.
    EXPECT_EQ(fretboard.GetLabels(), (std::vector<std::string>{"0", "1", "0", "0", "", ""}));
    fretboard.SetLabelType(FRETBOARD_LABEL_INTERVALS);  // reference: string 3, the lowest it has
    EXPECT_EQ(fretboard.GetLabels(), (std::vector<std::string>{"T", "#5", "3m", "T", "", ""}));
}

TEST_F(FretboardTest, NothingIsReadBeforeAnOrientationIsChosen)
{
    ScreenFretboard fretboard(database.get());
    fretboard.ShowChord(&cMajor);  // no orientation yet: no fret x
    EXPECT_NE(fretboard.GetShownPosition(), nullptr);
    EXPECT_TRUE(fretboard.GetBuffer()->GetImages().empty());
    // Orientations 7 and -1 are out of range and ignored, so no fret x is loaded.
    fretboard.SetPosition(static_cast<EFretboardPosition>(7));  // ignored
    EXPECT_TRUE(fretboard.GetFretX().empty());
    fretboard.SetPosition(static_cast<EFretboardPosition>(-1));
    EXPECT_TRUE(fretboard.GetFretX().empty());
}

TEST_F(FretboardTest, ShowChordRedrawsOnlyOnChange)
{
    ScreenFretboard fretboard(database.get());
    fretboard.SetPosition(FRETBOARD_POSITION_0);
    fretboard.ShowChord(nullptr);  // nothing shown: nothing to do
    EXPECT_EQ(fretboard.GetShownPosition(), nullptr);

    fretboard.ShowChord(&cMajor);
    const harmokit::ChordPosition* shown = fretboard.GetShownPosition();
    ASSERT_NE(shown, nullptr);
    fretboard.SetLabelType(FRETBOARD_LABEL_NOTES);
    fretboard.ShowChord(&cMajor);  // same position: kept, not recomposed
    EXPECT_EQ(fretboard.GetShownPosition(), shown);
    // The first label still shows a finger: the label type changed, but the picture was not
    // recomposed.
    EXPECT_EQ(LabelTexts(fretboard)[0], "0");

    ChordClass g{std::string("G")};
    fretboard.ShowChord(&g);
    // A new chord recomposes, now with note names.
    EXPECT_EQ(LabelTexts(fretboard)[0], "G");

    fretboard.ShowChord(nullptr);  // back to the bare neck
    EXPECT_EQ(fretboard.GetShownPosition(), nullptr);
    // The bare neck keeps its background but has no dots.
    EXPECT_TRUE(fretboard.GetBuffer()->GetImages().empty());
    EXPECT_NE(fretboard.GetBuffer()->GetBackgroundImage(), nullptr);
}

TEST_F(FretboardTest, UnknownChordsNoChordAndNoDatabaseShowTheBareNeck)
{
    ScreenFretboard fretboard(database.get());
    fretboard.SetPosition(FRETBOARD_POSITION_0);
    // A chord the test database lacks, then chord id 0, then a fretboard built without a database:
    // all three show nothing.
    ChordClass unknown{std::string("D#m7")};
    fretboard.ShowChord(&unknown);
    EXPECT_EQ(fretboard.GetShownPosition(), nullptr);
    ChordClass noChord(0u);
    fretboard.ShowChord(&noChord);
    EXPECT_EQ(fretboard.GetShownPosition(), nullptr);

    ScreenFretboard without;
    without.SetPosition(FRETBOARD_POSITION_0);
    without.ShowChord(&cMajor);
    EXPECT_EQ(without.GetShownPosition(), nullptr);
}

TEST_F(FretboardTest, ChordsAreSimplifiedToTheChosenDifficulty)
{
    // The first of these that the engine simplifies at the easy level.
    unsigned written = 0;
    unsigned easy = 0;
    // The loop stops at the first chord whose easy id differs from its written id; otherwise the
    // last chord's pair is left for the assertion to check.
    for (const char* name : {"C9", "Cmaj7", "C7M", "C6", "Cadd9", "C7(9)", "Cm7(b5)", "C13"})
    {
        written = ChordClass(std::string(name)).GetChordId();
        easy = written;
        harmokit::ChordExpert::Instance().SimplifyChord(easy, harmokit::CHORD_SET_EASY);
        if (written != 0 && easy != 0 && easy != written)
            break;
    }
    ASSERT_NE(easy, written) << "no chord of the list is simplified";
    auto local = std::make_unique<harmokit::FretboardChordDatabase>();
    // The database holds only the simplified chord, so the chord as written finds nothing.
    local->AddChordPosition(MakeFretboardPosition(ChordClass(easy).GetName(), {0, 1, 0, 2, 3, 30}, {6, 0, 6, 1, 2, 6}));

    ScreenFretboard fretboard(local.get());
    fretboard.SetPosition(FRETBOARD_POSITION_0);
    ChordClass chord(written);
    fretboard.ShowChord(&chord);
    EXPECT_EQ(fretboard.GetShownPosition(), nullptr);  // as written: not in the database
    // Once the easy set is chosen, ShowChord simplifies the chord before looking it up.
    fretboard.SetChordsDifficulty(harmokit::CHORD_SET_EASY);
    fretboard.ShowChord(&chord);
    EXPECT_NE(fretboard.GetShownPosition(), nullptr);
}

TEST_F(FretboardTest, ARenderedFrameShowsTheDotsOnThePlayedStringsOnly)
{
    ScreenFretboard fretboard(database.get());
    fretboard.SetPosition(FRETBOARD_POSITION_0);
    // A black 922 x 167 canvas matching the screen background, so frame pixels map to design
    // pixels one to one.
    TestCanvas frame(922, 167, gdi::Rgb(0, 0, 0));
    fretboard.SetDrawingParameters(gdi::RECT{0, 0, 922, 167}, frame.dc.get());
    EXPECT_EQ(fretboard.GetCurrentWidth(), 922);
    EXPECT_EQ(fretboard.GetCurrentHeight(), 167);
    fretboard.ShowChord(&cMajor);
    fretboard.DrawInstrument(frame.dc.get());

    // Frames with and without the chord are compared pixel by pixel.
    const std::vector<unsigned char> withChord = gdi::ReadPixelsRgb(frame.bitmap.get());
    fretboard.ShowChord(nullptr);
    fretboard.DrawInstrument(frame.dc.get());
    const std::vector<unsigned char> bare = gdi::ReadPixelsRgb(frame.bitmap.get());
    auto changed = [&](int x, int y) {
        // Three bytes per pixel in rows of 922: pixel (860, 117) starts at (117 * 922 + 860) * 3 =
        // 326202.
        const size_t at = (static_cast<size_t>(y) * 922 + x) * 3;
        return withChord[at] != bare[at] || withChord[at + 1] != bare[at + 1] || withChord[at + 2] != bare[at + 2];
    };
    // Dots on strings 1 (fret 1) and 3 (fret 2); nothing on string 5, which is not played, nor
    // on string 1 at another fret.
    EXPECT_TRUE(changed(868 - 8, 117));
    EXPECT_TRUE(changed(824 - 8, 69));
    for (int x = 846; x < 890; ++x)
        EXPECT_FALSE(changed(x, 21)) << x;
    EXPECT_FALSE(changed(824 - 8, 117));
    EXPECT_FALSE(changed(760, 81));

    fretboard.ShowChord(&cMajor);
    fretboard.DrawInstrument(frame.dc.get());
    // Accepts the dot's colour range: strong red, moderate green, little blue.
    auto isDot = [](gdi::COLORREF c) { return gdi::RedOf(c) > 180 && gdi::GreenOf(c) > 90 && gdi::BlueOf(c) < 110; };
    EXPECT_TRUE(isDot(frame.Pixel(868 - 8, 117)));
    // No key red is left around a dot.
    for (int x = 868 - 11; x < 868 + 11; ++x)
        EXPECT_NE(frame.Pixel(x, 117 - 10), gdi::Rgb(255, 0, 0));
    // The label "1" sits dark on the dot's centre.
    bool ink = false;
    for (int x = 864; x <= 872; ++x)
        ink = ink || gdi::GreenOf(frame.Pixel(x, 117)) < 60;
    EXPECT_TRUE(ink);
}

TEST_F(FretboardTest, MirroredOrientationsUseTheWidthOfTheirBackground)
{
    // Backgrounds 1000 wide: mirrored frets are 1000 minus the table's x.
    TestPictureFolder pictures;
    for (const char* file : {"data011.dat", "data012.dat", "data013.dat", "data014.dat"})
        pictures.WritePicture(file, 1000, 167, gdi::Rgb(90, 60, 30));
    // A 22 x 22 dot: an orange square inside a pure red margin.
    pictures.WritePicture("data006.dat", 22, 22, gdi::Rgb(255, 0, 0), gdi::RECT{4, 4, 18, 18}, gdi::Rgb(250, 180, 40));
    ScreenFretboard fretboard(database.get());
    const std::vector<std::pair<EFretboardPosition, Point>> cases = {
        {FRETBOARD_POSITION_0, {910, 141}},
        {FRETBOARD_POSITION_1, {90, 21}},
        {FRETBOARD_POSITION_2, {910, 21}},
        {FRETBOARD_POSITION_3, {90, 141}},
    };
    // Mirrored orientations use 1000 - 910 = 90 here instead of 12.
    for (const auto& [orientation, fretZeroStringZero] : cases)
    {
        fretboard.SetPosition(orientation);
        // The screen table has 18 frets whatever the background.
        ASSERT_EQ(fretboard.GetFretX().size(), 18u);
        EXPECT_EQ(Point(fretboard.GetFretX()[0], fretboard.GetStringY()[0]), fretZeroStringZero)
            << "orientation " << orientation;
    }
}

namespace {

// Counts how often the coordinates are set and the picture is recomposed.
class CountingFretboard : public ScreenFretboard
{
public:
    using ScreenFretboard::ScreenFretboard;
    int coordinateRuns = 0;
    int recompositions = 0;

protected:
    // Counts coordinate loads, so the test can check that SetPosition skips an orientation already
    // in effect.
    void SetXCoords() override
    {
        ++coordinateRuns;
        ScreenFretboard::SetXCoords();
    }
    void UpdateInternalBuffer() override
    {
        ++recompositions;
        ScreenFretboard::UpdateInternalBuffer();
    }
};

}  // namespace

TEST_F(FretboardTest, TheSameOrientationOrTheSameChordAgainCostsNothing)
{
    CountingFretboard fretboard(database.get());
    fretboard.SetPosition(FRETBOARD_POSITION_0);  // orientation 0 already, but no background yet
    EXPECT_EQ(fretboard.coordinateRuns, 1);
    fretboard.SetPosition(FRETBOARD_POSITION_0);
    EXPECT_EQ(fretboard.coordinateRuns, 1);
    fretboard.SetPosition(FRETBOARD_POSITION_2);
    EXPECT_EQ(fretboard.coordinateRuns, 2);
    EXPECT_EQ(fretboard.recompositions, 0);  // the owner redraws

    ChordClass g{std::string("G")};
    // Each step gives the expected running count of recompositions: a repeated chord, a label type
    // change, a repeated null and a Clear with nothing shown cost nothing, while NotifyEvent, a
    // new chord and the first null each cost one.
    const std::vector<std::pair<std::function<void()>, int>> steps = {
        {[&] { fretboard.ShowChord(&cMajor); }, 1},
        {[&] { fretboard.ShowChord(&cMajor); }, 1},
        {[&] { fretboard.SetLabelType(FRETBOARD_LABEL_NOTES); }, 1},
        {[&] { fretboard.NotifyEvent(); }, 2},
        {[&] { fretboard.ShowChord(&g); }, 3},
        {[&] { fretboard.ShowChord(nullptr); }, 4},
        {[&] { fretboard.ShowChord(nullptr); }, 4},
        {[&] { fretboard.Clear(); }, 4},
    };
    for (size_t i = 0; i < steps.size(); ++i)
    {
        steps[i].first();
        EXPECT_EQ(fretboard.recompositions, steps[i].second) << "step " << i;
    }
}

TEST_F(FretboardTest, VideoFretboardUsesItsOwnTables)
{
    VideoFretboard fretboard(database.get());
    fretboard.SetPosition(FRETBOARD_POSITION_1);
    fretboard.ShowChord(&cMajor);
    // 320 wide: fret 1 mirrored to 320 - 286 = 34, string 1 on top at y 83.
    ASSERT_GE(LabelCentres(fretboard).size(), 2u);
    EXPECT_EQ(LabelCentres(fretboard)[1], Point(34, 83));
    // The video table has 12 frets.
    EXPECT_EQ(fretboard.GetFretX().size(), 12u);
}
