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
//   when that page exists. The desktop's opener tells by its exit code whether it found a
//   browser; the caller watches it.
//
// Programs are started through platform/win (an argument vector, never a shell), whose start
// hook lets tests record them.

#include <memory>
#include <string>

namespace win {
class RunningProgram;
}

class EditorHandOffs {
public:
    EditorHandOffs() = delete;

    // The chord-sheet program as the registry places it; empty without an "Install Path".
    static std::string ProgramPath();
    // Hands the document to the chord-sheet program; false (after the message) when it failed.
    static bool Print();

    // The help page as the registry places it; empty without a "Help Path".
    static std::string HelpPagePath();
    // Starts opening the help page: the opener, to be watched until it ends (a failure once it
    // did not start or ended with an exit code other than 0); null when there is no page. Shows
    // nothing: the frame says so in its own message.
    static std::unique_ptr<win::RunningProgram> OpenHelp();
};
