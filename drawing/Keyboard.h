#pragma once

#include "drawing/VisualInstrument.h"

#include <memory>
#include <string>
#include <vector>

class VisualText;

// What the dot of each pressed key says.
enum EKeyboardLabel : int
{
    KEYBOARD_LABEL_FINGERS = 0,    // "1" (thumb) to "5"
    KEYBOARD_LABEL_NOTES = 1,      // note names with sharps
    KEYBOARD_LABEL_INTERVALS = 2,  // interval above the position's tonic key; any other value too
};

// A piano keyboard showing the keys that five fingers of the left hand press for a chord,
// from harmokit's keyboard voicing of the chord as written (not simplified). Each pressed key
// gets a dot and a label; the screen variant also draws the keys pressed down.
class Keyboard : public VisualInstrument
{
public:
    Keyboard();
    ~Keyboard() override;

    void SetLabelType(EKeyboardLabel type);
    EKeyboardLabel GetLabelType() const;
    // The key table of the variant (x of each key's centre, key 0 first).
    const std::vector<int>& GetKeyX() const;

protected:
    // The pressed-key picture of a key type (pitch class 0-11, 12 a lone white key): a new
    // object, or null when the variant draws no pressed keys.
    virtual Image* GetPressedKeyImage(int type) = 0;
    void DrawCurrentChord() override;
    harmokit::ChordPosition* GetChordPosition(const harmokit::ChordClass* chord) override;

    std::unique_ptr<Image> keyboardPicture_;
    std::vector<std::unique_ptr<Image>> dotPictures_;         // per pitch class
    std::vector<std::unique_ptr<Image>> pressedKeyPictures_;  // per key type
    std::vector<std::unique_ptr<VisualText>> labels_;         // per pitch class
    EKeyboardLabel labelType_ = KEYBOARD_LABEL_FINGERS;
    std::vector<int> keyX_;
    int whiteDotY_ = 0;
    int blackDotY_ = 0;
    int whitePressedY_ = 0;
    int blackPressedY_ = 0;
    bool showPressedKeys_ = false;

private:
    void DrawKeys(const std::vector<int>& keys, bool black);
    void DrawFingers(const std::vector<int>& keys);
    void DrawFingerLabels(const std::vector<int>& keys, const std::vector<std::string>& texts);
    bool HasX(int key) const;
    // The object of a pitch class for this drawing; a copy when the pitch class was already
    // used in it (two keys of one pitch class each get their own dot and label).
    Image* TakeDot(int pitchClass);
    VisualText* TakeLabel(int pitchClass);

    std::vector<bool> dotUsed_;
    std::vector<bool> labelUsed_;
    std::vector<std::unique_ptr<Image>> extraPictures_;
    std::vector<std::unique_ptr<VisualText>> extraLabels_;
};

// The keyboard of the media-player window: 922 x 167 design pixels, 49 keys.
class ScreenKeyboard : public Keyboard
{
public:
    ScreenKeyboard();

protected:
    void LoadGraphicObjects() override;
    void LoadCoordinates() override;
    Image* GetPressedKeyImage(int type) override;
};

// The keyboard of exported video frames: 320 x 240 design pixels, 25 keys, no pressed keys.
class VideoKeyboard : public Keyboard
{
public:
    VideoKeyboard();

protected:
    void LoadGraphicObjects() override;
    void LoadCoordinates() override;
    Image* GetPressedKeyImage(int type) override;
};
