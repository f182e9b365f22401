#pragma once
// SIGTERM and SIGINT (a logout, a shutdown, Ctrl+C) close a program's main window as its close
// box would, so that its own closing path runs, questions about unsaved work included. While a
// command is under way (a box, a dialog, a progress dialog or anything else running the event
// loop below a handler) the window is never pulled away from under it: the close waits until
// the command is over, and a signal during start-up waits for its end; but a box of start-up
// (a message box, a file dialog, a dialog of GTK's own) is closed as its way out would close
// it (Cancel, or OK where it only tells), since nothing but start-up waits on it. A program whose
// commands can all be broken off safely may have their forms closed instead, as their close
// boxes would close them (the innermost first, answering as Cancel would), so that a logout
// does not wait on a form nobody looks at. A second signal meanwhile ends the program at once;
// after the close was refused (Cancel) the next signal asks again.

#include <vector>

#include <wx/modalhook.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

#include "platform/wxhooks/EndingSignals.h"

class wxDialog;

namespace win {

class CloseOnEndingSignal {
public:
    // What a signal does to the forms of a command under way.
    enum class FormsUnderWay { WaitForThem, CloseThem };

    // Takes the signals from now on. One at a time per process.
    explicit CloseOnEndingSignal(wxTopLevelWindow& window, FormsUnderWay forms = FormsUnderWay::WaitForThem);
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
    bool FormsMayClose() const;
    wxWindow* InnermostForm() const;
    bool WasAsked(const wxWindow* form) const;
    // Closes the innermost form up, once; true while there is one.
    bool CloseInnermostForm();

    wxWeakRef<wxTopLevelWindow> m_window;
    FormsUnderWay m_forms;
    bool m_closeAsked = false;
    bool m_startupOver = false;
    ModalDialogsUp m_modalDialogs;
    // The forms already asked to close for this signal, asked once only.
    std::vector<wxWeakRef<wxWindow>> m_formsAsked;
    EndingSignals m_signals;
};

} // namespace win
