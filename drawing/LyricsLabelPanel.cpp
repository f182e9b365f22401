/*
 * Holds one lyrics line and draws at most MaxLabelBytes of it in white, centred on a point, with a
 * font created for each call at the given height.
 */
#include "drawing/LyricsLabelPanel.h"

#include "drawing/LabelFont.h"

LyricsLabelPanel::LyricsLabelPanel() = default;

void LyricsLabelPanel::SetLyrics(std::string line, float)
{
    line_ = std::move(line);
}

void LyricsLabelPanel::Clear()
{
    line_.clear();
}

bool LyricsLabelPanel::HasLyrics() const
{
    return !line_.empty();
}

const std::string& LyricsLabelPanel::GetLyrics() const
{
    return line_;
}

void LyricsLabelPanel::DrawLyrics(gdi::HDC dc, int centreX, int centreY, int height) const
{
    if (dc == nullptr)
        return;
    gdi::UniqueFont font = CreateLabelFont(height);
    const std::string line = DrawnLabelText(line_);
    const gdi::SIZE size = MeasureLabelText(dc, font.get(), line);
    // The text box is centred by half its size, rounded: a width of 101 gives 51, so the text
    // starts at centreX - 51.
    DrawLabelText(dc, font.get(), gdi::Rgb(255, 255, 255), line, centreX - static_cast<int>(size.cx * 0.5 + 0.5),
                  centreY - static_cast<int>(size.cy * 0.5 + 0.5));
}
