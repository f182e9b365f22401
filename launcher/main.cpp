// Velorin Launcher: sets the media player up to show Velorin and starts it. It takes no
// command-line arguments and has no window; its only output is a message box (stderr, since
// the launcher installs no dialog toolkit) on systems where it cannot start the player.
#include "launcher/Launcher.h"

int main()
{
    return Launcher().Run();
}
