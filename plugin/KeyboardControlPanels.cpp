#include "plugin/KeyboardControlPanels.h"

#include "drawing/GdiImage.h"
#include "plugin/PanelActions.h"
#include "plugin/PluginController.h"
#include "plugin/PluginSettings.h"

KeyboardControlPanel::KeyboardControlPanel(const char* on, const char* off)
{
    backgrounds_[0] = std::make_unique<GdiImage>(on);
    backgrounds_[1] = std::make_unique<GdiImage>(off);
}

KeyboardControlPanel::~KeyboardControlPanel() = default;

Image* KeyboardControlPanel::GetBackground()
{
    return backgrounds_[controller_->GetSettings().IsPluginEnabled() ? 0 : 1].get();
}

KeyboardSuperiorControlPanel::KeyboardSuperiorControlPanel()
    : KeyboardControlPanel("data017.dat", "data041.dat")
{
    LoadSelectors();
}

void KeyboardSuperiorControlPanel::LoadSelectors()
{
    using namespace PanelActions;
    AddSelector("data038.dat", 180, 15, [] { SwitchOnOrOff(); });
    AddSelector("data015.dat", 790, 17, [] { PrintChordSheet(); });
    AddSelector("data015.dat", 703, 17, [] { LaunchEditor(false); });
    AddSelector("data037.dat", 271, 15, [] { LaunchEditor(true); });
    AddSelector("data024.dat", 460, 0, [] { SelectInstrument(0); });
}

KeyboardInferiorControlPanel::KeyboardInferiorControlPanel()
    : KeyboardControlPanel("data018.dat", "data018.dat")
{
    LoadSelectors();
}

void KeyboardInferiorControlPanel::LoadSelectors()
{
    using namespace PanelActions;
    AddSelector("data020.dat", 351, 104, [] { SetKeyboardLabelType(0); });
    AddSelector("data021.dat", 432, 104, [] { SetKeyboardLabelType(1); });
    AddSelector("data022.dat", 514, 104, [] { SetKeyboardLabelType(2); });
}

void KeyboardInferiorControlPanel::UpdateSelection()
{
    ControlPanel::UpdateSelection();
    const int labelType = controller_->GetSettings().GetKeybLabelType();
    if (labelType >= 0 && labelType < static_cast<int>(buttons_.size()))
        buttons_[labelType]->SetSelected(true);
}
