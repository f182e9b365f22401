#pragma once

// Playback state of the editor's audio player.
enum EPlayerState : int {
    Stopped = 0, // no output; position 0
    Paused = 1,  // output paused, blocks kept
    Playing = 2, // output running; the timer feeds blocks
    Cued = 3,    // not playing; the user has placed the cursor, and Play starts from it
};
