// The view: where instrument, panels and labels go for a few window sizes, what clicks on the
// panels do, and that the settings they change persist. Each test runs in its own process with
// its own registry folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "drawing/Fretboard.h"
#include "drawing/GdiImage.h"
#include "drawing/Keyboard.h"
#include "drawing/LyricsLabelPanel.h"
#include "platform/gdi/Gdi.h"
#include "platform/win/MessageBox.h"
#include "platform/win/Process.h"
#include "platform/win/Registry.h"
#include "plugin/ControlPanel.h"
#include "plugin/FretboardControlPanels.h"
#include "plugin/KeyboardControlPanels.h"
#include "plugin/PanelGeometry.h"
#include "plugin/PluginController.h"
#include "plugin/PluginSettings.h"
#include "plugin/VisualizationView.h"
#include "plugin/tests/IntegrationSupport.h"

using namespace testing_support;

// How gtest prints a rectangle in a failure message.
void PrintTo(const ViewRect& r, std::ostream* out)
{
    *out << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

namespace {

// Fixture for one view test: SetUp starts the controller on the scratch folder and fetches the
// shared view, DrawFrame lays the view out by drawing into a bitmap of the chosen size, and
// ClickButton clicks through the view at a button's hit box. Hit boxes are checked to have a
// width, so a test draws a frame before its first click and again after anything that replaces the
// panels.
class ViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal assertion in SetUp stops gtest from running the test body, so no test goes on
        // with a null controller.
        controller = StartController(folder);
        ASSERT_NE(controller, nullptr);
        // The view comes from a static accessor, not from the fixture, so TearDown frees only the
        // drawing target and bitmap, never the view.
        view = VisualizationView::Instance();
    }

    void TearDown() override
    {
        // The DC is deleted before the bitmap that is still selected into it, so the bitmap is
        // freed only once no DC holds it.
        gdi::DeleteDC(target);
        gdi::DeleteObject(bitmap);
    }

    // One frame into a window of this size, which lays everything out.
    void DrawFrame(int width, int height, unsigned now = 0)
    {
        // One memory DC serves every frame of a test; only the bitmap changes with the size.
        if (target == nullptr) {
            target = gdi::CreateCompatibleDC(nullptr);
        }
        // The new bitmap is selected before the old one is deleted, so the DC never holds a freed
        // bitmap.
        gdi::HBITMAP fresh = gdi::CreateBitmap(width, height);
        gdi::SelectObject(target, fresh);
        gdi::DeleteObject(bitmap);
        bitmap = fresh;
        // SetArea takes left, top, right, bottom; the view fits its design-shaped area inside this
        // window, as the layout table shows.
        view->SetArea(0, 0, width, height);
        view->Draw(target, now);
    }

    // The centre of a button's hit box on one of the panels.
    void ClickButton(ControlPanel* panel, size_t index)
    {
        // The index is checked against the panel's selector list before it is used, so an
        // out-of-range button fails the test instead of reading past the end.
        ASSERT_NE(panel, nullptr);
        ASSERT_LT(index, panel->GetSelectors().size());
        const ViewRect box = panel->GetSelectors()[index]->GetHitBox();
        // The left column of a hit box does not count as a hit (see
        // ClickOnTheLeftEdgeOfAButtonDoesNothing), so a box needs at least two columns to be
        // clickable.
        ASSERT_LT(box.left + 1, box.right) << "button " << index << " has no hit box";
        // Integer centre, e.g. box (100, 10, 141, 30) is clicked at (120, 20).
        view->OnClick((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    }

    // Reads a stored DWORD from the plug-in's key; 99 when the value is missing, which matches
    // none of the expected values in the tables.
    static uint32_t Stored(const char* name)
    {
        return win::Registry::GetDword(win::RegistryRoot::CurrentUser, PluginSettings::kRegistryKey, name)
            .value_or(99);
    }

    // Declared first, so the folder is built before and destroyed after the recorder and the
    // drawing members.
    ScratchFolder folder;
    // Records every message box of the test; the recorded calls are read by the song and button
    // tests.
    win::MessageBoxRecorder boxes;
    PluginController* controller = nullptr;
    VisualizationView* view = nullptr;
    gdi::HDC target = nullptr;
    gdi::HBITMAP bitmap = nullptr;
};

// The window passed to SetArea and the five areas expected afterwards, each as left, top, right,
// bottom.
struct LayoutCase
{
    const char* name;
    ViewRect window;
    ViewRect area;
    ViewRect upper;
    ViewRect lower;
    ViewRect instrument;
};

void PrintTo(const LayoutCase& c, std::ostream* out)
{
    *out << c.name;
}

// Worked example, Wider1000x600: height binds, the width is 600 * 922 / 567 = 975.7 -> 976 and is
// centred from (1000 - 976) / 2 = 12 to 988; the upper band is 203 * 600 / 567 = 214.8 -> 215
// high. The Offset case shows that the area does not carry the window's own origin.
const LayoutCase kLayoutCases[] = {
    {"DesignSize", {0, 0, 922, 567}, {0, 0, 922, 567}, {0, 0, 922, 203}, {0, 364, 922, 567}, {0, 200, 922, 367}},
    {"TwiceAsWide", {0, 0, 1844, 567}, {461, 0, 1383, 567}, {461, 0, 1383, 203}, {461, 364, 1383, 567},
     {461, 200, 1383, 367}},
    {"TwiceAsHigh", {0, 0, 922, 1134}, {0, 283, 922, 850}, {0, 283, 922, 486}, {0, 647, 922, 850},
     {0, 483, 922, 650}},
    {"Offset", {100, 50, 1022, 617}, {0, 0, 922, 567}, {0, 0, 922, 203}, {0, 364, 922, 567}, {0, 200, 922, 367}},
    {"HalfSize", {0, 0, 461, 283}, {0, 0, 460, 283}, {0, 0, 460, 101}, {0, 182, 460, 283}, {0, 100, 460, 183}},
    // Sizes where the rounding of the fitted size and of the bands matters.
    {"Wider1000x600", {0, 0, 1000, 600}, {12, 0, 988, 600}, {12, 0, 988, 215}, {12, 385, 988, 600},
     {12, 212, 988, 389}},
    {"Screen1280x720", {0, 0, 1280, 720}, {54, 0, 1225, 720}, {54, 0, 1225, 258}, {54, 462, 1225, 720},
     {54, 254, 1225, 466}},
    {"Higher640x480", {0, 0, 640, 480}, {0, 43, 640, 437}, {0, 43, 640, 184}, {0, 296, 640, 437},
     {0, 182, 640, 298}},
    {"Narrow333x777", {0, 0, 333, 777}, {0, 286, 333, 491}, {0, 286, 333, 359}, {0, 418, 333, 491},
     {0, 359, 333, 419}},
};

class LayoutTable : public ViewTest, public ::testing::WithParamInterface<LayoutCase>
{
};

}  // namespace

// SetArea alone computes the layout; no frame is drawn here, and without lyrics the lyrics area
// stays empty.
TEST_P(LayoutTable, PlacesPanelsAndInstrumentInTheFittedArea)
{
    const LayoutCase& c = GetParam();
    view->SetArea(c.window.left, c.window.top, c.window.right, c.window.bottom);
    EXPECT_EQ(view->GetArea(), c.area);
    EXPECT_EQ(view->UpperPanelArea(), c.upper);
    EXPECT_EQ(view->LowerPanelArea(), c.lower);
    EXPECT_EQ(view->InstrumentArea(), c.instrument);
    EXPECT_EQ(view->LyricsArea(), ViewRect{});
}

// Each instance is named after its case, so case names must be unique and made only of letters,
// digits and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(View, LayoutTable, ::testing::ValuesIn(kLayoutCases),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

TEST_F(ViewTest, LyricsStripMovesThePanelsUpFromTheNextFrameOnAndBackWhenTheLyricsEnd)
{
    // A first frame without lyrics, so the strip's appearance on the next frame can be observed.
    DrawFrame(922, 567);
    view->GetLyricsLabelPanel()->SetLyrics("la la la", 1.0f);
    DrawFrame(922, 567);  // the frame that finds the first line
    EXPECT_TRUE(view->IsLyricsStripShown());
    // With the 34-row strip the bands are scaled into the 533 rows above it: the upper band is 203
    // * 533 / 567 = 190.8 -> 191.
    EXPECT_EQ(view->UpperPanelArea(), (ViewRect{0, 0, 922, 191}));
    EXPECT_EQ(view->LowerPanelArea(), (ViewRect{0, 342, 922, 533}));
    EXPECT_EQ(view->InstrumentArea(), (ViewRect{0, 183, 922, 350}));
    EXPECT_EQ(view->LyricsArea(), (ViewRect{0, 533, 922, 567}));

    // An empty text ends the lyrics; the next frame restores the lower band to its place without a
    // strip.
    view->GetLyricsLabelPanel()->SetLyrics("", 1.0f);
    DrawFrame(922, 567);
    EXPECT_FALSE(view->IsLyricsStripShown());
    EXPECT_EQ(view->LowerPanelArea(), (ViewRect{0, 364, 922, 567}));
}

TEST_F(ViewTest, LyricsStripAtAnOddSizeCutsTheStripAndRoundsItsTop)
{
    // h = 600: the strip taken from the panels is cut(36 - a little) = 35, while the strip's
    // own top is rounded, 564: the lower panel and the strip share one row.
    DrawFrame(1000, 600);
    view->GetLyricsLabelPanel()->SetLyrics("la la la", 1.0f);
    DrawFrame(1000, 600);
    ASSERT_TRUE(view->IsLyricsStripShown());
    // 600 - 35 = 565 rows stay for the bands: the upper band is 215 * 565 / 600 = 202.5 -> 202.
    EXPECT_EQ(view->UpperPanelArea(), (ViewRect{12, 0, 988, 202}));
    EXPECT_EQ(view->LowerPanelArea(), (ViewRect{12, 363, 988, 565}));
    EXPECT_EQ(view->InstrumentArea(), (ViewRect{12, 194, 988, 371}));
    EXPECT_EQ(view->LyricsArea(), (ViewRect{12, 564, 988, 600}));
}

TEST_F(ViewTest, FramePaintsBlackBordersBesideTheFittedArea)
{
    DrawFrame(1844, 567);
    // At 1844 x 567 the fitted area spans 461 to 1383, so columns 10 and 1834 lie in the borders.
    EXPECT_EQ(gdi::GetPixel(target, 10, 300), gdi::Rgb(0, 0, 0));
    EXPECT_EQ(gdi::GetPixel(target, 1834, 300), gdi::Rgb(0, 0, 0));
    // The panels' backgrounds are not black everywhere: something of them is shown.
    bool painted = false;
    // Every seventh column along row 100, inside the upper band, stopping at the first pixel that
    // is not black.
    for (int x = 461; x < 1383 && !painted; x += 7)
        painted = gdi::GetPixel(target, x, 100) != gdi::Rgb(0, 0, 0);
    EXPECT_TRUE(painted);
}

namespace {

// One click: which panel (upper or lower) of which instrument, the button's index among that
// panel's selectors, and the registry value it must write.
struct ClickCase
{
    const char* name;
    bool upper;
    int instrument;  // 0 fretboard panels, 1 keyboard panels
    size_t button;
    const char* setting;
    uint32_t stored;
};

void PrintTo(const ClickCase& c, std::ostream* out)
{
    *out << c.name;
}

// The fretboard's position buttons 1 to 4 store positions 1, 3, 0, 2, not in button order. On both
// instruments button 0 of the upper panel is the on/off switch, while the instrument switch is
// button 11 on the fretboard and button 4 on the keyboard.
const ClickCase kClickCases[] = {
    {"FretPosition1", true, 0, 1, "FretPos", 1},   {"FretPosition3", true, 0, 2, "FretPos", 3},
    {"FretPosition0", true, 0, 3, "FretPos", 0},   {"FretPosition2", true, 0, 4, "FretPos", 2},
    {"ChordLevel0", true, 0, 7, "ChordLevel", 0},  {"ChordLevel1", true, 0, 8, "ChordLevel", 1},
    {"FingerLabels", false, 0, 0, "FretLabelType", 0}, {"NoteLabels", false, 0, 1, "FretLabelType", 1},
    {"IntervalLabels", false, 0, 2, "FretLabelType", 2}, {"SwitchOff", true, 0, 0, "PluginEnabled", 0},
    {"ToKeyboard", true, 0, 11, "SelectedInstrument", 1},
    {"KeyboardNoteLabels", false, 1, 1, "KeybLabelType", 1},
    {"KeyboardIntervalLabels", false, 1, 2, "KeybLabelType", 2},
    {"KeyboardSwitchOff", true, 1, 0, "PluginEnabled", 0},
    {"ToFretboard", true, 1, 4, "SelectedInstrument", 0},
};

class ClickTable : public ViewTest, public ::testing::WithParamInterface<ClickCase>
{
};

}  // namespace

TEST_P(ClickTable, ButtonStoresItsSettingWhichPersists)
{
    const ClickCase& c = GetParam();
    controller->GetSettings().SetSelectedInstrument(c.instrument);
    // Rebuilding after the settings change makes the view show the panels of the chosen
    // instrument; a frame then gives their buttons hit boxes.
    view->RebuildInstrument();
    DrawFrame(922, 567);
    ClickButton(c.upper ? view->GetUpperPanel() : view->GetLowerPanel(), c.button);
    EXPECT_EQ(Stored(c.setting), c.stored);

    // A fresh settings object loaded from the registry must match the controller's settings on all
    // six values, so the click reached the stored settings and not only the ones in memory.
    PluginSettings reloaded;
    ASSERT_TRUE(reloaded.Load());
    EXPECT_EQ(reloaded.GetFretPos(), controller->GetSettings().GetFretPos());
    EXPECT_EQ(reloaded.GetChordLevel(), controller->GetSettings().GetChordLevel());
    EXPECT_EQ(reloaded.GetFretLabelType(), controller->GetSettings().GetFretLabelType());
    EXPECT_EQ(reloaded.GetKeybLabelType(), controller->GetSettings().GetKeybLabelType());
    EXPECT_EQ(reloaded.GetSelectedInstrument(), controller->GetSettings().GetSelectedInstrument());
    EXPECT_EQ(reloaded.IsPluginEnabled(), controller->GetSettings().IsPluginEnabled());
}

INSTANTIATE_TEST_SUITE_P(View, ClickTable, ::testing::ValuesIn(kClickCases),
                         [](const ::testing::TestParamInfo<ClickCase>& info) { return info.param.name; });

TEST_F(ViewTest, ChosenFretPositionIsSelectedAndReachesTheFretboard)
{
    DrawFrame(922, 567);
    // Button 2 is position 3 (see the click table); only the chosen position button is shown as
    // selected.
    ClickButton(view->GetUpperPanel(), 2);
    const auto& buttons = view->GetUpperPanel()->GetSelectors();
    EXPECT_TRUE(buttons[2]->IsSelected());
    EXPECT_FALSE(buttons[1]->IsSelected());
    auto* fretboard = dynamic_cast<Fretboard*>(view->GetInstrument());
    ASSERT_NE(fretboard, nullptr);
    EXPECT_EQ(fretboard->GetPosition(), FRETBOARD_POSITION_3);
    // The level buttons start at index 7, so 7 + 2 is level 2.
    EXPECT_TRUE(buttons[7 + 2]->IsSelected());  // the default level stays shown
}

TEST_F(ViewTest, ClickOnTheLeftEdgeOfAButtonDoesNothing)
{
    DrawFrame(922, 567);
    const ViewRect box = view->GetUpperPanel()->GetSelectors()[2]->GetHitBox();
    // A click on the box's left column leaves the position at 1; one column further right chooses
    // 3.
    view->OnClick(box.left, (box.top + box.bottom) / 2);
    EXPECT_EQ(controller->GetSettings().GetFretPos(), 1);
    view->OnClick(box.left + 1, (box.top + box.bottom) / 2);
    EXPECT_EQ(controller->GetSettings().GetFretPos(), 3);
}

TEST_F(ViewTest, InstrumentSwitchesReplaceInstrumentAndBothPanels)
{
    DrawFrame(922, 567);
    ClickButton(view->GetUpperPanel(), 11);
    EXPECT_NE(dynamic_cast<ScreenKeyboard*>(view->GetInstrument()), nullptr);
    EXPECT_NE(dynamic_cast<KeyboardSuperiorControlPanel*>(view->GetUpperPanel()), nullptr);
    EXPECT_NE(dynamic_cast<KeyboardInferiorControlPanel*>(view->GetLowerPanel()), nullptr);

    // The keyboard panels are new, so a frame lays them out before they are clicked.
    DrawFrame(922, 567);
    ClickButton(view->GetLowerPanel(), 2);
    EXPECT_EQ(Stored("KeybLabelType"), 2u);
    EXPECT_EQ(dynamic_cast<Keyboard*>(view->GetInstrument())->GetLabelType(), KEYBOARD_LABEL_INTERVALS);

    // The keyboard panels still have hit boxes from the last frame, so no redraw is needed before
    // switching back.
    ClickButton(view->GetUpperPanel(), 4);
    EXPECT_NE(dynamic_cast<ScreenFretboard*>(view->GetInstrument()), nullptr);
    EXPECT_NE(dynamic_cast<FretboardSuperiorControlPanel*>(view->GetUpperPanel()), nullptr);
    EXPECT_EQ(Stored("SelectedInstrument"), 0u);
}

TEST_F(ViewTest, EditorVideoAndPrintButtonsReachTheControllerOnBothInstruments)
{
    struct Case {
        const char* instrument;
        int selectedInstrument;
        int editor, video, print; // button indexes of the upper panel
    };
    // Button indexes differ per instrument: editor, video and print are 6, 10, 5 on the fretboard
    // and 2, 3, 1 on the keyboard.
    const Case cases[] = {
        {"fretboard", 0, 6, 10, 5},
        {"keyboard", 1, 2, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instrument);
        controller->GetSettings().SetSelectedInstrument(c.selectedInstrument);
        view->RebuildInstrument();
        DrawFrame(922, 567);
        // Made inside the loop, so each instrument's process starts are counted on their own.
        win::ProcessStartRecorder starts;
        ClickButton(view->GetUpperPanel(), c.editor);
        ClickButton(view->GetUpperPanel(), c.video);
        ClickButton(view->GetUpperPanel(), c.print); // no song yet, nothing to print
        // Only the editor and video buttons start a process; print only shows a box, so exactly
        // two starts are recorded.
        ASSERT_EQ(starts.Calls().size(), 2u);
        EXPECT_TRUE(starts.Calls()[0].args.empty());
        EXPECT_EQ(starts.Calls()[1].args, std::vector<std::string>({"/videoexport"}));
        // The box recorder spans both cases, so the last recorded box is the one from this case's
        // print click.
        EXPECT_EQ(boxes.Calls().back().text, "There is no chord document for the current song.");
    }
}

TEST_F(ViewTest, SwitchingOffAndOnAgainOffersTheLastSongAgain)
{
    const std::string song = folder.File("song.wav");
    ASSERT_TRUE(WriteSong(song, {demo::MajorChord(60, 2.0)}));
    ASSERT_EQ(controller->OpenSong(song), 1);
    // Opening the song accounts for the first of the two boxes.
    DrawFrame(922, 567);
    ClickButton(view->GetUpperPanel(), 0);
    EXPECT_EQ(controller->GetSettings().IsPluginEnabled(), 0);
    // Redrawn before the second click, so the hit box comes from the panel as it stands after
    // switching off.
    DrawFrame(922, 567);
    ClickButton(view->GetUpperPanel(), 0);
    EXPECT_EQ(controller->GetSettings().IsPluginEnabled(), 1);
    EXPECT_EQ(boxes.Calls().size(), 2u);  // asked about the song a second time
}

TEST_F(ViewTest, OnOffStateShowsThroughTheBackground)
{
    // The switch's face at the centre of its place on the upper panel (design size: 1:1).
    const auto& place = panel_geometry::kFretboardUpper[panel_geometry::kOnOff];
    // At the design size, panel geometry equals window pixels, so these offsets point into the
    // switch's face.
    const int x = place.x + 45;
    const int y = place.y + 8;
    // The upper panel's background varies with the fret position (see the background table), so
    // the colour check runs for each of the four positions.
    for (int position : {0, 1, 2, 3}) {
        SCOPED_TRACE(position);
        controller->GetSettings().SetFretPos(position);
        controller->GetSettings().SetPluginEnabled(1);
        view->RebuildInstrument();
        DrawFrame(922, 567);
        const gdi::COLORREF on = gdi::GetPixel(target, x, y);
        // On shows green above red by more than 40; off, below, shows the opposite.
        EXPECT_GT(gdi::GreenOf(on), gdi::RedOf(on) + 40);

        controller->GetSettings().SetPluginEnabled(0);
        view->RebuildInstrument();
        DrawFrame(922, 567);
        const gdi::COLORREF off = gdi::GetPixel(target, x, y);
        EXPECT_GT(gdi::RedOf(off), gdi::GreenOf(off) + 40);
    }
}

namespace {

enum class PanelKind
{
    FretboardUpper,
    FretboardLower,
    KeyboardUpper,
    KeyboardLower
};

struct BackgroundCase
{
    const char* name;
    PanelKind panel;
    int fretPosition;
    int enabled;
    const char* file;  // null: no background
};

void PrintTo(const BackgroundCase& c, std::ostream* out)
{
    *out << c.name;
}

// The shown cases: the fretboard's upper panel picks its picture by position pair {1, 3} or {0, 2}
// and by the switch, and has none for position 4; its lower panel picks only by position pair; the
// keyboard's upper panel picks by the switch and its lower panel has one picture.
const BackgroundCase kBackgroundCases[] = {
    {"FretboardUpperPosition1On", PanelKind::FretboardUpper, 1, 1, "data008.dat"},
    {"FretboardUpperPosition3On", PanelKind::FretboardUpper, 3, 1, "data008.dat"},
    {"FretboardUpperPosition0On", PanelKind::FretboardUpper, 0, 1, "data007.dat"},
    {"FretboardUpperPosition2On", PanelKind::FretboardUpper, 2, 1, "data007.dat"},
    {"FretboardUpperPosition1Off", PanelKind::FretboardUpper, 1, 0, "data040.dat"},
    {"FretboardUpperPosition3Off", PanelKind::FretboardUpper, 3, 0, "data040.dat"},
    {"FretboardUpperPosition0Off", PanelKind::FretboardUpper, 0, 0, "data039.dat"},
    {"FretboardUpperPosition2Off", PanelKind::FretboardUpper, 2, 0, "data039.dat"},
    {"FretboardUpperPositionOutOfRange", PanelKind::FretboardUpper, 4, 1, nullptr},
    {"FretboardLowerPosition1On", PanelKind::FretboardLower, 1, 1, "data010.dat"},
    {"FretboardLowerPosition0On", PanelKind::FretboardLower, 0, 1, "data009.dat"},
    {"FretboardLowerPosition3Off", PanelKind::FretboardLower, 3, 0, "data010.dat"},
    {"FretboardLowerPosition2Off", PanelKind::FretboardLower, 2, 0, "data009.dat"},
    {"KeyboardUpperOn", PanelKind::KeyboardUpper, 0, 1, "data017.dat"},
    {"KeyboardUpperOff", PanelKind::KeyboardUpper, 0, 0, "data041.dat"},
    {"KeyboardLowerOn", PanelKind::KeyboardLower, 0, 1, "data018.dat"},
    {"KeyboardLowerOff", PanelKind::KeyboardLower, 0, 0, "data018.dat"},
};

// Builds the panel directly, outside the view, so a background can be checked without a layout or
// a frame.
std::unique_ptr<ControlPanel> MakePanel(PanelKind kind)
{
    switch (kind) {
    case PanelKind::FretboardUpper:
        return std::make_unique<FretboardSuperiorControlPanel>();
    case PanelKind::FretboardLower:
        return std::make_unique<FretboardInferiorControlPanel>();
    case PanelKind::KeyboardUpper:
        return std::make_unique<KeyboardSuperiorControlPanel>();
    case PanelKind::KeyboardLower:
        return std::make_unique<KeyboardInferiorControlPanel>();
    }
    // Reached only by a value outside the four kinds.
    return nullptr;
}

// True when the picture holds the same pixels as the picture file (every other pixel compared).
bool ShowsPictureOf(Image* picture, const char* file)
{
    // A width of zero means the expected file did not load; that, a picture that is not a
    // GdiImage, or a different size all count as no match.
    auto* shown = dynamic_cast<GdiImage*>(picture);
    GdiImage expected(file);
    if (shown == nullptr || expected.GetWidth() == 0 || shown->GetWidth() != expected.GetWidth() ||
        shown->GetHeight() != expected.GetHeight())
        return false;
    // Each bitmap is selected into its own DC so that GetPixel can read it; the guards restore the
    // selection and free both DCs on every return.
    gdi::UniqueDC shownDc(gdi::CreateCompatibleDC(nullptr));
    gdi::UniqueDC expectedDc(gdi::CreateCompatibleDC(nullptr));
    gdi::ScopedSelect<gdi::HBITMAP> selectShown(shownDc.get(), shown->GetBitmapHandle());
    gdi::ScopedSelect<gdi::HBITMAP> selectExpected(expectedDc.get(), expected.GetBitmapHandle());
    // Every second row and column, so a quarter of the pixels are compared.
    for (int y = 0; y < expected.GetHeight(); y += 2) {
        for (int x = 0; x < expected.GetWidth(); x += 2) {
            if (gdi::GetPixel(shownDc.get(), x, y) != gdi::GetPixel(expectedDc.get(), x, y))
                return false;
        }
    }
    return true;
}

class BackgroundTable : public ViewTest, public ::testing::WithParamInterface<BackgroundCase>
{
};

}  // namespace

TEST_P(BackgroundTable, PanelChoosesItsBackgroundByPositionAndSwitch)
{
    const BackgroundCase& c = GetParam();
    // Set before the panel is made, so they are in place both when it is built and when its
    // background is asked for.
    controller->GetSettings().SetFretPos(c.fretPosition);
    controller->GetSettings().SetPluginEnabled(c.enabled);
    std::unique_ptr<ControlPanel> panel = MakePanel(c.panel);
    Image* background = panel->GetBackground();
    // A null file means the case expects no background at all.
    if (c.file == nullptr) {
        EXPECT_EQ(background, nullptr);
        return;
    }
    ASSERT_NE(background, nullptr);
    EXPECT_TRUE(ShowsPictureOf(background, c.file)) << "expected " << c.file;
}

// Same naming rule as the other tables: case names become test names.
INSTANTIATE_TEST_SUITE_P(View, BackgroundTable, ::testing::ValuesIn(kBackgroundCases),
                         [](const ::testing::TestParamInfo<BackgroundCase>& info) { return info.param.name; });
