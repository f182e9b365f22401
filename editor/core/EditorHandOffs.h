#pragma once
// The editor's two hand-offs to other programs, without windows:
//
// - Print: the open chord document is written to a fresh hand-off file ("~VELORIN<unique>.TMP"
//   in the temporary folder) and the chord-sheet program Lyrabook is started with that file as
//   its only argument: `<Install Path>/lyrabook <file>`, the folder read from the registry value
//   "Install Path" under HKEY_CURRENT_USER "SOFTWARE\Norvane\Lyrabook". Every failure (no
//   value, no file written, no start) shows ("ErrorCode", "LyrabookNotFound") and leaves no
//   hand-off file behind; a started program owns the file from then on.
// - Help: the page "velorineditor.html" in the folder of the registry value "Help Path" under
//   HKEY_CURRENT_USER "SOFTWARE\Norvane\Velorin 2" is opened with the desktop's browser, only
//   when that page exists.
//
// Programs are started through platform/win (an argument vector, never a shell), whose start
// hook lets tests record them.

#include <string>

class EditorHandOffs {
public:
    EditorHandOffs() = delete;

    // The chord-sheet program as the registry places it; empty without an "Install Path".
    static std::string ProgramPath();
    // Hands the document to the chord-sheet program; false (after the message) when it failed.
    static bool Print();

    // The help page as the registry places it; empty without a "Help Path".
    static std::string HelpPagePath();
    // Opens the help page; false when there is none or it could not be opened. Shows nothing:
    // the frame says so in its own message.
    static bool OpenHelp();
};
