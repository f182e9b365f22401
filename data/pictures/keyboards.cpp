// The piano keyboards (screen 922 x 167 with 49 keys, video 320 x 240 with 25 keys) and the
// screen keyboard's pressed-key pictures. Key positions come from the keyboard's own key
// tables; a pressed-key picture is cut from the keyboard drawn with that key pressed, so it
// fits the keyboard picture pixel for pixel.

#include "data/pictures/PaintKit.h"
#include "data/pictures/PictureFamily.h"
#include "drawing/InstrumentGeometry.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// keyX holds each key's centre in pixels, indexed by key number. top is where every key begins,
// and whiteBottom and blackBottom are their lower edges. scale multiplies lip, front and shadow
// sizes: 1.0 for the screen and 0.6 for the video.
struct KeyboardLayout
{
    int width = 0;
    int height = 0;
    std::vector<int> keyX;
    int top = 0;
    int whiteBottom = 0;
    int blackBottom = 0;
    int blackWidth = 0;
    double scale = 1;
};

// key indexes keyX. left and right are the key's pixel edges, already rounded.
struct WhiteKey
{
    int key;
    double left;
    double right;
};

// White keys meet halfway between their centres.
std::vector<WhiteKey> WhiteKeys(const KeyboardLayout& layout)
{
    std::vector<int> whites;
    for (int key = 0; key < static_cast<int>(layout.keyX.size()); ++key)
    {
        if (!geometry::IsBlackKey(key))
            whites.push_back(key);
    }
    std::vector<WhiteKey> keys;
    for (size_t i = 0; i < whites.size(); ++i)
    {
        const double x = layout.keyX[whites[i]];
        // The first white key has no left neighbour, so the gap to the next white is mirrored.
        // This reads whites[1], so at least two white keys must exist. The last key mirrors its
        // left gap the same way.
        const double previous = i > 0 ? layout.keyX[whites[i - 1]] : x - (layout.keyX[whites[1]] - x);
        const double next = i + 1 < whites.size() ? layout.keyX[whites[i + 1]] : x + (x - previous);
        // Edges are rounded with floor(v + 0.5). A key's right edge and the next key's left edge
        // come from the same midpoint, so keys tile with no gap or overlap. For example, centres
        // 10 and 31 meet at 20.5, which rounds to 21.
        keys.push_back({whites[i], std::floor((previous + x) / 2 + 0.5), std::floor((x + next) / 2 + 0.5)});
    }
    return keys;
}

void PaintWhiteKey(gdi::Painter& painter, const KeyboardLayout& layout, const WhiteKey& key, bool pressed)
{
    const double top = layout.top;
    const double bottom = layout.whiteBottom;
    const double width = key.right - key.left;
    if (pressed)
        painter.SetLinearGradient(0, top, 0, bottom,
                                  {{0.0, gdi::Rgb(120, 146, 184)},
                                   {0.08, gdi::Rgb(178, 204, 238)},
                                   {0.9, gdi::Rgb(206, 224, 248)},
                                   {1.0, gdi::Rgb(170, 190, 220)}});
    else
        painter.SetLinearGradient(0, top, 0, bottom,
                                  {{0.0, gdi::Rgb(200, 198, 190)},
                                   {0.06, gdi::Rgb(246, 245, 240)},
                                   {0.88, gdi::Rgb(252, 252, 248)},
                                   {0.93, gdi::Rgb(236, 234, 228)},
                                   {1.0, gdi::Rgb(188, 186, 180)}});
    painter.Rectangle(key.left, top, width, bottom - top);
    painter.Fill();
    // The front lip of the key (shorter when pressed down).
    const double lip = (pressed ? 3 : 6) * layout.scale;
    painter.SetLinearGradient(0, bottom - lip, 0, bottom,
                              {{0.0, gdi::Rgb(0, 0, 0), 0.0}, {1.0, gdi::Rgb(0, 0, 0), pressed ? 0.25 : 0.18}});
    painter.Rectangle(key.left, bottom - lip, width, lip);
    painter.Fill();
    // The gap to the next key.
    painter.SetColor(gdi::Rgb(96, 94, 90));
    // Only each key's left gap is drawn; PaintKeyboard closes the right edge of the last key.
    painter.Rectangle(key.left, top, 1, bottom - top);
    painter.Fill();
}

