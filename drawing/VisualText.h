#pragma once

#include "drawing/EColor.h"

#include <string>

// A short text composed into an image buffer: centred on (x, y), in design pixels, with a bold
// font whose character height is the font size in design pixels.
class VisualText
{
public:
    VisualText(const std::string& text, int fontSize, EColor color, int x, int y);
    VisualText(int fontSize, EColor color, const std::string& fontName);
    VisualText(const std::string& text, const std::string& fontName, int fontSize, EColor color, int x, int y);
    virtual ~VisualText();

    int GetX() const;
    void SetX(int x);
    int GetY() const;
    void SetY(int y);
    int GetFontSize() const;
    const std::string& GetText() const;
    void SetText(const std::string& text);
    const std::string& GetFontName() const;
    EColor GetFontColor() const;

private:
    int x_ = 0;
    int y_ = 0;
    std::string text_;
    std::string fontName_ = "Arial";
    int fontSize_ = 0;
    EColor fontColor_ = COLOR_BLACK;
};
