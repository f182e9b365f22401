// The plug-in's control panels: the backgrounds above and below the fretboard and the
// keyboard (922 x 203), and the button pictures. A panel draws a button's picture only while
// the button shows a current choice, so every button the user clicks is painted into the
// backgrounds at its hit box, and the on/off state shows through the choice of background.
// Places and sizes come from the panels' own table (plugin/PanelGeometry.h).

#include "data/pictures/PaintKit.h"
#include "data/pictures/PictureFamily.h"
#include "plugin/PanelGeometry.h"

#include <cstring>
#include <string>

namespace {

namespace table = panel_geometry;

enum class Look
{
    Normal,   // a button the user can press
    Lit,      // a button showing the current choice
    On,       // the switch while the plug-in is on
    Off       // the switch while it is off
};

enum class Neck
{
    NutLeft,   // fret positions 1 and 3
    NutRight   // fret positions 0 and 2
};

struct Box
{
    double x;
    double y;
    double w;
    double h;
};

const table::PictureSize& SizeOf(const char* file)
{
    for (const table::PictureSize& size : table::kButtonSizes)
    {
        if (std::strcmp(size.file, file) == 0)
            return size;
    }
    static const table::PictureSize none{"", 0, 0};
    return none;
}

Box BoxOf(const table::ButtonPlace& place)
{
    const table::PictureSize& size = SizeOf(place.file);
    return {static_cast<double>(place.x), static_cast<double>(place.y), static_cast<double>(size.width),
            static_cast<double>(size.height)};
}

void PaintPanelBase(gdi::Painter& painter, bool upper)
{
    const double w = table::kWidth;
    const double h = table::kHeight;
    painter.SetLinearGradient(0, 0, 0, h,
                              {{0.0, upper ? gdi::Rgb(40, 46, 60) : gdi::Rgb(22, 25, 33)},
                               {1.0, upper ? gdi::Rgb(22, 25, 33) : gdi::Rgb(40, 46, 60)}});
    painter.Rectangle(0, 0, w, h);
    painter.Fill();
    // A thin light edge on the side that meets the instrument.
    painter.SetColor(gdi::Rgb(90, 102, 126));
    painter.Rectangle(0, upper ? h - 2 : 0, w, 2);
    painter.Fill();
}

void PaintLogo(gdi::Painter& painter, double x, double y)
{
    painter.SetColor(gdi::Rgb(255, 255, 255));
    painter.DrawText(x, y, "Velorin", "Arial", 30, 700, false);
    painter.SetColor(gdi::Rgb(113, 150, 185));
    painter.DrawText(x + 2, y + 34, "chords in time", "Arial", 12, 600, false);
}

void PaintCaption(gdi::Painter& painter, double cx, double cy, const std::string& text, double height = 13)
{
    painter.SetColor(gdi::Rgb(170, 184, 206));
    painter.DrawText(cx, cy, text, "Arial", height, 600, true);
}

void PaintButtonFace(gdi::Painter& painter, const Box& box, Look look)
{
    gdi::COLORREF top = gdi::Rgb(74, 84, 106);
    gdi::COLORREF bottom = gdi::Rgb(44, 50, 66);
    gdi::COLORREF edge = gdi::Rgb(120, 136, 164);
    switch (look)
    {
    case Look::Normal:
        break;
    case Look::Lit:
        top = gdi::Rgb(255, 196, 84);
        bottom = gdi::Rgb(214, 128, 24);
        edge = gdi::Rgb(255, 230, 160);
        break;
    case Look::On:
        top = gdi::Rgb(86, 196, 112);
        bottom = gdi::Rgb(30, 116, 54);
        edge = gdi::Rgb(170, 240, 180);
        break;
    case Look::Off:
        top = gdi::Rgb(170, 58, 58);
        bottom = gdi::Rgb(96, 24, 24);
        edge = gdi::Rgb(230, 140, 140);
        break;
    }
    painter.SetLinearGradient(0, box.y, 0, box.y + box.h, {{0.0, top}, {1.0, bottom}});
    painter.RoundedRectangle(box.x + 1, box.y + 1, box.w - 2, box.h - 2, 6);
    painter.FillPreserve();
    painter.SetColor(edge);
    painter.Stroke(1.5);
}

gdi::COLORREF TextColourOn(Look look)
{
    return look == Look::Lit ? gdi::Rgb(40, 24, 6) : gdi::Rgb(236, 240, 246);
}

void PaintButton(gdi::Painter& painter, const Box& box, Look look, const std::string& caption)
{
    PaintButtonFace(painter, box, look);
    if (caption.empty())
        return;
    painter.SetColor(TextColourOn(look));
    painter.DrawText(box.x + box.w / 2, box.y + box.h / 2, caption, "Arial", 15, 700, true);
}

// A tab hanging from the panel's top edge: the switch to the other instrument.
void PaintTab(gdi::Painter& painter, const Box& box, const std::string& caption)
{
    painter.SetLinearGradient(0, box.y, 0, box.y + box.h, {{0.0, gdi::Rgb(44, 50, 66)}, {1.0, gdi::Rgb(84, 96, 122)}});
    painter.NewPath();
    painter.MoveTo(box.x, box.y);
    painter.LineTo(box.x + box.w, box.y);
    painter.LineTo(box.x + box.w - 10, box.y + box.h - 1);
    painter.LineTo(box.x + 10, box.y + box.h - 1);
    painter.ClosePath();
    painter.FillPreserve();
    painter.SetColor(gdi::Rgb(120, 136, 164));
    painter.Stroke(1.5);
    painter.SetColor(gdi::Rgb(236, 240, 246));
    painter.DrawText(box.x + box.w / 2, box.y + box.h / 2, caption, "Arial", 14, 700, true);
}

// A short stretch of guitar neck: the nut on one side, six strings, the thickest one drawn
// where the fretboard shows the lowest string. thickAtBottom is ignored when strings are even.
void PaintNeckIcon(gdi::Painter& painter, const Box& box, Neck nut, bool thickAtBottom, bool evenStrings)
{
    paintkit::PaintWood(painter, box.x, box.y, box.w, box.h, gdi::Rgb(92, 56, 32), gdi::Rgb(40, 22, 10),
                        nut == Neck::NutLeft ? 11 : 13, 0.6);
    const double nutX = nut == Neck::NutLeft ? box.x : box.x + box.w - 4;
    painter.SetColor(gdi::Rgb(240, 232, 210));
    painter.Rectangle(nutX, box.y, 4, box.h);
    painter.Fill();
    for (int fret = 1; fret <= 3; ++fret)
    {
        const double x = nut == Neck::NutLeft ? box.x + fret * box.w / 4 : box.x + box.w - fret * box.w / 4;
        painter.SetColor(gdi::Rgb(190, 190, 186));
        painter.Rectangle(x - 0.75, box.y, 1.5, box.h);
        painter.Fill();
    }
    for (int string = 0; string < 6; ++string)
    {
        // string 0 is the thinnest; the thickest is drawn at the bottom or at the top.
        const int row = thickAtBottom ? string : 5 - string;
        const double y = box.y + (row + 0.5) * box.h / 6;
        const double width = evenStrings ? 1.2 : 0.8 + string * 0.45;
        painter.SetColor(string >= 3 ? gdi::Rgb(214, 176, 110) : gdi::Rgb(228, 228, 232));
        painter.Rectangle(box.x, y - width / 2, box.w, width);
        painter.Fill();
    }
}

Box Inset(const Box& box, double dx, double dy)
{
    return {box.x + dx, box.y + dy, box.w - 2 * dx, box.h - 2 * dy};
}

// A fret-position button: its neck icon on a button face.
void PaintPositionButton(gdi::Painter& painter, const Box& box, Look look, Neck nut, bool thickAtBottom)
{
    PaintButtonFace(painter, box, look);
    PaintNeckIcon(painter, Inset(box, 9, 10), nut, thickAtBottom, look == Look::Lit);
}

// The dark strip the view writes the chord names into.
void PaintChordDisplay(gdi::Painter& painter)
{
    const double left = table::kChordNamesX - 14;
    const double top = table::kChordNamesY - 52;
    painter.SetLinearGradient(0, top, 0, top + 64, {{0.0, gdi::Rgb(6, 8, 12)}, {1.0, gdi::Rgb(14, 18, 26)}});
    painter.RoundedRectangle(left, top, table::kWidth - left - 12, 64, 8);
    painter.FillPreserve();
    painter.SetColor(gdi::Rgb(70, 80, 100));
    painter.Stroke(1.5);
    PaintCaption(painter, left - 48, top + 32, "Chords", 16);
}

void PaintLevelSlots(gdi::Painter& painter)
{
    PaintCaption(painter, 261, 136, "Chord level");
    for (int level = 0; level < 3; ++level)
    {
        const Box box = BoxOf(table::kFretboardUpper[table::kLevel0 + level]);
        painter.SetColor(gdi::Rgb(16, 18, 24));
        painter.Ellipse(box.x + box.w / 2, box.y + box.h / 2, box.w / 2 - 2, box.h / 2 - 2);
        painter.FillPreserve();
        painter.SetColor(gdi::Rgb(120, 136, 164));
        painter.Stroke(1.5);
    }
    PaintCaption(painter, 200, 160, "Easy", 11);
    PaintCaption(painter, 328, 160, "Full", 11);
}

void PaintCommonUpperButtons(gdi::Painter& painter, const table::ButtonPlace& onOff, const table::ButtonPlace& video,
                             const table::ButtonPlace& editor, const table::ButtonPlace& print, bool on)
{
    PaintButton(painter, BoxOf(onOff), on ? Look::On : Look::Off, on ? "ON" : "OFF");
    PaintButton(painter, BoxOf(video), Look::Normal, "Video");
    PaintButton(painter, BoxOf(editor), Look::Normal, "Editor");
    PaintButton(painter, BoxOf(print), Look::Normal, "Print");
}

void PaintFretboardUpper(gdi::Painter& painter, Neck shown, bool on)
{
    PaintPanelBase(painter, true);
    PaintLogo(painter, 22, 12);
    const table::ButtonPlace* place = table::kFretboardUpper;
    PaintCommonUpperButtons(painter, place[table::kOnOff], place[table::kVideo], place[table::kEditor],
                            place[table::kPrint], on);
    PaintTab(painter, BoxOf(place[table::kToKeyboard]), "Keyboard");

    PaintCaption(painter, 540, 66, "Neck direction");
    // Positions 1 and 3 have the nut on the left, 0 and 2 on the right; 1 and 2 show the first
    // string on top (its thick neighbour at the bottom), 0 and 3 at the bottom.
    PaintPositionButton(painter, BoxOf(place[table::kPosition1]), Look::Normal, Neck::NutLeft, true);
    PaintPositionButton(painter, BoxOf(place[table::kPosition3]), Look::Normal, Neck::NutLeft, false);
    PaintPositionButton(painter, BoxOf(place[table::kPosition0]), Look::Normal, Neck::NutRight, false);
    PaintPositionButton(painter, BoxOf(place[table::kPosition2]), Look::Normal, Neck::NutRight, true);
    PaintLevelSlots(painter);

    // The direction in use, large, beside the logo.
    PaintNeckIcon(painter, {26, 82, 130, 44}, shown, true, false);
    PaintCaption(painter, 91, 140, shown == Neck::NutLeft ? "Nut on the left" : "Nut on the right", 11);
    if (!on)
        PaintCaption(painter, 812, 150, "Velorin is off", 14);
}

void PaintLabelButtons(gdi::Painter& painter, const table::ButtonPlace* places)
{
    static const char* const kCaptions[3] = {"Fingers", "Notes", "Intervals"};
    PaintCaption(painter, 292, 128, "Labels", 16);
    for (int kind = 0; kind < 3; ++kind)
        PaintButton(painter, BoxOf(places[kind]), Look::Normal, kCaptions[kind]);
}

void PaintFretboardLower(gdi::Painter& painter, Neck shown)
{
    PaintPanelBase(painter, false);
    PaintChordDisplay(painter);
    PaintLabelButtons(painter, table::kFretboardLower);
    PaintNeckIcon(painter, {640, 110, 110, 36}, shown, true, false);
}

void PaintKeyboardIcon(gdi::Painter& painter, const Box& box)
{
    const int whites = 10;
    const double keyWidth = box.w / whites;
    for (int key = 0; key < whites; ++key)
    {
        painter.SetColor(gdi::Rgb(238, 236, 228));
        painter.Rectangle(box.x + key * keyWidth + 0.5, box.y, keyWidth - 1, box.h);
        painter.Fill();
    }
    for (int key = 0; key < whites - 1; ++key)
    {
        if (key % 7 == 2 || key % 7 == 6)
            continue;
        painter.SetColor(gdi::Rgb(20, 20, 24));
        painter.Rectangle(box.x + (key + 0.7) * keyWidth, box.y, keyWidth * 0.6, box.h * 0.6);
        painter.Fill();
    }
}

void PaintKeyboardUpper(gdi::Painter& painter, bool on)
{
    PaintPanelBase(painter, true);
    PaintLogo(painter, 22, 12);
    const table::ButtonPlace* place = table::kKeyboardUpper;
    PaintCommonUpperButtons(painter, place[table::kKeyboardOnOff], place[table::kKeyboardVideo],
                            place[table::kKeyboardEditor], place[table::kKeyboardPrint], on);
    PaintTab(painter, BoxOf(place[table::kToFretboard]), "Guitar");
    PaintKeyboardIcon(painter, {400, 84, 240, 60});
    if (!on)
        PaintCaption(painter, 812, 150, "Velorin is off", 14);
}

void PaintKeyboardLower(gdi::Painter& painter)
{
    PaintPanelBase(painter, false);
    PaintChordDisplay(painter);
    PaintLabelButtons(painter, table::kKeyboardLower);
}

// The chord-level marker, keyed on black: everything black is left out when it is drawn, so
// its edge is drawn hard (no blending into the key).
void PaintLevelMarker(gdi::Painter& painter, const table::PictureSize& size)
{
    painter.SetAntialias(false);
    painter.SetColor(gdi::Rgb(255, 190, 60));
    painter.Ellipse(size.width / 2.0, size.height / 2.0, size.width / 2.0 - 4, size.height / 2.0 - 4);
    painter.Fill();
    painter.SetColor(gdi::Rgb(255, 244, 200));
    painter.Ellipse(size.width / 2.0 - 2, size.height / 2.0 - 2, 3, 3);
    painter.Fill();
}

PictureSpec Background(const char* file, std::function<void(gdi::Painter&)> paint)
{
    return {file, table::kWidth, table::kHeight,
            [paint](gdi::HDC, gdi::Painter& painter) { paint(painter); }};
}

PictureSpec ButtonPicture(const char* file, std::function<void(gdi::Painter&, const Box&)> paint)
{
    const table::PictureSize& size = SizeOf(file);
    const Box box{0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
    return {file, size.width, size.height, [paint, box](gdi::HDC, gdi::Painter& painter) { paint(painter, box); }};
}

std::vector<PictureSpec> PanelPictures()
{
    std::vector<PictureSpec> pictures;
    const char* const* fretboardUpper = table::kFretboardUpperBackgrounds;
    pictures.push_back(Background(fretboardUpper[0], [](gdi::Painter& p) { PaintFretboardUpper(p, Neck::NutLeft, true); }));
    pictures.push_back(Background(fretboardUpper[1], [](gdi::Painter& p) { PaintFretboardUpper(p, Neck::NutRight, true); }));
    pictures.push_back(Background(fretboardUpper[2], [](gdi::Painter& p) { PaintFretboardUpper(p, Neck::NutLeft, false); }));
    pictures.push_back(Background(fretboardUpper[3], [](gdi::Painter& p) { PaintFretboardUpper(p, Neck::NutRight, false); }));
    pictures.push_back(Background(table::kFretboardLowerBackgrounds[0],
                                  [](gdi::Painter& p) { PaintFretboardLower(p, Neck::NutLeft); }));
    pictures.push_back(Background(table::kFretboardLowerBackgrounds[1],
                                  [](gdi::Painter& p) { PaintFretboardLower(p, Neck::NutRight); }));
    pictures.push_back(Background(table::kKeyboardUpperBackgrounds[0], [](gdi::Painter& p) { PaintKeyboardUpper(p, true); }));
    pictures.push_back(Background(table::kKeyboardUpperBackgrounds[1], [](gdi::Painter& p) { PaintKeyboardUpper(p, false); }));
    pictures.push_back(Background(table::kKeyboardLowerBackgrounds[0], [](gdi::Painter& p) { PaintKeyboardLower(p); }));

    // The current choices.
    pictures.push_back(ButtonPicture("data002.dat", [](gdi::Painter& p, const Box& b) {
        PaintPositionButton(p, b, Look::Lit, Neck::NutLeft, true);
    }));
    pictures.push_back(ButtonPicture("data001.dat", [](gdi::Painter& p, const Box& b) {
        PaintPositionButton(p, b, Look::Lit, Neck::NutRight, true);
    }));
    static const char* const kLabelCaptions[3] = {"Fingers", "Notes", "Intervals"};
    for (int kind = 0; kind < 3; ++kind)
    {
        const char* caption = kLabelCaptions[kind];
        auto lit = [caption](gdi::Painter& p, const Box& b) { PaintButton(p, b, Look::Lit, caption); };
        pictures.push_back(ButtonPicture(table::kFretboardLower[kind].file, lit));
        pictures.push_back(ButtonPicture(table::kKeyboardLower[kind].file, lit));
    }
    pictures.push_back(ButtonPicture("data016.dat", [](gdi::Painter& p, const Box&) {
        PaintLevelMarker(p, SizeOf("data016.dat"));
    }));

    // Buttons that never show a choice: their pictures only give the hit boxes (they are
    // painted into the backgrounds), but they look like what they stand for all the same.
    pictures.push_back(ButtonPicture("data015.dat", [](gdi::Painter& p, const Box& b) { PaintButton(p, b, Look::Normal, ""); }));
    pictures.push_back(ButtonPicture("data037.dat", [](gdi::Painter& p, const Box& b) { PaintButton(p, b, Look::Normal, "Video"); }));
    pictures.push_back(ButtonPicture("data038.dat", [](gdi::Painter& p, const Box& b) { PaintButton(p, b, Look::On, "ON"); }));
    pictures.push_back(ButtonPicture("data023.dat", [](gdi::Painter& p, const Box& b) { PaintTab(p, b, "Keyboard"); }));
    pictures.push_back(ButtonPicture("data024.dat", [](gdi::Painter& p, const Box& b) { PaintTab(p, b, "Guitar"); }));
    return pictures;
}

const bool registered = RegisterPictureFamily("panels", &PanelPictures);

}  // namespace
