/*
 * Keeps the name of the current chord and the coming chords with their start times, and draws them
 * on one bottom line through GDI: the current name in white at x, then each coming name in
 * blue-grey. PlaceComingNames does the layout without a device context; DrawChordNames measures
 * every text first and hands the widths to it. Each stored name goes through ShownName.
 */
#include "drawing/ChordLabelPanel.h"

#include "drawing/LabelFont.h"

namespace {

const gdi::COLORREF kCurrentColor = gdi::Rgb(255, 255, 255);
const gdi::COLORREF kComingColor = gdi::Rgb(113, 150, 185);

// An empty name is stored as "-", which is also what Clear shows.
std::string ShownName(const std::string& name)
{
    return name.empty() ? "-" : name;
}

}  // namespace

ChordLabelPanel::ChordLabelPanel() = default;

void ChordLabelPanel::SetChordsNames(std::string current, const std::vector<ComingChord>& coming)
{
    currentName_ = ShownName(current);
    comingNames_.clear();
    for (const ComingChord& chord : coming)
        comingNames_.emplace_back(ShownName(chord.first), chord.second);
}

void ChordLabelPanel::Clear()
{
    SetChordsNames("", {});
}

void ChordLabelPanel::SetChordSpacing(int pixels)
{
    chordSpacing_ = pixels;
}

void ChordLabelPanel::SetPixelsPerSecond(int pixels)
{
    pixelsPerSecond_ = pixels;
}

const std::string& ChordLabelPanel::GetCurrentName() const
{
    return currentName_;
}

const std::vector<ChordLabelPanel::ComingChord>& ChordLabelPanel::GetComingNames() const
{
    return comingNames_;
}

std::vector<long long> ChordLabelPanel::PlaceComingNames(int x, long long currentEnd, const std::vector<int>& widths,
                                                         unsigned now) const
{
    // Signed 64-bit: a name whose start has already passed is pushed right after the name
    // before it instead of wrapping around to the far right.
    std::vector<long long> lefts;
    long long end = currentEnd;
    // Stops at the shorter of the names and the widths, so a short widths list places fewer names.
    for (size_t i = 0; i < comingNames_.size() && i < widths.size(); ++i)
    {
        // Both sides are widened before subtracting, so a start already passed gives a negative
        // distance instead of an unsigned wrap. Example: x 100, currentEnd 140, spacing 15, 150
        // px/s, now 1000, start 2000: left = 100 + 1000*150/1000 = 250, past 155, kept.
        const long long untilStart = static_cast<long long>(comingNames_[i].second) - static_cast<long long>(now);
        long long left = x + untilStart * pixelsPerSecond_ / 1000;
        if (left < end + chordSpacing_)
            left = end + chordSpacing_;
        lefts.push_back(left);
        // Continuing the example with width 60: end 310; a next start of 2100 gives 265, below
        // 325, so it is pushed to 325.
        end = left + widths[i];
    }
    return lefts;
}

void ChordLabelPanel::DrawChordNames(gdi::HDC dc, int x, int y, int currentHeight, int comingHeight,
                                     unsigned now) const
{
    if (dc == nullptr)
        return;
    gdi::UniqueFont currentFont = CreateLabelFont(currentHeight);
    const gdi::SIZE currentSize = MeasureLabelText(dc, currentFont.get(), currentName_);
    // y is the bottom edge, so the text top is y minus the measured height.
    DrawLabelText(dc, currentFont.get(), kCurrentColor, currentName_, x, y - currentSize.cy);

    gdi::UniqueFont comingFont = CreateLabelFont(comingHeight);
    std::vector<int> widths;
    std::vector<int> heights;
    for (const ComingChord& chord : comingNames_)
    {
        const gdi::SIZE size = MeasureLabelText(dc, comingFont.get(), chord.first);
        widths.push_back(size.cx);
        heights.push_back(size.cy);
    }
    // x is widened before adding the width, matching the 64-bit positions PlaceComingNames
    // returns.
    const std::vector<long long> lefts = PlaceComingNames(x, static_cast<long long>(x) + currentSize.cx, widths, now);
    for (size_t i = 0; i < lefts.size(); ++i)
    {
        // Far beyond the context there is nothing to draw (and the value may not fit an int).
        if (lefts[i] > 1000000)
            break;
        DrawLabelText(dc, comingFont.get(), kComingColor, comingNames_[i].first, static_cast<int>(lefts[i]),
                      y - heights[i]);
    }
}
