/*
 * Lays out and draws one frame of the plug-in. SetArea fits the design proportions into the
 * player's rectangle, and the area helpers derive the panel, instrument and lyrics rectangles from
 * that fit. Draw paints the panels, the instrument and the labels into an off-screen bitmap, then
 * copies it to the target with black margins. LayOut runs inside Draw only when the fitted area
 * differs from the one before the last SetArea, a rebuild is pending or the lyrics strip appeared
 * or vanished, and it clears the last two flags. RebuildInstrument swaps the instrument and
 * panels; during a click it parks the old ones until OnClick unwinds.
 */
#include "plugin/VisualizationView.h"

#include <cstdlib>

#include "chords/core/FretboardChordDatabase.h"
#include "drawing/ChordLabelPanel.h"
#include "drawing/LyricsLabelPanel.h"
#include "drawing/Fretboard.h"
#include "drawing/Keyboard.h"
#include "drawing/VisualInstrument.h"
#include "plugin/ControlPanel.h"
#include "plugin/FretboardControlPanels.h"
#include "plugin/KeyboardControlPanels.h"
#include "plugin/PanelGeometry.h"
#include "plugin/PluginController.h"
#include "plugin/PluginSettings.h"

namespace {

// The design space everything is laid out in, and its parts in design units.
constexpr int kDesignWidth = 922;
constexpr int kDesignHeight = 567;
constexpr double kPanelBand = 203.0;
constexpr double kInstrumentHeight = 167.0;
// Single-precision values, as the layout has always been computed with them.
constexpr float kLyricsStrip = 0.06f;
constexpr float kHeightPerWidth = 0.61496746540069580f;  // 567 / 922
constexpr float kWidthPerHeight = 1.62610232830047600f;  // 922 / 567
// Chord names on the lower panel, in pixels of its background.
constexpr double kNamesX = panel_geometry::kChordNamesX;
constexpr double kNamesY = panel_geometry::kChordNamesY;
constexpr double kCurrentNameHeight = 40.0;
constexpr double kComingNameHeight = 28.0;
constexpr double kLyricsHeight = 28.0;

// Rounds half up for non-negative values, e.g. Near(2.5) is 3. Negative values truncate toward
// zero after the shift, so Near(-2.5) is -2.
int Near(double x) { return static_cast<int>(x + 0.5); }
// Truncates toward zero, e.g. Cut(34.02) is 34.
int Cut(double x) { return static_cast<int>(x); }

gdi::RECT ToRect(const ViewRect& r)
{
    gdi::RECT rect;
    rect.left = r.left;
    rect.top = r.top;
    rect.right = r.right;
    rect.bottom = r.bottom;
    return rect;
}

}  // namespace

// The pointer is set on the first call only. The object is never deleted, so everything it owns
// stays alive for the rest of the process.
VisualizationView* VisualizationView::Instance()
{
    static VisualizationView* instance = new VisualizationView();
    return instance;
}

// The labels are created before RebuildInstrument runs, and RebuildInstrument reads the selected
// instrument from PluginController's settings. The controller must therefore be reachable on the
// first Instance call.
VisualizationView::VisualizationView()
    : chordLabels_(std::make_unique<ChordLabelPanel>()),
      lyricsLabel_(std::make_unique<LyricsLabelPanel>())
{
    chordLabels_->SetChordSpacing(15);
    chordLabels_->SetPixelsPerSecond(150);
    RebuildInstrument();
}

VisualizationView::~VisualizationView() = default;

