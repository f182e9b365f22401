#pragma once
// The command line of wmplayer.
//
//   wmplayer [/Task NowPlaying] [song ...]                 the player window
//       --close-after MS     close the window after MS milliseconds (demos and tests)
//       --snapshot PATH      on closing, write the last visualisation frame as PNG
//       --answer yes|no|ok|cancel
//                            the answer to the next message box instead of a dialog
//                            (repeatable, used in order; then the dialogs show)
//   wmplayer --headless [options] song ...                  no display, no sound card
//       --effect NAME        the visualisation to host (default: the preferences'
//                            "CurrentEffectType")
//       --answer yes|no|ok|cancel
//                            the answer to the next message box (repeatable, used in
//                            order; when they run out the box's default button answers)
//       --frame [N@]MS:PATH  write the frame shown at MS milliseconds into song N
//                            (default 1) as a PNG file (repeatable)
//       --size WxH           the visualisation's size in pixels (default 922x567)
//       --play MS            play at most MS milliseconds of each song
//       --fps N              frames per second of the virtual clock (default 25)
//   "--" ends the options: every argument after it is a song ("--help.wav", "-h").
//   wmplayer --install [FOLDER]   record the player's folder (default: the program's) as
//                                 "Installation Directory"
//   wmplayer --help

#include <string>
#include <vector>

namespace wmp {

struct FrameRequest {
    int song = 1;         // 1-based
    unsigned timeMs = 0;  // position within the song
    std::string path;
};

struct PlayerOptions {
    enum class Mode { Window, Headless, Install, Help };
    Mode mode = Mode::Window;
    std::vector<std::string> songs;  // absolute paths
    std::string effect;
    std::vector<int> answers;        // win::IDYES, IDNO, IDOK, IDCANCEL
    std::vector<FrameRequest> frames;
    int width = 922;
    int height = 567;
    long playMs = -1;                // -1: whole songs
    int fps = 25;
    std::string installFolder;       // --install FOLDER
    long closeAfterMs = -1;          // window: close by itself after this time
    std::string snapshotPath;        // window: the last frame, written on closing
};

// False with a message for a wrong command line.
bool ParseCommandLine(const std::vector<std::string>& arguments, PlayerOptions* options, std::string* error);
std::string UsageText();

} // namespace wmp
