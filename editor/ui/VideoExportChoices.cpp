/*
 * Answers the wizard's questions without windows. The instrument decides the page order, four
 * button states give the fretboard orientation, and the chosen type gives the video's file name
 * and save-dialog defaults.
 */
#include "editor/ui/VideoExportChoices.h"

#include <string>

#include <wx/filename.h>

#include "platform/util/Util.h"

ExportWizardStep VideoExportChoices::NextAfterInstrument(int instrument) {
    return instrument == INSTRUMENT_KEYBOARD ? ExportWizardStep::Labels : ExportWizardStep::Fretboard;
}

ExportWizardStep VideoExportChoices::PreviousOfLabels(int instrument) {
    switch (instrument) {
    case INSTRUMENT_FRETBOARD: return ExportWizardStep::Fretboard;
    case INSTRUMENT_KEYBOARD: return ExportWizardStep::Instrument;
    default: return ExportWizardStep::None;
    }
}

int VideoExportChoices::FretboardPosition(bool standard, bool standardReversed, bool front, bool frontReversed) {
    // Front and FrontReversed are tested before the standard pair, so if several are checked the
    // front ones win.
    if (front) return 0;
    if (frontReversed) return 2;
    if (standard) return 1;
    if (standardReversed) return 3;
    return 1;
}

wxString VideoExportChoices::VideoFileName(const wxString& typed, int videoType) {
    const std::string extension = Util::UpperCase(Util::ExtractFilenameExtension(std::string(typed.utf8_str())));
    // The extension is compared upper-cased, so an existing extension in any letter case is kept
    // as typed.
    if (videoType == VIDEO_TYPE_MP4) return extension == "MP4" ? typed : typed + ".mp4";
    // Any type other than MP4 gets the WMV extension.
    return extension == "WMV" ? typed : typed + ".wmv";
}

wxString VideoExportChoices::FileWildcard(int videoType) {
    return videoType == VIDEO_TYPE_MP4 ? "(*.mp4)|*.mp4" : "(*.wmv)|*.wmv";
}

wxString VideoExportChoices::OfferedFileName(const wxString& from, int videoType) {
    const wxString name = wxFileName(from).GetName();
    // An empty name stays empty instead of becoming a bare ".mp4" or ".wmv".
    if (name.empty()) return name;
    return name + (videoType == VIDEO_TYPE_MP4 ? ".mp4" : ".wmv");
}
