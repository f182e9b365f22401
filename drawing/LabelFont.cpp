/*
 * GDI helpers for label text: a semi-bold Arial font factory, measuring and drawing with the font
 * selected only for the call, and a byte cap that keeps very long texts cheap to lay out.
 */
#include "drawing/LabelFont.h"

gdi::UniqueFont CreateLabelFont(int height)
{
    return gdi::UniqueFont(gdi::CreateFont(height, 0, 0, 0, gdi::FW_SEMIBOLD, false, false, false, gdi::ANSI_CHARSET,
                                           gdi::OUT_STROKE_PRECIS, gdi::CLIP_STROKE_PRECIS, gdi::ANTIALIASED_QUALITY,
                                           gdi::VARIABLE_PITCH_ROMAN, "Arial"));
}

gdi::SIZE MeasureLabelText(gdi::HDC dc, gdi::HFONT font, const std::string& text)
{
    gdi::SIZE size;
    // The scoped selection puts the context's previous font back when the function returns.
    gdi::ScopedSelect<gdi::HFONT> select(dc, font);
    gdi::GetTextExtentPoint(dc, text, &size);
    return size;
}

gdi::SIZE DrawLabelText(gdi::HDC dc, gdi::HFONT font, gdi::COLORREF color, const std::string& text, int x, int y)
{
    gdi::SIZE size;
    gdi::ScopedSelect<gdi::HFONT> select(dc, font);
    const gdi::COLORREF previousColor = gdi::SetTextColor(dc, color);
    // Transparent mode draws only the glyphs over the picture, without a filled box behind them.
    const int previousMode = gdi::SetBkMode(dc, gdi::TRANSPARENT);
    gdi::GetTextExtentPoint(dc, text, &size);
    gdi::TextOut(dc, x, y, text);
    // Colour and mode are restored so later drawing on the shared context is unaffected.
    gdi::SetTextColor(dc, previousColor);
    gdi::SetBkMode(dc, previousMode);
    return size;
}

std::string DrawnLabelText(const std::string& text)
{
    if (text.size() <= MaxLabelBytes)
        return text;
    std::size_t end = MaxLabelBytes;
    // UTF-8 continuation bytes have the form 10xxxxxx; stepping back over them cuts before a whole
    // character. If byte 4096 continues a character that starts at byte 4095, end becomes 4095 and
    // 4095 bytes are kept.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}
