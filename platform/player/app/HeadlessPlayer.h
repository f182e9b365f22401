#pragma once
// The player without a display or a sound card: songs play on a virtual clock, as fast as the
// effect draws; message boxes are answered from the command line; frames are written as PNG
// files at the times asked; and each event worth seeing is printed on standard output, one
// line each:
//   visualisation: KEY (TITLE)
//   song N: PATH (SECONDS s)
//   message: CAPTION | TEXT -> ANSWER
//   chord MS ms: NAME            ("-" when the effect shows no chord)
//   song N stopped               (the player stopped and the effect cleared its chord)
//   frame MS ms: PATH            (the frame at the first position at or after MS)
//   end of song N
// Errors go to standard error. No part of the windowing toolkit is touched.

#include "platform/player/app/CommandLine.h"

namespace wmp {

// Plays every song of options.songs; the process exit code: 0 when every song played and
// every frame was written, 1 otherwise, 2 for nothing to play.
int RunHeadless(const PlayerOptions& options);

} // namespace wmp
