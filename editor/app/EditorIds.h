#pragma once
// Identifiers of the editor program's menus, tools and windows. The standard commands keep the
// toolkit's own identifiers (wxID_OPEN, wxID_NEW, wxID_SAVE, wxID_SAVEAS, wxID_EXIT, wxID_HELP,
// wxID_ABOUT), which the document framework and the frame answer. The editor's dialogs use the
// identifiers of editor/ui/ControlIds.h (6004, 6005).
enum EditorCommandId : int {
    ID_STATUS_BAR = 6006,
    ID_VIEW_FILE_TOOLS = 6009,
    ID_VIEW_ZOOM_TOOLS = 6010,
    ID_VIEW_PLAYER_TOOLS = 6011,
    ID_TOOL_BAR = 6013,
    ID_PRINT = 6014,
    ID_EXPORT_TO_VIDEO = 6016,
    ID_ZOOM_IN = 6018,
    ID_ZOOM_OUT = 6019,
    ID_PLAY = 6020,
    ID_PAUSE = 6021,
    ID_STOP = 6022,
    ID_PLAYBACK_TIMER = 6023,
    ID_HELP_WATCH_TIMER = 6026,  // looks whether the help page's opener has ended
};
