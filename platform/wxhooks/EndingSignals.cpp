#include "platform/wxhooks/EndingSignals.h"

#include <wx/app.h>
#include <wx/window.h>

#include <glib.h>

#include <atomic>
#include <csignal>
#include <utility>

namespace win {

namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGINT};

using SignalHandler = void (*)(int);

// Set by the first signal, inside the signal handler (hence lock-free).
std::atomic<bool> g_ending{false};
static_assert(std::atomic<bool>::is_always_lock_free, "used inside a signal handler");
// The toolkit's own handler of each signal: it notes the signal and wakes the event loop.
SignalHandler g_toolkitHandlers[2] = {nullptr, nullptr};
std::function<void()> g_onEnding;

void OnSignal(int signal)
{
    // Only what a signal handler may do: a second signal takes its default action.
    if (g_ending.exchange(true)) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    for (int i = 0; i < 2; ++i)
        if (kEndingSignals[i] == signal && g_toolkitHandlers[i] != nullptr) g_toolkitHandlers[i](signal);
}

void OnSignalInLoop(int)
{
    if (g_onEnding) g_onEnding();
}

} // namespace

EndingSignals::EndingSignals(std::function<void()> ending)
{
    g_onEnding = std::move(ending);
    g_ending = false;
    for (int i = 0; i < 2; ++i) {
        const int signal = kEndingSignals[i];
        wxTheApp->SetSignalHandler(signal, &OnSignalInLoop);
        struct sigaction toolkit {};
        sigaction(signal, nullptr, &toolkit);
        g_toolkitHandlers[i] = toolkit.sa_handler;
        struct sigaction ours {};
        ours.sa_handler = &OnSignal;
        sigemptyset(&ours.sa_mask);
        for (int other : kEndingSignals) sigaddset(&ours.sa_mask, other);
        ours.sa_flags = SA_RESTART;
        sigaction(signal, &ours, nullptr);
    }
}

EndingSignals::~EndingSignals()
{
    for (int i = 0; i < 2; ++i) {
        if (wxTheApp)
            wxTheApp->SetSignalHandler(kEndingSignals[i], SIG_DFL);
        else
            std::signal(kEndingSignals[i], SIG_DFL);
        g_toolkitHandlers[i] = nullptr;
    }
    g_onEnding = nullptr;
}

void EndingSignals::GoingOn() { g_ending = false; }

void CloseTopWindow()
{
    if (wxWindow* window = wxTheApp->GetTopWindow())
        window->Close();
    else
        wxTheApp->ExitMainLoop();
    // A closed window is destroyed, and the program ends, in the next idle time. A click or a
    // timer brings one about, but the signal arrives through a pipe: with nothing else on
    // screen changing, the loop would sleep for good.
    wxTheApp->WakeUpIdle();
}

bool InOutermostLoop()
{
    // The toolkit's loop is GLib's: each loop run from inside a handler dispatches one level deeper.
    return g_main_depth() <= 1;
}

} // namespace win
