#pragma once
// SIGTERM and SIGINT (a logout, a shutdown, Ctrl+C) close a program's main window as its close
// box would, so that its own closing path runs, questions about unsaved work included. While a
// command is under way (a box, a dialog, a progress dialog or anything else running the event
// loop below a handler) the close waits until it is over, so that the window is never pulled
// away from under it; a signal during start-up waits for its end. A second signal meanwhile
// ends the program at once; after the close was refused (Cancel) the next signal asks again.

#include <wx/toplevel.h>
#include <wx/weakref.h>

#include "platform/wxhooks/EndingSignals.h"

namespace win {

class CloseOnEndingSignal {
public:
    // Takes the signals from now on. One at a time per process.
    explicit CloseOnEndingSignal(wxTopLevelWindow& window);
    ~CloseOnEndingSignal();
    CloseOnEndingSignal(const CloseOnEndingSignal&) = delete;
    CloseOnEndingSignal& operator=(const CloseOnEndingSignal&) = delete;

    // Start-up is over: the window may close from now on.
    void StartupOver();

private:
    void OnSignal();
    void OnIdle(wxIdleEvent& event);

    wxWeakRef<wxTopLevelWindow> m_window;
    bool m_closeAsked = false;
    bool m_startupOver = false;
    EndingSignals m_signals;
};

} // namespace win
