/*
 * A plain value object for one text: position, text, font name, size and colour. Only the position
 * and the text have setters, so the font is fixed at construction; Keyboard copy-constructs these
 * to clone labels.
 */
#include "drawing/VisualText.h"

// This constructor keeps the member default font name, "Arial".
VisualText::VisualText(const std::string& text, int fontSize, EColor color, int x, int y)
    : x_(x), y_(y), text_(text), fontSize_(fontSize), fontColor_(color)
{
}

// The text stays empty and the position stays at (0, 0) until SetText, SetX and SetY are called,
// as Keyboard does for each drawing.
VisualText::VisualText(int fontSize, EColor color, const std::string& fontName)
    : fontName_(fontName), fontSize_(fontSize), fontColor_(color)
{
}

VisualText::VisualText(const std::string& text, const std::string& fontName, int fontSize, EColor color, int x, int y)
    : x_(x), y_(y), text_(text), fontName_(fontName), fontSize_(fontSize), fontColor_(color)
{
}

VisualText::~VisualText() = default;

int VisualText::GetX() const
{
    return x_;
}

void VisualText::SetX(int x)
{
    x_ = x;
}

int VisualText::GetY() const
{
    return y_;
}

void VisualText::SetY(int y)
{
    y_ = y;
}

int VisualText::GetFontSize() const
{
    return fontSize_;
}

const std::string& VisualText::GetText() const
{
    return text_;
}

void VisualText::SetText(const std::string& text)
{
    text_ = text;
}

const std::string& VisualText::GetFontName() const
{
    return fontName_;
}

EColor VisualText::GetFontColor() const
{
    return fontColor_;
}
