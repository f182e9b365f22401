/*
 * Two fretboard panels built on a base that holds four backgrounds. Each concrete constructor
 * passes its four background files to the base and then calls its own LoadSelectors. A button's
 * index is its position in insertion order, and UpdateSelection passes indices taken from the
 * geometry tables to SelectButton. Those indices select the right buttons only while buttons are
 * added in the same order as their places' indices. Each button's action calls a PanelActions
 * function with a value captured when the button is built.
 */
#include "plugin/FretboardControlPanels.h"

#include "drawing/GdiImage.h"
#include "plugin/PanelActions.h"
#include "plugin/PanelGeometry.h"
#include "plugin/PluginController.h"
#include "plugin/PluginSettings.h"

namespace geometry = panel_geometry;

FretboardControlPanel::FretboardControlPanel(const char* first, const char* second, const char* third,
                                             const char* fourth)
{
    backgrounds_[0] = std::make_unique<GdiImage>(first);
    backgrounds_[1] = std::make_unique<GdiImage>(second);
    backgrounds_[2] = std::make_unique<GdiImage>(third);
    backgrounds_[3] = std::make_unique<GdiImage>(fourth);
}

FretboardControlPanel::~FretboardControlPanel() = default;

Image* FretboardControlPanel::GetBackground()
{
    const PluginSettings& settings = controller_->GetSettings();
    // The != 0 turns the returned value into a bool.
    const bool on = settings.IsPluginEnabled() != 0;
    // Position 2 while switched off, for example, gives backgrounds_[3].
    switch (settings.GetFretPos()) {
    case 1:
    case 3:
        return backgrounds_[on ? 0 : 2].get();
    case 0:
    case 2:
        return backgrounds_[on ? 1 : 3].get();
    default:
        return nullptr;
    }
}

FretboardSuperiorControlPanel::FretboardSuperiorControlPanel()
    : FretboardControlPanel(geometry::kFretboardUpperBackgrounds[0], geometry::kFretboardUpperBackgrounds[1],
                            geometry::kFretboardUpperBackgrounds[2], geometry::kFretboardUpperBackgrounds[3])
{
    // This call belongs here, not in the base constructor: during base construction, the virtual
    // call would not reach this override.
    LoadSelectors();
}

void FretboardSuperiorControlPanel::LoadSelectors()
{
    using namespace PanelActions;
    const geometry::ButtonPlace* place = geometry::kFretboardUpper;
    // Buttons are added in this order: on/off; positions 1, 3, 0 and 2; print; editor; the three
    // levels; video; keyboard. UpdateSelection's button indices rely on this order.
    AddSelector(place[geometry::kOnOff], [] { SwitchOnOrOff(); });
    AddSelector(place[geometry::kPosition1], [] { SetFretPosition(1); });
    AddSelector(place[geometry::kPosition3], [] { SetFretPosition(3); });
    AddSelector(place[geometry::kPosition0], [] { SetFretPosition(0); });
    AddSelector(place[geometry::kPosition2], [] { SetFretPosition(2); });
    AddSelector(place[geometry::kPrint], [] { PrintChordSheet(); });
    AddSelector(place[geometry::kEditor], [] { LaunchEditor(false); });
    for (int level = 0; level < 3; ++level) {
        // Keyed on black: only the marker itself is drawn over the background.
        const geometry::ButtonPlace& marker = place[geometry::kLevel0 + level];
        // This picture is built with black as its colour key, and since this constructor takes no
        // position, x and y are set separately.
        auto picture = std::make_unique<GdiImage>(marker.file, COLOR_BLACK);
        picture->SetX(marker.x);
        picture->SetY(marker.y);
        // level is captured by value, so each of the three buttons keeps its own level.
        AddSelector(std::move(picture), [level] { SetChordLevel(level); });
    }
    AddSelector(place[geometry::kVideo], [] { LaunchEditor(true); });
    AddSelector(place[geometry::kToKeyboard], [] { SelectInstrument(1); });
}

void FretboardSuperiorControlPanel::UpdateSelection()
{
    ControlPanel::UpdateSelection();
    const PluginSettings& settings = controller_->GetSettings();
    const int position = settings.GetFretPos();
    // The range check keeps the kPositionButton lookup inside the table; position 2 selects
    // kPositionButton[2].
    if (position >= 0 && position < 4)
        SelectButton(geometry::kPositionButton[position]);
    const int level = settings.GetChordLevel();
    if (level >= 0 && level < 3)
        SelectButton(geometry::kLevel0 + level);
}

FretboardInferiorControlPanel::FretboardInferiorControlPanel()
    : FretboardControlPanel(geometry::kFretboardLowerBackgrounds[0], geometry::kFretboardLowerBackgrounds[1],
                            geometry::kFretboardLowerBackgrounds[2], geometry::kFretboardLowerBackgrounds[3])
{
    LoadSelectors();
}

void FretboardInferiorControlPanel::LoadSelectors()
{
    using namespace PanelActions;
    // Button index equals label type, and UpdateSelection relies on that.
    for (int labelType = 0; labelType < 3; ++labelType)
        AddSelector(geometry::kFretboardLower[labelType], [labelType] { SetFretLabelType(labelType); });
}

void FretboardInferiorControlPanel::UpdateSelection()
{
    ControlPanel::UpdateSelection();
    // The label type is used directly as the button index; a value outside 0..2 selects nothing
    // because of SelectButton's range check.
    SelectButton(controller_->GetSettings().GetFretLabelType());
}
