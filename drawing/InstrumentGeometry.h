#pragma once

// The measures of the instrument pictures, in design pixels of each background picture
// (x to the right, y down, origin top-left). The drawing code places dots, labels and pressed
// keys with these tables, and the picture generator draws frets, strings and keys from the
// same tables, so both line up by construction.
//
// Fretboard: "fret x" is where a finger on that fret is drawn (the middle of the fret's space;
// fret 0, the open string, lies beyond the nut). The tables are those of orientation 0 and 2
// (nut on the right); orientations 1 and 3 mirror them across the picture's width. String 0 is
// the highest string (MIDI 64); orientations 1 and 2 put it at the top.
//
// Keyboard: key 0 is the lowest C of the drawn keyboard; a key's pitch class is its number
// modulo 12 and pitch classes 1, 3, 6, 8, 10 are black keys. "key x" is the centre of the key.

namespace geometry {

constexpr int kStringCount = 6;
constexpr int kOrientationCount = 4;
constexpr int kPitchClassCount = 12;

constexpr bool MirrorsFrets(int orientation)
{
    return orientation == 1 || orientation == 3;
}

constexpr bool StringZeroOnTop(int orientation)
{
    return orientation == 1 || orientation == 2;
}

constexpr bool IsBlackKey(int key)
{
    const int pitchClass = ((key % 12) + 12) % 12;
    return pitchClass == 1 || pitchClass == 3 || pitchClass == 6 || pitchClass == 8 || pitchClass == 10;
}

namespace screen_fretboard {
constexpr int kWidth = 922;
constexpr int kHeight = 167;
constexpr int kFretCount = 18;
constexpr int kFretX[kFretCount] = {910, 868, 824, 782, 739, 695, 652, 608, 565,
                                    521, 476, 433, 390, 347, 303, 260, 217, 172};
constexpr int kStringYTopDown[kStringCount] = {21, 45, 69, 93, 117, 141};
constexpr int kStringYBottomUp[kStringCount] = {141, 117, 93, 69, 45, 21};
// Indexed by orientation 0-3.
constexpr const char* kBackgrounds[kOrientationCount] = {"data011.dat", "data013.dat", "data012.dat", "data014.dat"};
constexpr const char* kNoteDot = "data006.dat";
constexpr int kDotSize = 22;
constexpr int kLabelFontSize = 15;
}  // namespace screen_fretboard

namespace video_fretboard {
constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr int kFretCount = 12;
constexpr int kFretX[kFretCount] = {313, 286, 259, 232, 205, 178, 152, 123, 97, 70, 43, 15};
constexpr int kStringYTopDown[kStringCount] = {67, 83, 99, 115, 131, 147};
constexpr int kStringYBottomUp[kStringCount] = {147, 131, 115, 99, 83, 67};
constexpr const char* kBackgrounds[kOrientationCount] = {"data030.dat", "data032.dat", "data031.dat", "data033.dat"};
constexpr const char* kNoteDot = "data035.dat";
constexpr int kDotSize = 16;
constexpr int kLabelFontSize = 14;
}  // namespace video_fretboard

namespace screen_keyboard {
constexpr int kWidth = 922;
constexpr int kHeight = 167;
constexpr int kKeyCount = 49;
constexpr int kKeyX[kKeyCount] = {75,  88,  102, 116, 130, 158, 171, 185, 200, 213, 229, 241,  //
                                  268, 282, 295, 309, 323, 351, 364, 379, 394, 406, 422, 433,  //
                                  460, 474, 487, 501, 515, 542, 556, 570, 585, 598, 614, 626,  //
                                  653, 666, 680, 694, 708, 736, 750, 763, 779, 791, 808, 819,  //
                                  846};
constexpr int kWhiteDotY = 130;
constexpr int kBlackDotY = 73;
constexpr int kWhitePressedY = 2;
constexpr int kBlackPressedY = 2;
constexpr const char* kBackground = "data019.dat";
constexpr const char* kNoteDot = "data006.dat";
constexpr int kLabelFontSize = 15;
// Pressed-key pictures by key type: pitch classes 0-11, and 12 for a white key with no black
// key on either side.
constexpr int kPressedTypeCount = 13;
constexpr const char* kPressedKeys[kPressedTypeCount] = {
    "data025.dat", "data029.dat", "data026.dat", "data029.dat", "data027.dat", "data025.dat", "data029.dat",
    "data026.dat", "data029.dat", "data026.dat", "data029.dat", "data027.dat", "data028.dat"};
// The drawn keys: white keys run from the top to kWhiteKeyBottom, black keys to kBlackKeyBottom.
constexpr int kKeyTop = kWhitePressedY;
constexpr int kWhiteKeyBottom = 162;
constexpr int kBlackKeyBottom = 102;
constexpr int kWhiteKeyWidth = 28;  // the pressed white-key pictures
constexpr int kBlackKeyWidth = 16;
}  // namespace screen_keyboard

namespace video_keyboard {
constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr int kKeyCount = 25;
constexpr int kKeyX[kKeyCount] = {23,  33,  44,  54,  64,  85,  95,  105, 116, 126, 138, 146,  //
                                  167, 177, 187, 197, 208, 228, 238, 248, 260, 269, 281, 289,  //
                                  309};
constexpr int kWhiteDotY = 144;
constexpr int kBlackDotY = 108;
constexpr const char* kBackground = "data034.dat";
constexpr const char* kNoteDot = "data035.dat";
constexpr int kLabelFontSize = 14;
constexpr int kKeyTop = 62;
constexpr int kWhiteKeyBottom = 162;
constexpr int kBlackKeyBottom = 122;
constexpr int kBlackKeyWidth = 12;
}  // namespace video_keyboard

// The picture the editor shows at the end of an exported video.
namespace video_closing {
constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr const char* kPicture = "data036.dat";
}  // namespace video_closing

}  // namespace geometry
