#pragma once
// The answers of the video export wizard and the rules between them, without windows:
// which page follows which, the fretboard orientation from its four buttons, the file name
// the video is written under.

#include <wx/string.h>

enum VideoInstrument : int { INSTRUMENT_FRETBOARD = 0, INSTRUMENT_KEYBOARD = 1 };
enum VideoLabels : int { LABELS_FINGERS = 0, LABELS_NOTES = 1, LABELS_INTERVALS = 2 };
enum VideoType : int { VIDEO_TYPE_WMV = 0, VIDEO_TYPE_MP4 = 1 };

// The wizard's pages, in their order.
enum class ExportWizardStep { None, Instrument, Fretboard, Labels, VideoType };

class VideoExportChoices {
public:
    // The keyboard has no fretboard orientation to ask for.
    static ExportWizardStep NextAfterInstrument(int instrument);
    // Back from the labels page: the fretboard page for the fretboard, the instrument page for
    // the keyboard, none for any other selection.
    static ExportWizardStep PreviousOfLabels(int instrument);

    // The EFretboardPosition of the selected button: Front 0, FrontReversed 2, Standard 1,
    // StandardReversed 3, tested in that order; Standard when none is selected.
    static int FretboardPosition(bool standard, bool standardReversed, bool front, bool frontReversed);

    // The typed name with ".wmv" or ".mp4" appended unless its last extension already is the
    // chosen type's, in any case. Only the last extension counts: "a.wmv" as MP4 is "a.wmv.mp4".
    static wxString VideoFileName(const wxString& typed, int videoType);
    // The save dialog's wildcard for the type.
    static wxString FileWildcard(int videoType);
    // The name the save dialog offers: that of from (the name typed, else the document's path),
    // its last extension replaced by the type's; empty for an empty one.
    static wxString OfferedFileName(const wxString& from, int videoType);
};