// Only the width and height of the argument are used, and the result is measured from the window's
// origin. Example: 1000 x 500 gives a height of Near(614.97) = 615, which is above 500. The height
// is then capped at 500 and the width becomes Near(813.05) = 813. That gives left |187 / 2| = 93,
// top 0, so the area is {93, 0, 906, 500}.
ViewRect VisualizationView::FitArea(int left, int top, int right, int bottom)
{
    const int w = right - left;
    const int h = bottom - top;
    int fittedHeight = Near(static_cast<float>(w * static_cast<double>(kHeightPerWidth)));
    int fittedWidth = w;
    if (fittedHeight > h) {
        fittedHeight = h;
        fittedWidth = Near(static_cast<float>(h * static_cast<double>(kWidthPerHeight)));
    }
    ViewRect area;
    area.left = std::abs((w - fittedWidth) / 2);
    area.top = std::abs((h - fittedHeight) / 2);
    area.right = area.left + fittedWidth;
    area.bottom = area.top + fittedHeight;
    return area;
}

// previousArea_ keeps the fit from before this call so that Draw can see the layout is stale.
// windowRect_ keeps the raw rectangle, which sizes the off-screen bitmap and the black margins.
void VisualizationView::SetArea(int left, int top, int right, int bottom)
{
    previousArea_ = area_;
    area_ = FitArea(left, top, right, bottom);
    windowRect_ = ViewRect{left, top, right, bottom};
}

// The strip is 6% of the fitted height, truncated, e.g. 567 pixels give Cut(34.02) = 34. It is 0
// while the strip is hidden.
int VisualizationView::LyricsStripHeight() const
{
    const int h = area_.bottom - area_.top;
    return lyricsStripShown_ ? Cut(h * static_cast<double>(kLyricsStrip)) : 0;
}

// The top 203/567 of the height left above the strip. With a height of 567 and no strip, the
// bottom is top + 203. With a 34-pixel strip, the bottom is top + Near(533 / 567 * 203) = top +
// 191.
ViewRect VisualizationView::UpperPanelArea() const
{
    const int h = area_.bottom - area_.top - LyricsStripHeight();
    return ViewRect{area_.left, area_.top, area_.right,
                    Near(area_.top + h / static_cast<double>(kDesignHeight) * kPanelBand)};
}

// The same band, measured up from the bottom of the height left, then lifted above the strip.
// Example: area 0 to 567 with a 34-pixel strip gives a top of Near(567 - 190.82) - 34 = 342 and a
// bottom of 533.
ViewRect VisualizationView::LowerPanelArea() const
{
    const int strip = LyricsStripHeight();
    const int h = area_.bottom - area_.top - strip;
    return ViewRect{area_.left,
                    Near(area_.bottom - h / static_cast<double>(kDesignHeight) * kPanelBand) - strip,
                    area_.right, area_.bottom - strip};
}

// The height is 167/922 of the width, and the rectangle is centred in the height above the strip.
// In a 922 x 567 area without a strip this gives rows 200 to 367. If that height does not fit, it
// is capped and the width is narrowed by the design-space ratio.
ViewRect VisualizationView::InstrumentArea() const
{
    const int w = area_.right - area_.left;
    const int h = area_.bottom - area_.top - LyricsStripHeight();
    int height = Near(w * kInstrumentHeight / kDesignWidth);
    int width = w;
    if (height > h) {
        height = h;
        width = Near(static_cast<float>(h * static_cast<double>(kWidthPerHeight)));
    }
    ViewRect rect;
    rect.left = area_.left + Near((w - width) * 0.5);
    rect.top = area_.top + Near((h - height) * 0.5);
    rect.right = rect.left + width;
    rect.bottom = rect.top + height;
    return rect;
}

// The top is rounded here, while LyricsStripHeight truncates.
ViewRect VisualizationView::LyricsArea() const
{
    if (!lyricsStripShown_)
        return ViewRect{};
    const int h = area_.bottom - area_.top;
    return ViewRect{area_.left, Near(area_.bottom - h * static_cast<double>(kLyricsStrip)),
                    area_.right, area_.bottom};
}

