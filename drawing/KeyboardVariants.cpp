/*
 * Builds the two keyboard variants: each constructor loads its coordinates and then its pictures
 * from its own geometry namespace and sets showPressedKeys_. LoadKeyboardPictures holds the
 * loading both variants share, parametrised by a small struct of constants. The screen variant
 * also fills pressedKeyPictures_ through its GetPressedKeyImage, while the video variant leaves
 * that list empty, so DrawKeys finds nothing to draw.
 */
#include "drawing/Keyboard.h"

#include "drawing/GdiImage.h"
#include "drawing/InstrumentGeometry.h"
#include "drawing/VisualText.h"

namespace {

// The keyboard picture, a dot and a label per pitch class, and the pressed-key pictures.
template <typename Table>
void LoadKeyboardPictures(std::unique_ptr<Image>& keyboardPicture, std::vector<std::unique_ptr<Image>>& dots,
                          std::vector<std::unique_ptr<VisualText>>& labels)
{
    // Replaces any earlier pictures; dots and labels are rebuilt with one entry per pitch class,
    // so Keyboard can index them with key % 12.
    keyboardPicture = std::make_unique<GdiImage>(Table::kBackground);
    dots.clear();
    labels.clear();
    for (int pitchClass = 0; pitchClass < geometry::kPitchClassCount; ++pitchClass)
    {
        // All dots are the same red picture and all labels black Arial; only the text and position
        // set while drawing tell them apart.
        dots.push_back(std::make_unique<GdiImage>(Table::kNoteDot, COLOR_RED));
        labels.push_back(std::make_unique<VisualText>(Table::kLabelFontSize, COLOR_BLACK, "Arial"));
    }
}

struct ScreenTable
{
    static constexpr const char* kBackground = geometry::screen_keyboard::kBackground;
    static constexpr const char* kNoteDot = geometry::screen_keyboard::kNoteDot;
    static constexpr int kLabelFontSize = geometry::screen_keyboard::kLabelFontSize;
};

struct VideoTable
{
    static constexpr const char* kBackground = geometry::video_keyboard::kBackground;
    static constexpr const char* kNoteDot = geometry::video_keyboard::kNoteDot;
    static constexpr int kLabelFontSize = geometry::video_keyboard::kLabelFontSize;
};

}  // namespace

// During construction the virtual calls resolve to ScreenKeyboard's own overrides; coordinates
// come first, then the pictures.
ScreenKeyboard::ScreenKeyboard()
{
    LoadCoordinates();
    LoadGraphicObjects();
    showPressedKeys_ = true;
}

void ScreenKeyboard::LoadGraphicObjects()
{
    LoadKeyboardPictures<ScreenTable>(keyboardPicture_, dotPictures_, labels_);
    // background_ only borrows the picture; keyboardPicture_ owns it for the keyboard's lifetime.
    background_ = keyboardPicture_.get();
    pressedKeyPictures_.clear();
    // GetPressedKeyImage returns a new object, and the unique_ptr made by emplace_back takes
    // ownership of it; a null entry is skipped by DrawKeys.
    for (int type = 0; type < geometry::screen_keyboard::kPressedTypeCount; ++type)
        pressedKeyPictures_.emplace_back(GetPressedKeyImage(type));
}

void ScreenKeyboard::LoadCoordinates()
{
    namespace table = geometry::screen_keyboard;
    keyX_.assign(std::begin(table::kKeyX), std::end(table::kKeyX));
    whiteDotY_ = table::kWhiteDotY;
    blackDotY_ = table::kBlackDotY;
    whitePressedY_ = table::kWhitePressedY;
    blackPressedY_ = table::kBlackPressedY;
}

Image* ScreenKeyboard::GetPressedKeyImage(int type)
{
    // A type out of range yields null, which DrawKeys skips.
    if (type < 0 || type >= geometry::screen_keyboard::kPressedTypeCount)
        return nullptr;
    return new GdiImage(geometry::screen_keyboard::kPressedKeys[type]);
}

VideoKeyboard::VideoKeyboard()
{
    LoadCoordinates();
    LoadGraphicObjects();
    // With this false, DrawCurrentChord never calls DrawKeys, so the pressed-key y values left at
    // 0 are never read.
    showPressedKeys_ = false;
}

void VideoKeyboard::LoadGraphicObjects()
{
    LoadKeyboardPictures<VideoTable>(keyboardPicture_, dotPictures_, labels_);
    background_ = keyboardPicture_.get();
}

void VideoKeyboard::LoadCoordinates()
{
    namespace table = geometry::video_keyboard;
    keyX_.assign(std::begin(table::kKeyX), std::end(table::kKeyX));
    whiteDotY_ = table::kWhiteDotY;
    blackDotY_ = table::kBlackDotY;
}

Image* VideoKeyboard::GetPressedKeyImage(int)
{
    return nullptr;
}