void PaintBlackKey(gdi::Painter& painter, const KeyboardLayout& layout, int key, bool pressed)
{
    // blackWidth / 2 divides ints, so an odd width of 11 puts the left edge 5 px before the
    // centre, not 5.5.
    const double left = layout.keyX[key] - layout.blackWidth / 2;
    const double width = layout.blackWidth;
    const double top = layout.top;
    const double bottom = layout.blackBottom;
    // The shadow it throws on the white keys.
    painter.SetColor(gdi::Rgb(0, 0, 0), 0.22);
    // The shadow is shifted 1.5 * scale to the right and reaches 3 * scale below the key.
    painter.RoundedRectangle(left + 1.5 * layout.scale, top, width, bottom - top + 3 * layout.scale, 2);
    painter.Fill();
    const std::vector<gdi::GradientStop> body =
        pressed ? std::vector<gdi::GradientStop>{{0.0, gdi::Rgb(14, 22, 40)},
                                                 {0.3, gdi::Rgb(60, 82, 122)},
                                                 {0.7, gdi::Rgb(36, 52, 84)},
                                                 {1.0, gdi::Rgb(10, 16, 30)}}
                : std::vector<gdi::GradientStop>{{0.0, gdi::Rgb(6, 6, 8)},
                                                 {0.3, gdi::Rgb(58, 58, 64)},
                                                 {0.7, gdi::Rgb(30, 30, 34)},
                                                 {1.0, gdi::Rgb(4, 4, 6)}};
    painter.SetLinearGradient(left, 0, left + width, 0, body);
    // The body starts 3 px above top. The felt strip drawn last by PaintKeyboard covers that upper
    // end.
    painter.RoundedRectangle(left, top - 3, width, bottom - top + 3, 1.5 * layout.scale);
    painter.Fill();
    // The sloped front of the key catches the light.
    const double front = (pressed ? 5 : 9) * layout.scale;
    painter.SetLinearGradient(0, bottom - front, 0, bottom,
                              {{0.0, pressed ? gdi::Rgb(80, 104, 146) : gdi::Rgb(74, 74, 80)},
                               {1.0, pressed ? gdi::Rgb(30, 44, 70) : gdi::Rgb(20, 20, 24)}});
    painter.RoundedRectangle(left + 1.5 * layout.scale, bottom - front, width - 3 * layout.scale, front - 1, 1);
    painter.Fill();
    // A highlight stripe sits 30% of the way across the key and is at least 1 px wide.
    painter.SetColor(gdi::Rgb(255, 255, 255), pressed ? 0.18 : 0.12);
    painter.Rectangle(left + width * 0.3, top, std::max(1.0, width * 0.12), bottom - top - front - 2);
    painter.Fill();
}

// The whole keyboard with the given keys pressed.
void PaintKeyboard(gdi::Painter& painter, const KeyboardLayout& layout, const std::set<int>& pressed)
{
    // Painting order: stage, case, white keys, closing edge, black keys over the whites, then the
    // felt over the keys' far ends.
    paintkit::PaintStage(painter, layout.width, layout.height);
    const std::vector<WhiteKey> whites = WhiteKeys(layout);
    const double left = whites.front().left;
    const double right = whites.back().right;
    // The case: lacquered wood around the keys, red felt along their far end.
    paintkit::PaintWood(painter, left - 18 * layout.scale, layout.top - 14 * layout.scale,
                        right - left + 36 * layout.scale, layout.whiteBottom - layout.top + 18 * layout.scale,
                        gdi::Rgb(34, 20, 14), gdi::Rgb(8, 4, 2), 43);
    for (const WhiteKey& key : whites)
        PaintWhiteKey(painter, layout, key, pressed.count(key.key) > 0);
    painter.SetColor(gdi::Rgb(96, 94, 90));
    painter.Rectangle(right - 1, layout.top, 1, layout.whiteBottom - layout.top);
    painter.Fill();
    // Black keys are painted after every white key, so their bodies and shadows overlap the
    // whites.
    for (int key = 0; key < static_cast<int>(layout.keyX.size()); ++key)
    {
        if (geometry::IsBlackKey(key))
            PaintBlackKey(painter, layout, key, pressed.count(key) > 0);
    }
    painter.SetLinearGradient(0, layout.top - 2, 0, layout.top + 2,
                              {{0.0, gdi::Rgb(120, 14, 20)}, {1.0, gdi::Rgb(70, 6, 10)}});
    // The felt strip is 2.5 px tall and starts 2 px above top.
    painter.Rectangle(left, layout.top - 2, right - left, 2.5);
    painter.Fill();
}

