/*
 * Tests how ScreenKeyboard and VideoKeyboard turn a chord position into pressed-key pictures, dots
 * and labels in their image buffer. FixedKeyboard overrides GetChordPosition to return chosen
 * keys, so placement and labelling are checked without the chord generator. Images and Labels read
 * back what the buffer holds after ShowChord or NotifyEvent. In the screen cases shown, one
 * pressed-key picture per used key comes first, then one dot per key; the video keyboard adds only
 * dots. TearDown fails any test in which a message box appeared.
 */
#include "chords/core/ChordClass.h"
#include "chords/core/KeyboardChordGenerator.h"
#include "chords/core/KeyboardChordPosition.h"
#include "drawing/GdiImageBuffer.h"
#include "drawing/Image.h"
#include "drawing/InstrumentGeometry.h"
#include "drawing/Keyboard.h"
#include "drawing/VisualText.h"
#include "drawing/tests/TestPictures.h"
#include "platform/win/MessageBox.h"

#include <gtest/gtest.h>

using harmokit::ChordClass;

namespace {

// A keyboard that shows a fixed position for any chord, to check the drawing on its own.
template <typename Base>
class FixedKeyboard : public Base
{
public:
    // keys holds one key per finger slot, with -1 for an unused finger. A negative tonicKey leaves
    // the position without a tonic.
    explicit FixedKeyboard(std::vector<int> keys, int tonicKey = 12) : keys_(std::move(keys)), tonicKey_(tonicKey) {}

protected:
    harmokit::ChordPosition* GetChordPosition(const ChordClass* chord) override
    {
        // Each call returns a fresh position built from the same keys; a null chord gives none.
        if (chord == nullptr)
            return nullptr;
        auto* position = new harmokit::KeyboardChordPosition("C", keys_);
        if (tonicKey_ >= 0)
            position->SetTonicKey(tonicKey_);
        return position;
    }

private:
    std::vector<int> keys_;
    int tonicKey_;
};

struct Placed
{
    int x;
    int y;
    int width;
    int height;
};

std::vector<Placed> Images(const Keyboard& keyboard)
{
    std::vector<Placed> placed;
    for (const Image* image : keyboard.GetBuffer()->GetImages())
        placed.push_back({image->GetX(), image->GetY(), image->GetWidth(), image->GetHeight()});
    return placed;
}

std::vector<std::string> Labels(const Keyboard& keyboard)
{
    std::vector<std::string> texts;
    for (const VisualText* text : keyboard.GetBuffer()->GetTexts())
        texts.push_back(text->GetText());
    return texts;
}

class KeyboardTest : public ::testing::Test
{
protected:
    void TearDown() override { EXPECT_TRUE(boxes.Calls().empty()) << "a shipped picture is missing"; }

    win::MessageBoxRecorder boxes;
};

}  // namespace

TEST_F(KeyboardTest, ScreenKeyboardDrawsPressedKeysDotsAndFingerLabels)
{
    // G, E, C for thumb, index and middle finger.
    FixedKeyboard<ScreenKeyboard> keyboard({19, 16, 12, -1, -1});
    ChordClass chord(std::string("C"));
    keyboard.ShowChord(&chord);
    const std::vector<Placed> images = Images(keyboard);
    ASSERT_EQ(images.size(), 6u);  // three pressed keys, three dots
    const int whiteWidth = geometry::screen_keyboard::kWhiteKeyWidth;
    // Pressed keys in slot order, centred on their keys (379, 323, 268) at y 2.
    for (int i = 0; i < 3; ++i)
    {
        const int keyX = std::vector<int>{379, 323, 268}[i];
        EXPECT_EQ(images[i].width, whiteWidth);
        // Pressed keys round the half width with + 0.5 and truncation, while dots use integer
        // division, so the two can differ by a pixel on odd widths.
        EXPECT_EQ(images[i].x, static_cast<int>(keyX - whiteWidth / 2.0 + 0.5));
        EXPECT_EQ(images[i].y, 2);
        EXPECT_EQ(images[3 + i].x, keyX - images[3 + i].width / 2);
        // White-key dots are centred vertically on 130, rounded the same way as the pressed keys'
        // x.
        EXPECT_EQ(images[3 + i].y, static_cast<int>(130 - images[3 + i].height / 2.0 + 0.5));
    }
    EXPECT_EQ(Labels(keyboard), (std::vector<std::string>{"1", "2", "3"}));
    keyboard.SetLabelType(KEYBOARD_LABEL_NOTES);
    keyboard.NotifyEvent();
    // Labels change with the label type: fingers by default, then note names, then intervals from
    // tonic key 12, which turn G, E, C into 5, 3M and T.
    EXPECT_EQ(Labels(keyboard), (std::vector<std::string>{"G", "E", "C"}));
    keyboard.SetLabelType(static_cast<EKeyboardLabel>(5));  // any other value: intervals
    keyboard.NotifyEvent();
    EXPECT_EQ(Labels(keyboard), (std::vector<std::string>{"5", "3M", "T"}));
}

