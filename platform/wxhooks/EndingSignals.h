#pragma once
// SIGTERM and SIGINT, what a logout, a shutdown or Ctrl+C send, taken from the event loop
// instead of inside the signal, so that a program ends by its own closing path (its questions
// included) as if the user had closed it. A second signal while that ending is under way ends
// the program at once, as the signal would have; one that comes after the program chose to go
// on (its close was cancelled) is a first one again.

#include <functional>

namespace win {

class EndingSignals {
public:
    // ending runs from the event loop on the first signal. Needs the toolkit's application.
    explicit EndingSignals(std::function<void()> ending);
    // The signals end the program again as they did before.
    ~EndingSignals();
    EndingSignals(const EndingSignals&) = delete;
    EndingSignals& operator=(const EndingSignals&) = delete;

    // The program goes on after all: the next signal starts its ending again.
    static void GoingOn();
};

// The usual ending: closes the application's top window as its close box would, or ends the
// event loop when there is none.
void CloseTopWindow();

// True when called from the outermost level of the event loop: no modal dialog (the toolkit's
// own or a native one) and no other nested loop is running inside a handler. Closing a window
// from deeper would pull it away from under the handler still waiting on that loop.
bool InOutermostLoop();

} // namespace win
