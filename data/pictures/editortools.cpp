// The chord editor's tool pictures (19 x 19, "editor-tool-<name>.png") and its window icon
// (48 x 48, "velorin-editor-icon.png"), drawn as simple glyphs on a light ground.

#include "data/pictures/PictureFamily.h"

#include <cmath>

namespace {

// Every tool picture is a square of this side, and Ground fills all of it.
constexpr int kSide = 19;
constexpr gdi::COLORREF kGround = gdi::Rgb(236, 236, 236);
constexpr gdi::COLORREF kInk = gdi::Rgb(40, 48, 64);
constexpr gdi::COLORREF kAccent = gdi::Rgb(40, 110, 190);

// The bitmap starts black, so each tool glyph first gets this light ground.
void Ground(gdi::Painter& p)
{
    p.SetColor(kGround);
    p.Rectangle(0, 0, kSide, kSide);
    p.Fill();
}

// FillPreserve keeps the sheet's outline, so Stroke then traces the same path. The second path
// draws the folded corner at 12,2 to 15,5.
void Page(gdi::Painter& p)
{
    p.SetColor(gdi::Rgb(255, 255, 255));
    p.MoveTo(4, 2);
    p.LineTo(12, 2);
    p.LineTo(15, 5);
    p.LineTo(15, 17);
    p.LineTo(4, 17);
    p.ClosePath();
    p.FillPreserve();
    p.SetColor(kInk);
    p.Stroke(1);
    p.MoveTo(12, 2);
    p.LineTo(12, 5);
    p.LineTo(15, 5);
    p.Stroke(1);
}

void Folder(gdi::Painter& p)
{
    p.SetColor(gdi::Rgb(232, 190, 90));
    p.MoveTo(2, 5);
    p.LineTo(7, 5);
    p.LineTo(9, 7);
    p.LineTo(17, 7);
    p.LineTo(17, 16);
    p.LineTo(2, 16);
    p.ClosePath();
    p.FillPreserve();
    p.SetColor(kInk);
    p.Stroke(1);
    p.SetColor(kAccent);
    p.MoveTo(9.5, 14);
    p.LineTo(9.5, 9);
    p.Stroke(1.6);
    p.MoveTo(7, 11);
    p.LineTo(9.5, 8.5);
    p.LineTo(12, 11);
    p.Stroke(1.6);
}

void Disk(gdi::Painter& p)
{
    p.SetColor(kAccent);
    p.RoundedRectangle(2.5, 2.5, 14, 14, 1.5);
    p.Fill();
    p.SetColor(gdi::Rgb(255, 255, 255));
    p.Rectangle(5, 3, 9, 5);
    p.Fill();
    p.SetColor(gdi::Rgb(200, 200, 200));
    p.Rectangle(5, 11, 9, 5);
    p.Fill();
}

// The order matters here. The paper sheet (y 2 to 8) goes first so the body, starting at y 7,
// covers its lower edge. The output sheet goes last so it lies on top of the body.
void Printer(gdi::Painter& p)
{
    p.SetColor(gdi::Rgb(255, 255, 255));
    p.Rectangle(5, 2, 9, 6);
    p.FillPreserve();
    p.SetColor(kInk);
    p.Stroke(1);
    p.SetColor(gdi::Rgb(120, 128, 140));
    p.RoundedRectangle(2, 7, 15, 7, 1.5);
    p.Fill();
    p.SetColor(gdi::Rgb(255, 255, 255));
    p.Rectangle(5, 12, 9, 5);
    p.FillPreserve();
    p.SetColor(kInk);
    p.Stroke(1);
}

void Film(gdi::Painter& p)
{
    p.SetColor(kInk);
    p.Rectangle(2, 4, 15, 11);
    p.Fill();
    p.SetColor(gdi::Rgb(255, 255, 255));
    // All eight sprocket holes are added to one path and filled together by the single Fill that
    // follows.
    for (int hole = 0; hole < 4; ++hole) {
        p.Rectangle(3.5 + hole * 3.6, 5, 2, 1.5);
        p.Rectangle(3.5 + hole * 3.6, 12.5, 2, 1.5);
    }
    p.Fill();
    p.SetColor(gdi::Rgb(240, 150, 40));
    p.MoveTo(8, 7.5);
    p.LineTo(12, 9.5);
    p.LineTo(8, 11.5);
    p.ClosePath();
    p.Fill();
}

// The lens is centred at 8,8 with radius 5.5, and the handle runs from 12,12 to 17,17. The minus
// bar is always drawn; plus adds the vertical bar, and one Stroke draws both bars.
void Magnifier(gdi::Painter& p, bool plus)
{
    p.SetColor(gdi::Rgb(255, 255, 255));
    p.Ellipse(8, 8, 5.5, 5.5);
    p.FillPreserve();
    p.SetColor(kInk);
    p.Stroke(1.6);
    p.SetRoundCaps(true);
    p.MoveTo(12, 12);
    p.LineTo(17, 17);
    p.Stroke(2.4);
    p.SetColor(kAccent);
    p.MoveTo(5.5, 8);
    p.LineTo(10.5, 8);
    if (plus) {
        p.MoveTo(8, 5.5);
        p.LineTo(8, 10.5);
    }
    p.Stroke(1.6);
}

void Play(gdi::Painter& p)
{
    p.SetColor(gdi::Rgb(40, 150, 70));
    p.MoveTo(5, 3);
    p.LineTo(16, 9.5);
    p.LineTo(5, 16);
    p.ClosePath();
    p.Fill();
}

void Pause(gdi::Painter& p)
{
    p.SetColor(kInk);
    p.Rectangle(5, 3, 3.5, 13);
    p.Rectangle(10.5, 3, 3.5, 13);
    p.Fill();
}

void Stop(gdi::Painter& p)
{
    p.SetColor(gdi::Rgb(190, 50, 40));
    p.Rectangle(4, 4, 11, 11);
    p.Fill();
}

// The icon is 48 x 48 and gets no Ground. Outside the rounded rectangle the corners stay the
// bitmap's black.
void Icon(gdi::Painter& p)
{
    p.SetLinearGradient(0, 0, 0, 48, {{0.0, gdi::Rgb(52, 72, 110)}, {1.0, gdi::Rgb(16, 22, 40)}});
    p.RoundedRectangle(1, 1, 46, 46, 8);
    p.Fill();
    // Three strings across, a chord dot on two of them, and a waveform beneath.
    p.SetColor(gdi::Rgb(220, 220, 226));
    // The strings lie at y 10, 17 and 24. The dots at 17.5 and 24.5 land on strings 1 and 2.
    for (int string = 0; string < 3; ++string) {
        p.Rectangle(6, 10 + string * 7, 36, 1.2);
    }
    p.Fill();
    p.SetColor(gdi::Rgb(250, 170, 40));
    p.Ellipse(18, 17.5, 3.5, 3.5);
    p.Ellipse(30, 24.5, 3.5, 3.5);
    p.Fill();
    p.SetColor(gdi::Rgb(110, 200, 240));
    p.MoveTo(6, 38);
    // A sine of (x-6)*0.7, damped by a slow cosine and scaled by 5, keeps the wave between y 33
    // and 43.
    for (int x = 6; x <= 42; ++x) p.LineTo(x, 38 + 5 * std::sin((x - 6) * 0.7) * std::cos((x - 6) * 0.13));
    p.Stroke(1.5);
}

// Builds "editor-tool-<name>.png". The lambda captures the glyph's function pointer and always
// paints Ground first.
PictureSpec Tool(const char* name, void (*draw)(gdi::Painter&))
{
    return {std::string("editor-tool-") + name + ".png", kSide, kSide, [draw](gdi::HDC, gdi::Painter& painter) {
                Ground(painter);
                draw(painter);
            }};
}

// The zoom entries are captureless lambdas, which convert to the plain function pointer that Tool
// takes.
std::vector<PictureSpec> EditorPictures()
{
    return {
        Tool("new", &Page),
        Tool("import", &Folder),
        Tool("export", &Disk),
        Tool("print", &Printer),
        Tool("exportToVideo", &Film),
        Tool("zoomin", [](gdi::Painter& p) { Magnifier(p, true); }),
        Tool("zoomout", [](gdi::Painter& p) { Magnifier(p, false); }),
        Tool("play", &Play),
        Tool("pause", &Pause),
        Tool("stop", &Stop),
        {"velorin-editor-icon.png", 48, 48, [](gdi::HDC, gdi::Painter& painter) { Icon(painter); }},
    };
}

const bool registered = RegisterPictureFamily("editor", &EditorPictures);

} // namespace