TEST_F(KeyboardTest, IntervalLabelsWithoutATonicKeyAreEmpty)
{
    // -1 skips SetTonicKey, so the interval labels have no tonic to measure from.
    FixedKeyboard<ScreenKeyboard> keyboard({19, 16, 12, -1, -1}, -1);
    keyboard.SetLabelType(static_cast<EKeyboardLabel>(5));
    ChordClass chord(std::string("C"));
    keyboard.ShowChord(&chord);
    EXPECT_EQ(Labels(keyboard), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(keyboard.GetBuffer()->GetImages().size(), 6u);  // keys and dots all the same
}

TEST_F(KeyboardTest, BlackKeysLieOverWhiteOnesAndTheirDotsHigher)
{
    FixedKeyboard<ScreenKeyboard> screen({16, 13, 9, -1, -1});  // E, C#, A
    ChordClass chord(std::string("A"));
    screen.ShowChord(&chord);
    const std::vector<Placed> images = Images(screen);
    ASSERT_EQ(images.size(), 6u);
    EXPECT_EQ(images[0].width, geometry::screen_keyboard::kWhiteKeyWidth);  // E
    EXPECT_EQ(images[1].width, geometry::screen_keyboard::kWhiteKeyWidth);  // A
    // White keys come first and the black key last, so it covers its white neighbours. The dots
    // after them keep slot order, which puts the C# dot at index 4.
    EXPECT_EQ(images[2].width, geometry::screen_keyboard::kBlackKeyWidth);  // C#, drawn last
    EXPECT_EQ(images[4].y + images[4].height / 2, 73);                     // the C# dot
    EXPECT_EQ(images[3].y + images[3].height / 2, 130);

    FixedKeyboard<VideoKeyboard> video({16, 13, 9, -1, -1});
    video.ShowChord(&chord);
    const std::vector<Placed> dots = Images(video);
    ASSERT_EQ(dots.size(), 3u);  // the video keyboard never draws pressed keys
    // On the video keyboard the C# dot, second in slot order, centres at (177, 108).
    EXPECT_EQ(dots[1].y + dots[1].height / 2, 108);
    EXPECT_EQ(dots[1].x + dots[1].width / 2, 177);  // key 13 of the video table
}

TEST_F(KeyboardTest, TwoKeysOfOnePitchClassEachGetTheirOwnDotAndLabel)
{
    FixedKeyboard<ScreenKeyboard> keyboard({24, 19, 16, 12, 0});  // C, G, E, C, C
    ChordClass chord(std::string("C"));
    keyboard.ShowChord(&chord);
    std::vector<int> dotCentres;
    const auto& images = keyboard.GetBuffer()->GetImages();
    // The last five images are the dots in slot order. Text x values equal these centres, so
    // labels sit at their key's centre.
    for (size_t i = images.size() - 5; i < images.size(); ++i)
        dotCentres.push_back(images[i]->GetX() + images[i]->GetWidth() / 2);
    // Keys 24, 12 and 0 are all C, yet each gets its own dot, at 460, 268 and 75.
    EXPECT_EQ(dotCentres, (std::vector<int>{460, 379, 323, 268, 75}));
    std::vector<int> labelCentres;
    for (const VisualText* text : keyboard.GetBuffer()->GetTexts())
        labelCentres.push_back(text->GetX());
    EXPECT_EQ(labelCentres, (std::vector<int>{460, 379, 323, 268, 75}));
}

class GeneratedVoicingTest : public KeyboardTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(GeneratedVoicingTest, ShowsTheGeneratorsVoicingOnBothKeyboards)
{
    ChordClass chord{std::string(GetParam())};
    // Id 0 is the no-chord case, which shows no position, so the checks below would mean nothing.
    ASSERT_NE(chord.GetChordId(), 0u) << GetParam();
    const std::vector<int> keys = harmokit::KeyboardChordGenerator::Instance().GetKeysForEachFinger(chord.GetChordId());
    std::vector<int> used;
    for (int key : keys)
        if (key >= 0)
            used.push_back(key);
    // Keys of -1 are unused fingers and are left out of the count.
    ASSERT_GE(used.size(), 3u);

    ScreenKeyboard screen;
    screen.SetLabelType(KEYBOARD_LABEL_NOTES);
    screen.ShowChord(&chord);
    const auto* shown = dynamic_cast<const harmokit::KeyboardChordPosition*>(screen.GetShownPosition());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetKeys(), keys);
    // The screen keyboard shows two images per used key: a pressed key and a dot.
    EXPECT_EQ(screen.GetBuffer()->GetImages().size(), 2 * used.size());
    std::vector<std::string> expectedNotes;
    for (const std::string& note : shown->GetNotes())
        if (!note.empty())
            expectedNotes.push_back(note);
    EXPECT_EQ(Labels(screen), expectedNotes);

    VideoKeyboard video;
    video.ShowChord(&chord);
    // The video keyboard is left at its default label type, so it shows one dot and one finger
    // label per used key.
    EXPECT_EQ(video.GetBuffer()->GetImages().size(), used.size());
    std::vector<std::string> expectedFingers;
    for (const std::string& finger : shown->GetFingers())
        if (!finger.empty())
            expectedFingers.push_back(finger);
    EXPECT_EQ(Labels(video), expectedFingers);
}

