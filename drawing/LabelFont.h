#pragma once

#include "platform/gdi/Gdi.h"

#include <cstddef>
#include <string>

// The semi-bold "Arial" both label panels draw with, and one text drawn with it in transparent
// mode, the context's previous font, colour and background mode restored afterwards.
gdi::UniqueFont CreateLabelFont(int height);
// Draws the text with its top-left corner at (x, y) and returns its measured size.
gdi::SIZE DrawLabelText(gdi::HDC dc, gdi::HFONT font, gdi::COLORREF color, const std::string& text, int x, int y);
gdi::SIZE MeasureLabelText(gdi::HDC dc, gdi::HFONT font, const std::string& text);

// The part of a text a label draws: its first MaxLabelBytes bytes, cut where a character starts.
// Far wider than any window, so nothing visible is lost; a text read from a file may be
// megabytes long, and laying all of it out at every frame would freeze the program.
constexpr std::size_t MaxLabelBytes = 4096;
std::string DrawnLabelText(const std::string& text);
