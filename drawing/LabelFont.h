#pragma once

#include "platform/gdi/Gdi.h"

#include <string>

// The semi-bold "Arial" both label panels draw with, and one text drawn with it in transparent
// mode, the context's previous font, colour and background mode restored afterwards.
gdi::UniqueFont CreateLabelFont(int height);
// Draws the text with its top-left corner at (x, y) and returns its measured size.
gdi::SIZE DrawLabelText(gdi::HDC dc, gdi::HFONT font, gdi::COLORREF color, const std::string& text, int x, int y);
gdi::SIZE MeasureLabelText(gdi::HDC dc, gdi::HFONT font, const std::string& text);
