#include "plugin/FretboardControlPanels.h"

#include "drawing/GdiImage.h"
#include "plugin/PanelActions.h"
#include "plugin/PluginController.h"
#include "plugin/PluginSettings.h"

namespace {

// Button index of each fret position (0 to 3) on the upper panel.
constexpr int kFretPositionButton[4] = {3, 1, 4, 2};
constexpr int kFirstChordLevelButton = 7;

}  // namespace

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
    const bool on = settings.IsPluginEnabled() != 0;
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
    : FretboardControlPanel("data008.dat", "data007.dat", "data040.dat", "data039.dat")
{
    LoadSelectors();
}

void FretboardSuperiorControlPanel::LoadSelectors()
{
    using namespace PanelActions;
    AddSelector("data038.dat", 180, 15, [] { SwitchOnOrOff(); });
    AddSelector("data002.dat", 380, 78, [] { SetFretPosition(1); });
    AddSelector("data002.dat", 460, 78, [] { SetFretPosition(3); });
    AddSelector("data001.dat", 543, 78, [] { SetFretPosition(0); });
    AddSelector("data001.dat", 625, 78, [] { SetFretPosition(2); });
    AddSelector("data015.dat", 790, 17, [] { PrintChordSheet(); });
    AddSelector("data015.dat", 703, 17, [] { LaunchEditor(false); });
    const int levelX[3] = {215, 247, 281};
    for (int level = 0; level < 3; ++level) {
        // Keyed on black: only the marker itself is drawn over the background.
        auto marker = std::make_unique<GdiImage>("data016.dat", COLOR_BLACK);
        marker->SetX(levelX[level]);
        marker->SetY(147);
        AddSelector(std::move(marker), [level] { SetChordLevel(level); });
    }
    AddSelector("data037.dat", 278, 15, [] { LaunchEditor(true); });
    AddSelector("data023.dat", 460, 0, [] { SelectInstrument(1); });
}

void FretboardSuperiorControlPanel::UpdateSelection()
{
    ControlPanel::UpdateSelection();
    const PluginSettings& settings = controller_->GetSettings();
    const int position = settings.GetFretPos();
    if (position >= 0 && position < 4)
        buttons_[kFretPositionButton[position]]->SetSelected(true);
    const int level = settings.GetChordLevel();
    if (level >= 0 && level < 3)
        buttons_[kFirstChordLevelButton + level]->SetSelected(true);
}

FretboardInferiorControlPanel::FretboardInferiorControlPanel()
    : FretboardControlPanel("data010.dat", "data009.dat", "data010.dat", "data009.dat")
{
    LoadSelectors();
}

void FretboardInferiorControlPanel::LoadSelectors()
{
    using namespace PanelActions;
    AddSelector("data003.dat", 351, 104, [] { SetFretLabelType(0); });
    AddSelector("data004.dat", 432, 104, [] { SetFretLabelType(1); });
    AddSelector("data005.dat", 514, 104, [] { SetFretLabelType(2); });
}

void FretboardInferiorControlPanel::UpdateSelection()
{
    ControlPanel::UpdateSelection();
    const int labelType = controller_->GetSettings().GetFretLabelType();
    if (labelType >= 0 && labelType < static_cast<int>(buttons_.size()))
        buttons_[labelType]->SetSelected(true);
}
