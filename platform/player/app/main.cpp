// wmplayer: the media player that hosts the system's visualisation plug-in. One program, three
// ways to run (see CommandLine.h): the window, the headless player and the install step.
// Only the window touches the windowing toolkit; the other two never initialise it.

#include "platform/player/PlayerRegistry.h"
#include "platform/player/app/CommandLine.h"
#include "platform/player/app/HeadlessPlayer.h"
#include "platform/player/app/PlayerFrame.h"
#include "platform/player/app/ScriptedAnswers.h"
#include "platform/com/InprocServer.h"
#include "platform/wxhooks/EndingSignals.h"
#include "platform/wxhooks/WxHooks.h"

#include <wx/app.h>
#include <wx/image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace wmp {

namespace {

const PlayerOptions* g_options = nullptr;

class PlayerApp final : public wxApp {
public:
    bool OnInit() override
    {
        // Our own command line is read before the toolkit starts; wx sees none of it.
        m_hooks = std::make_unique<win::WxHooks>();
        m_answers = std::make_unique<ScriptedAnswers>(g_options->answers, ScriptedAnswers::WhenUsedUp::PreviousHook);
        wxInitAllImageHandlers();
        auto* frame = new PlayerFrame(*g_options);
        // The main window's end is the program's end, also when a plug-in has left a hidden
        // window of its own (a progress dialog) behind.
        frame->Bind(wxEVT_DESTROY, [this, frame](wxWindowDestroyEvent& event) {
            if (event.GetEventObject() == frame) ExitMainLoop();
            event.Skip();
        });
        SetTopWindow(frame);
        // SIGTERM and SIGINT close the window as if the user had closed it (after the effect's
        // current call, if there is one).
        m_endingSignals = std::make_unique<win::EndingSignals>(&win::CloseTopWindow);
        frame->Show();
        // Opening the first song may analyse it while pumping messages: that needs the event
        // loop running, so it starts from the loop's first turn.
        frame->CallAfter([frame] { frame->Start(); });
        return true;
    }
    int OnExit() override
    {
        m_endingSignals.reset();
        m_answers.reset();
        m_hooks.reset();
        return wxApp::OnExit();
    }

private:
    std::unique_ptr<win::WxHooks> m_hooks;
    std::unique_ptr<win::EndingSignals> m_endingSignals;
    std::unique_ptr<ScriptedAnswers> m_answers;
};

int Install(const PlayerOptions& options)
{
    std::string folder = options.installFolder;
    if (folder.empty()) {
        folder = std::filesystem::path(com::ModuleFileName(reinterpret_cast<const void*>(&Install))).parent_path().string();
    }
    if (folder.empty() || !PlayerRegistry::WriteInstallationDirectory(folder)) {
        std::fprintf(stderr, "wmplayer: cannot record the installation directory\n");
        return 1;
    }
    std::printf("wmplayer: Installation Directory = %s\n", folder.c_str());
    return 0;
}

bool HasDisplay()
{
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

} // namespace

} // namespace wmp

wxIMPLEMENT_APP_NO_MAIN(wmp::PlayerApp);

int main(int argc, char** argv)
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    wmp::PlayerOptions options;
    std::string error;
    if (!wmp::ParseCommandLine(arguments, &options, &error)) {
        std::fprintf(stderr, "wmplayer: %s\n%s", error.c_str(), wmp::UsageText().c_str());
        return 2;
    }
    switch (options.mode) {
    case wmp::PlayerOptions::Mode::Help:
        std::printf("%s", wmp::UsageText().c_str());
        return 0;
    case wmp::PlayerOptions::Mode::Install:
        return wmp::Install(options);
    case wmp::PlayerOptions::Mode::Headless:
        return wmp::RunHeadless(options);
    case wmp::PlayerOptions::Mode::Window:
        break;
    }
    if (!wmp::HasDisplay()) {
        std::fprintf(stderr, "wmplayer: no display; run it with --headless to play without one\n");
        return 1;
    }
    wmp::g_options = &options;
    int toolkitArgc = 1;  // the toolkit sees only the program name
    return wxEntry(toolkitArgc, argv);
}
