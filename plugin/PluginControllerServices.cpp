/*
 * Forwards every service to the controller or view singleton, looking each one up through
 * Instance() at the time of the call, so nothing is cached here and every answer follows the
 * current state of both.
 */
#include "plugin/PluginControllerServices.h"

#include "plugin/PluginController.h"
#include "plugin/VisualizationView.h"

harmokit::FretboardChordDatabase* PluginControllerServices::GetChordDatabase()
{
    // Null until the controller's Init has found a chord database; callers then find no chord.
    return PluginController::Instance()->GetChordDatabase();
}

const PluginSettings& PluginControllerServices::GetSettings()
{
    return PluginController::Instance()->GetSettings();
}

VisualInstrument* PluginControllerServices::GetInstrument()
{
    return VisualizationView::Instance()->GetInstrument();
}

ChordLabelPanel* PluginControllerServices::GetChordLabelPanel()
{
    return VisualizationView::Instance()->GetChordLabelPanel();
}

LyricsLabelPanel* PluginControllerServices::GetLyricsLabelPanel()
{
    return VisualizationView::Instance()->GetLyricsLabelPanel();
}

std::vector<Event*> PluginControllerServices::GetNextEvents(unsigned now, int count,
                                                            const std::type_info* kind)
{
    return PluginController::Instance()->GetNextEvents(now, count, kind);
}