// Panels and instrument are given geometry against the real target, not the memory context.
// ShowChord comes last, once the instrument has its new rectangle.
void VisualizationView::LayOut(gdi::HDC target)
{
    if (instrument_)
        instrument_->SetDrawingParameters(ToRect(InstrumentArea()), target);
    if (upperPanel_) {
        const ViewRect r = UpperPanelArea();
        upperPanel_->SetArea(r.left, r.top, r.right, r.bottom, target);
    }
    if (lowerPanel_) {
        const ViewRect r = LowerPanelArea();
        lowerPanel_->SetArea(r.left, r.top, r.right, r.bottom, target);
    }
    if (instrument_)
        instrument_->ShowChord(PluginController::Instance()->GetCurrentChord());
    rebuildPending_ = false;
    layoutChanged_ = false;
}

// The bitmap spans from the window origin to the right and bottom of the window, so window
// coordinates can be used in it unchanged. If either GDI object cannot be made, nothing is drawn
// for this frame. Painting order panels, instrument, labels puts the chord names and lyrics on
// top.
void VisualizationView::Draw(gdi::HDC target, unsigned now)
{
    if (target == nullptr)
        return;
    gdi::UniqueDC memory(gdi::CreateCompatibleDC(target));
    gdi::UniqueBitmap picture(gdi::CreateCompatibleBitmap(target, windowRect_.right, windowRect_.bottom));
    if (!memory || !picture)
        return;
    gdi::ScopedSelect<gdi::HBITMAP> selected(memory.get(), picture.get());

    if (area_ != previousArea_ || rebuildPending_ || layoutChanged_)
        LayOut(target);
    if (upperPanel_)
        upperPanel_->Draw(memory.get());
    if (lowerPanel_)
        lowerPanel_->Draw(memory.get());
    if (instrument_)
        instrument_->DrawInstrument(memory.get());
    DrawLabels(memory.get(), now);
    Present(target, memory.get());
}

// Label positions and text heights follow the lower panel's scale factors. When the lyrics state
// flips, only layoutChanged_ is set here. This frame is already laid out, so the strip is reserved
// on the next Draw.
void VisualizationView::DrawLabels(gdi::HDC memory, unsigned now)
{
    if (!lowerPanel_)
        return;
    const double sx = lowerPanel_->GetScaleHoriz();
    const double sy = lowerPanel_->GetScaleVert();
    const ViewRect panel = LowerPanelArea();
    chordLabels_->DrawChordNames(memory, panel.left + Near(kNamesX * sx), panel.top + Near(kNamesY * sy),
                                 Cut(kCurrentNameHeight * sy), Cut(kComingNameHeight * sy), now);
    if (lyricsLabel_->HasLyrics()) {
        if (!lyricsStripShown_)
            layoutChanged_ = true;
        lyricsStripShown_ = true;
        const ViewRect strip = LyricsArea();
        // The lyric is centred in the strip, with the centre rounded through single precision.
        lyricsLabel_->DrawLyrics(memory, Near(static_cast<float>((strip.left + strip.right) * 0.5)),
                                 Near(static_cast<float>((strip.top + strip.bottom) * 0.5)),
                                 Cut(kLyricsHeight * sy));
    } else {
        if (lyricsStripShown_)
            layoutChanged_ = true;
        lyricsStripShown_ = false;
    }
}

// Fills the margins left of, right of and below the fitted area with black. Then it copies the
// picture from the origin to the area's bottom-right corner.
void VisualizationView::Present(gdi::HDC target, gdi::HDC memory) const
{
    const gdi::COLORREF black = gdi::Rgb(0, 0, 0);
    gdi::FillRect(target, ToRect(ViewRect{0, 0, area_.left, windowRect_.bottom}), black);
    gdi::FillRect(target, ToRect(ViewRect{area_.right, 0, windowRect_.right, windowRect_.bottom}), black);
    gdi::FillRect(target, ToRect(ViewRect{area_.left, area_.bottom, area_.right, windowRect_.bottom}), black);
    gdi::BitBlt(target, 0, 0, area_.right, area_.bottom, memory, 0, 0);
}

void VisualizationView::TriggerEvents(unsigned now)
{
    PluginController::Instance()->TriggerEvents(now);
}

void VisualizationView::Stop()
{
    if (instrument_)
        instrument_->Clear();
    chordLabels_->Clear();
    lyricsLabel_->Clear();
}