KeyboardLayout MakeLayout(int width, int height, const int* keyX, int keyCount, int top, int whiteBottom,
                          int blackBottom, int blackWidth, double scale)
{
    KeyboardLayout layout;
    layout.width = width;
    layout.height = height;
    layout.keyX.assign(keyX, keyX + keyCount);
    layout.top = top;
    layout.whiteBottom = whiteBottom;
    layout.blackBottom = blackBottom;
    layout.blackWidth = blackWidth;
    layout.scale = scale;
    return layout;
}

KeyboardLayout ScreenLayout()
{
    namespace table = geometry::screen_keyboard;
    return MakeLayout(table::kWidth, table::kHeight, table::kKeyX, table::kKeyCount, table::kKeyTop,
                      table::kWhiteKeyBottom, table::kBlackKeyBottom, table::kBlackKeyWidth, 1.0);
}

KeyboardLayout VideoLayout()
{
    namespace table = geometry::video_keyboard;
    return MakeLayout(table::kWidth, table::kHeight, table::kKeyX, table::kKeyCount, table::kKeyTop,
                      table::kWhiteKeyBottom, table::kBlackKeyBottom, table::kBlackKeyWidth, 0.6);
}

// The pressed picture of a key type, cut from the keyboard drawn with one key of that type
// pressed: placed as the keyboard places it (centred on the key, at the pressed y).
PictureSpec PressedKeyPicture(const KeyboardLayout& layout, int type, int key)
{
    namespace table = geometry::screen_keyboard;
    const bool black = geometry::IsBlackKey(key);
    const int width = black ? table::kBlackKeyWidth : table::kWhiteKeyWidth;
    const int top = black ? table::kBlackPressedY : table::kWhitePressedY;
    const int bottom = black ? table::kBlackKeyBottom : table::kWhiteKeyBottom;
    const int left = static_cast<int>(layout.keyX[key] - width / 2.0 + 0.5);
    // The crop's size always comes from the screen_keyboard tables, so it matches only the screen
    // layout, which every call passes. The painter is shifted by -left,-top and the whole keyboard
    // is drawn with this one key pressed. The picture's bounds then cut out the key at its exact
    // position. For example, a centre of 100 with width 22 gives left 89.
    return {table::kPressedKeys[type], width, bottom - top, [layout, key, left, top](gdi::HDC, gdi::Painter& painter) {
                painter.Translate(-left, -top);
                PaintKeyboard(painter, layout, {key});
            }};
}

std::vector<PictureSpec> KeyboardPictures()
{
    // Each layout is built once, and each picture's lambda keeps its own copy by value.
    const KeyboardLayout screen = ScreenLayout();
    const KeyboardLayout video = VideoLayout();
    std::vector<PictureSpec> pictures;
    pictures.push_back({geometry::screen_keyboard::kBackground, screen.width, screen.height,
                        [screen](gdi::HDC, gdi::Painter& painter) { PaintKeyboard(painter, screen, {}); }});
    pictures.push_back({geometry::video_keyboard::kBackground, video.width, video.height,
                        [video](gdi::HDC, gdi::Painter& painter) { PaintKeyboard(painter, video, {}); }});
    // One picture per file: C (and F), D (G, A), E (B), the black keys, and the lone top C.
    pictures.push_back(PressedKeyPicture(screen, 0, 12));
    pictures.push_back(PressedKeyPicture(screen, 2, 14));
    pictures.push_back(PressedKeyPicture(screen, 4, 16));
    pictures.push_back(PressedKeyPicture(screen, 1, 13));
    // Key 48 is the last of the screen keyboard's 49 keys; type 12 picks its file from
    // kPressedKeys.
    pictures.push_back(PressedKeyPicture(screen, 12, 48));
    return pictures;
}

const bool registered = RegisterPictureFamily("keyboards", &KeyboardPictures);

}  // namespace
