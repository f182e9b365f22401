#pragma once
// Window identifiers of the editor's own controls. The OK and Cancel buttons use the toolkit's
// wxID_OK (5100) and wxID_CANCEL (5101); every other control takes wxID_ANY.
enum EditorControlId : int {
    ID_VIDEO_FILE_BROWSE = 6004, // "..." beside the video's file name
    ID_VERSE_TEXT = 6005,        // the verse dialog's text box
    ID_TIMELINE_EDIT = 6024,     // the timeline's popup menu: edit the chord or verse
    ID_TIMELINE_REMOVE = 6025,   // the timeline's popup menu: erase it
};