// The lower panel is tested first. A point on a panel's edge reaches neither panel, because
// containment is strict. clickDepth_ counts nested clicks, so a rebuild triggered by the action
// retires objects instead of destroying them. The retired lists are emptied only when the
// outermost click returns.
void VisualizationView::OnClick(int x, int y)
{
    ++clickDepth_;
    if (lowerPanel_ && LowerPanelArea().StrictlyContains(x, y))
        lowerPanel_->OnClick(x, y);
    else if (upperPanel_ && UpperPanelArea().StrictlyContains(x, y))
        upperPanel_->OnClick(x, y);
    // The objects held now, which the action may have replaced.
    if (instrument_)
        instrument_->NotifyEvent();
    if (upperPanel_)
        upperPanel_->Refresh();
    if (lowerPanel_)
        lowerPanel_->Refresh();
    if (--clickDepth_ == 0) {
        retiredInstruments_.clear();
        retiredPanels_.clear();
    }
}

// Outside a click, the resets destroy the old objects at once; inside one, the moves leave null
// pointers and the resets do nothing. Any selection other than 0 or 1 leaves all three null, and
// every drawing and click path skips null members. rebuildPending_ forces LayOut on the next Draw.
void VisualizationView::RebuildInstrument()
{
    if (clickDepth_ > 0) {
        retiredInstruments_.push_back(std::move(instrument_));
        retiredPanels_.push_back(std::move(upperPanel_));
        retiredPanels_.push_back(std::move(lowerPanel_));
    }
    instrument_.reset();
    upperPanel_.reset();
    lowerPanel_.reset();

    PluginController* controller = PluginController::Instance();
    switch (controller->GetSettings().GetSelectedInstrument()) {
    case 0:
        instrument_ = std::make_unique<ScreenFretboard>(controller->GetChordDatabase());
        upperPanel_ = std::make_unique<FretboardSuperiorControlPanel>();
        lowerPanel_ = std::make_unique<FretboardInferiorControlPanel>();
        break;
    case 1:
        instrument_ = std::make_unique<ScreenKeyboard>();
        upperPanel_ = std::make_unique<KeyboardSuperiorControlPanel>();
        lowerPanel_ = std::make_unique<KeyboardInferiorControlPanel>();
        break;
    default:
        break;
    }
    rebuildPending_ = true;
    ApplySettings();
}

// The kind of instrument is found by dynamic_cast. A null instrument, or one that is neither kind,
// gets nothing. The settings' integers are cast straight to the enumerations.
void VisualizationView::ApplySettings()
{
    const PluginSettings& settings = PluginController::Instance()->GetSettings();
    if (auto* fretboard = dynamic_cast<Fretboard*>(instrument_.get())) {
        fretboard->SetPosition(static_cast<EFretboardPosition>(settings.GetFretPos()));
        fretboard->SetChordsDifficulty(static_cast<harmokit::ECustomChordSet>(settings.GetChordLevel()));
        fretboard->SetLabelType(static_cast<EFretboardLabel>(settings.GetFretLabelType()));
    } else if (auto* keyboard = dynamic_cast<Keyboard*>(instrument_.get())) {
        keyboard->SetLabelType(static_cast<EKeyboardLabel>(settings.GetKeybLabelType()));
    }
}

VisualInstrument* VisualizationView::GetInstrument() const { return instrument_.get(); }
ControlPanel* VisualizationView::GetUpperPanel() const { return upperPanel_.get(); }
ControlPanel* VisualizationView::GetLowerPanel() const { return lowerPanel_.get(); }
ChordLabelPanel* VisualizationView::GetChordLabelPanel() const { return chordLabels_.get(); }
LyricsLabelPanel* VisualizationView::GetLyricsLabelPanel() const { return lyricsLabel_.get(); }
ViewRect VisualizationView::GetArea() const { return area_; }
bool VisualizationView::IsLyricsStripShown() const { return lyricsStripShown_; }
