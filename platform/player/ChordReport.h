#pragma once
// How a visualisation tells its host which chord it shows, so that a host without a screen
// (the player's headless mode) can print the chords as they pass.
//
// The effect calls ReportChordShown from inside Render (or on a stop) each time the chord it
// shows changes, with the chord's name as the effect displays it, or an empty name when it
// shows none (silence, stop, no song). The host installs a listener before it activates the
// effect; without one the report is dropped. Both live in libnorvane-player.so, which the
// host and the effect module share, so one listener serves the whole process.

#include <functional>
#include <string>

namespace wmp {

using ChordShownListener = std::function<void(const std::string& chordName)>;

// Installs a listener (an empty one removes it) and returns the previous one.
ChordShownListener SetChordShownListener(ChordShownListener listener);
// Called by the effect when the chord it shows changes.
void ReportChordShown(const std::string& chordName);

} // namespace wmp
