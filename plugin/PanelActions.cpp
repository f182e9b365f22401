/*
 * Each setter writes its value into the controller's settings first and only then has the
 * singleton view reread them, so the view shows what the settings hold. Choosing an instrument
 * rebuilds the view instead.
 */
#include "plugin/PanelActions.h"

#include "plugin/PluginController.h"
#include "plugin/PluginSettings.h"
#include "plugin/VisualizationView.h"

namespace PanelActions
{

namespace {

PluginSettings& Settings()
{
    return PluginController::Instance()->GetSettings();
}

}  // namespace

void SetFretPosition(int position)
{
    Settings().SetFretPos(position);
    VisualizationView::Instance()->ApplySettings();
}

void SetChordLevel(int level)
{
    Settings().SetChordLevel(level);
    VisualizationView::Instance()->ApplySettings();
}

void SetFretLabelType(int labelType)
{
    Settings().SetFretLabelType(labelType);
    VisualizationView::Instance()->ApplySettings();
}

void SetKeyboardLabelType(int labelType)
{
    Settings().SetKeybLabelType(labelType);
    VisualizationView::Instance()->ApplySettings();
}

void SelectInstrument(int instrument)
{
    Settings().SetSelectedInstrument(instrument);
    VisualizationView::Instance()->RebuildInstrument();
}

void SwitchOnOrOff()
{
    PluginController* controller = PluginController::Instance();
    // Toggles on the stored flag: Disable clears the view, while Enable may reopen the pending
    // song.
    if (controller->GetSettings().IsPluginEnabled())
        controller->Disable();
    else
        controller->Enable();
}

void PrintChordSheet()
{
    PluginController::Instance()->PrintChordSheet();
}

void LaunchEditor(bool videoExport)
{
    PluginController::Instance()->LaunchEditor(videoExport);
}

}  // namespace PanelActions
