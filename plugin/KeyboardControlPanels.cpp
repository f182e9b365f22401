/*
 * Keyboard panels whose two backgrounds depend only on whether the plug-in is switched on. Each
 * concrete constructor passes its on and off files to the base and then calls its own
 * LoadSelectors, so that the override is the one that runs. In each LoadSelectors, a button's
 * index is its insertion order, and the lower panel's UpdateSelection relies on this by selecting
 * the button whose index equals the current label type.
 */
#include "plugin/KeyboardControlPanels.h"

#include "drawing/GdiImage.h"
#include "plugin/PanelActions.h"
#include "plugin/PanelGeometry.h"
#include "plugin/PluginController.h"
#include "plugin/PluginSettings.h"

namespace geometry = panel_geometry;

KeyboardControlPanel::KeyboardControlPanel(const char* on, const char* off)
{
    backgrounds_[0] = std::make_unique<GdiImage>(on);
    backgrounds_[1] = std::make_unique<GdiImage>(off);
}

KeyboardControlPanel::~KeyboardControlPanel() = default;

Image* KeyboardControlPanel::GetBackground()
{
    // Index 0 is used when the plug-in is enabled, index 1 when it is not.
    return backgrounds_[controller_->GetSettings().IsPluginEnabled() ? 0 : 1].get();
}

KeyboardSuperiorControlPanel::KeyboardSuperiorControlPanel()
    : KeyboardControlPanel(geometry::kKeyboardUpperBackgrounds[0], geometry::kKeyboardUpperBackgrounds[1])
{
    LoadSelectors();
}

void KeyboardSuperiorControlPanel::LoadSelectors()
{
    using namespace PanelActions;
    const geometry::ButtonPlace* place = geometry::kKeyboardUpper;
    // SelectInstrument(0) switches to the fretboard, while the fretboard panel uses 1 to switch to
    // this keyboard.
    AddSelector(place[geometry::kKeyboardOnOff], [] { SwitchOnOrOff(); });
    AddSelector(place[geometry::kKeyboardPrint], [] { PrintChordSheet(); });
    AddSelector(place[geometry::kKeyboardEditor], [] { LaunchEditor(false); });
    AddSelector(place[geometry::kKeyboardVideo], [] { LaunchEditor(true); });
    AddSelector(place[geometry::kToFretboard], [] { SelectInstrument(0); });
}

KeyboardInferiorControlPanel::KeyboardInferiorControlPanel()
    : KeyboardControlPanel(geometry::kKeyboardLowerBackgrounds[0], geometry::kKeyboardLowerBackgrounds[1])
{
    LoadSelectors();
}

void KeyboardInferiorControlPanel::LoadSelectors()
{
    using namespace PanelActions;
    for (int labelType = 0; labelType < 3; ++labelType)
        AddSelector(geometry::kKeyboardLower[labelType], [labelType] { SetKeyboardLabelType(labelType); });
}

void KeyboardInferiorControlPanel::UpdateSelection()
{
    ControlPanel::UpdateSelection();
    // A label type outside 0..2 selects no button, because SelectButton checks the range.
    SelectButton(controller_->GetSettings().GetKeybLabelType());
}
