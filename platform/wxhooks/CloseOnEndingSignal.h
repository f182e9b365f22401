#pragma once
// SIGTERM and SIGINT (a logout, a shutdown, Ctrl+C) close a program's main window as its close
// box would, so that its own closing path runs, questions about unsaved work included. A form
// that awaits the user's answer when the signal comes (a box, a file dialog, a dialog, a
// wizard, a popup menu, a progress dialog) does not hold the logout: it is closed as its close
// box would close it (Cancel, or OK where that is its only way out), the innermost first, each
// once the one above it has gone, so that the command that showed it returns as cancelled. A
// progress whose Cancel is greyed shows a step that cannot be broken off: it is waited for.
// The window itself is never pulled away from under a command: it closes once start-up and
// the command whose forms were closed are over. A second signal meanwhile ends the program at
// once; after the close was refused (Cancel) the next signal asks again.

#include <vector>

#include <wx/modalhook.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

#include "platform/wxhooks/EndingSignals.h"

class wxDialog;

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
    // A signal has come whose close is still to be done (start-up may leave out what comes next).
    bool EndingAsked() const { return m_closeAsked; }

private:
    // The modal dialogs shown and not yet over, innermost last; the toolkit's own file dialogs
    // among them, which are in no list of its windows.
    class ModalDialogsUp : public wxModalDialogHook {
    public:
        const std::vector<wxWeakRef<wxDialog>>& Dialogs() const { return m_dialogs; }

    protected:
        int Enter(wxDialog* dialog) override;
        void Exit(wxDialog* dialog) override;

    private:
        std::vector<wxWeakRef<wxDialog>> m_dialogs;
    };

    void OnSignal();
    void OnIdle(wxIdleEvent& event);
    wxWindow* InnermostForm() const;
    bool WasAsked(const wxWindow* form) const;
    // Closes the innermost form up, once; true while there is one.
    bool CloseInnermostForm();

    wxWeakRef<wxTopLevelWindow> m_window;
    bool m_closeAsked = false;
    bool m_startupOver = false;
    ModalDialogsUp m_modalDialogs;
    // The forms already asked to close for this signal, asked once only.
    std::vector<wxWeakRef<wxWindow>> m_formsAsked;
    EndingSignals m_signals;
};

} // namespace win