INSTANTIATE_TEST_SUITE_P(Chords, GeneratedVoicingTest, ::testing::Values("C", "Am7", "C/E"));

TEST_F(KeyboardTest, NoChordShowsTheBareKeyboard)
{
    ScreenKeyboard keyboard;
    ChordClass chord(std::string("C"));
    keyboard.ShowChord(&chord);
    EXPECT_NE(keyboard.GetShownPosition(), nullptr);
    // A null chord clears both the shown position and every picture, and a chord built from id 0
    // also shows no position.
    keyboard.ShowChord(nullptr);
    EXPECT_EQ(keyboard.GetShownPosition(), nullptr);
    EXPECT_TRUE(keyboard.GetBuffer()->GetImages().empty());
    ChordClass noChord(0u);
    keyboard.ShowChord(&noChord);
    EXPECT_EQ(keyboard.GetShownPosition(), nullptr);
}

TEST_F(KeyboardTest, ARenderedFrameShowsThePressedKeys)
{
    FixedKeyboard<ScreenKeyboard> keyboard({19, 16, 12, -1, -1});
    TestCanvas frame(922, 167, gdi::Rgb(0, 0, 0));
    keyboard.SetDrawingParameters(gdi::RECT{0, 0, 922, 167}, frame.dc.get());
    ChordClass chord(std::string("C"));
    keyboard.ShowChord(&chord);
    keyboard.DrawInstrument(frame.dc.get());
    // A pressed white key is tinted blue below the black keys; an unpressed one stays white.
    const gdi::COLORREF pressed = frame.Pixel(323, 112);
    const gdi::COLORREF unpressed = frame.Pixel(351, 112);
    // The tint counts only if blue beats red by more than 15; an unpressed key keeps red and green
    // above 230.
    EXPECT_GT(gdi::BlueOf(pressed), gdi::RedOf(pressed) + 15);
    EXPECT_GT(gdi::RedOf(unpressed), 230);
    EXPECT_GT(gdi::GreenOf(unpressed), 230);
}
