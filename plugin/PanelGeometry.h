#pragma once

// Where the buttons of the four control panels lie, in pixels of the panels' background
// pictures (922 x 203), and the sizes the button pictures are drawn at. The panels take their
// buttons from these tables and the picture generator (data/pictures/panels.cpp) paints the
// backgrounds and buttons from them, so hit boxes and painted buttons line up by construction.
// A button's hit box is its picture: position from here, size from the picture file.

namespace panel_geometry
{

constexpr int kWidth = 922;
constexpr int kHeight = 203;

struct ButtonPlace
{
    const char* file;
    int x;
    int y;
};

struct PictureSize
{
    const char* file;
    int width;
    int height;
};

// Above the fretboard, in button order: on/off, fret positions 1, 3, 0, 2, print, editor,
// chord levels 0, 1, 2, video export, switch to the keyboard.
enum FretboardUpperButton
{
    kOnOff,
    kPosition1,
    kPosition3,
    kPosition0,
    kPosition2,
    kPrint,
    kEditor,
    kLevel0,
    kLevel1,
    kLevel2,
    kVideo,
    kToKeyboard,
    kFretboardUpperCount
};
constexpr ButtonPlace kFretboardUpper[kFretboardUpperCount] = {
    {"data038.dat", 180, 15}, {"data002.dat", 380, 78}, {"data002.dat", 460, 78}, {"data001.dat", 543, 78},
    {"data001.dat", 625, 78}, {"data015.dat", 790, 17}, {"data015.dat", 703, 17}, {"data016.dat", 215, 147},
    {"data016.dat", 247, 147}, {"data016.dat", 281, 147}, {"data037.dat", 278, 15}, {"data023.dat", 460, 0}};
// The button of each fret position 0 to 3.
constexpr int kPositionButton[4] = {kPosition0, kPosition1, kPosition2, kPosition3};

// Below the fretboard: finger, note and interval labels.
constexpr ButtonPlace kFretboardLower[3] = {{"data003.dat", 351, 104}, {"data004.dat", 432, 104}, {"data005.dat", 514, 104}};

// Above the keyboard: on/off, print, editor, video export, switch to the fretboard.
enum KeyboardUpperButton
{
    kKeyboardOnOff,
    kKeyboardPrint,
    kKeyboardEditor,
    kKeyboardVideo,
    kToFretboard,
    kKeyboardUpperCount
};
constexpr ButtonPlace kKeyboardUpper[kKeyboardUpperCount] = {
    {"data038.dat", 180, 15}, {"data015.dat", 790, 17}, {"data015.dat", 703, 17}, {"data037.dat", 271, 15},
    {"data024.dat", 460, 0}};

// Below the keyboard: finger, note and interval labels.
constexpr ButtonPlace kKeyboardLower[3] = {{"data020.dat", 351, 104}, {"data021.dat", 432, 104}, {"data022.dat", 514, 104}};

// Backgrounds: fretboard panels by (positions 1 and 3 on, 0 and 2 on, 1 and 3 off, 0 and 2
// off); keyboard panels by (on, off).
constexpr const char* kFretboardUpperBackgrounds[4] = {"data008.dat", "data007.dat", "data040.dat", "data039.dat"};
constexpr const char* kFretboardLowerBackgrounds[4] = {"data010.dat", "data009.dat", "data010.dat", "data009.dat"};
constexpr const char* kKeyboardUpperBackgrounds[2] = {"data017.dat", "data041.dat"};
constexpr const char* kKeyboardLowerBackgrounds[2] = {"data018.dat", "data018.dat"};

constexpr PictureSize kButtonSizes[] = {
    {"data001.dat", 76, 56}, {"data002.dat", 76, 56}, {"data003.dat", 78, 48}, {"data004.dat", 78, 48},
    {"data005.dat", 78, 48}, {"data015.dat", 80, 40}, {"data016.dat", 26, 26}, {"data020.dat", 78, 48},
    {"data021.dat", 78, 48}, {"data022.dat", 78, 48}, {"data023.dat", 160, 32}, {"data024.dat", 160, 32},
    {"data037.dat", 86, 40}, {"data038.dat", 90, 40}};

// The view writes the chord names on the lower panels with the current name's bottom-left
// corner here, 40 pixels high, the coming names 28 high to its right.
constexpr int kChordNamesX = 369;
constexpr int kChordNamesY = 71;

}  // namespace panel_geometry
