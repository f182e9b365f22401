// The Help menu of the main frame.
#include "editor/app/EditorFrame.h"
#include "editor/app/EditorIds.h"
#include "editor/app/EditorText.h"
#include "editor/core/EditorHandOffs.h"
#include "editor/ui/EditingDialogs.h"
#include "platform/win/MessageBox.h"
#include "platform/win/Process.h"

#include <algorithm>

namespace {

// The polling period of the timer that checks whether the started help openers have ended.
constexpr int kHelpWatchMs = 100;

void SayHelpFailed()
{
    editor::ShowMessage(editor::GetText("MenuHelpAbout", "HelpError"), win::MB_OK | win::MB_ICONERROR);
}

} // namespace

void VelorinEditorFrame::BindHelpMenu()
{
    Bind(wxEVT_MENU, &VelorinEditorFrame::OnAbout, this, wxID_ABOUT);
    Bind(wxEVT_MENU, &VelorinEditorFrame::OnHelp, this, wxID_HELP);
    // The timer's ticks come to this frame under ID_HELP_WATCH_TIMER and are routed to OnHelpWatch
    // below.
    m_helpWatch.SetOwner(this, ID_HELP_WATCH_TIMER);
    Bind(wxEVT_TIMER, &VelorinEditorFrame::OnHelpWatch, this, ID_HELP_WATCH_TIMER);
}

void VelorinEditorFrame::OnAbout(wxCommandEvent&)
{
    AboutDlg dialog(this, 1, editor::Caption());
    dialog.ShowModal();
}

void VelorinEditorFrame::OnHelp(wxCommandEvent&)
{
    // A null opener or one that never started is reported at once; a started one is kept until it
    // ends.
    std::unique_ptr<win::RunningProgram> opener = EditorHandOffs::OpenHelp();
    if (!opener || !opener->Started()) {
        SayHelpFailed();
        return;
    }
    m_helpOpeners.push_back(std::move(opener));
    // Several quick Help choices share the one timer, which is started only when it is idle.
    if (!m_helpWatch.IsRunning()) m_helpWatch.Start(kHelpWatchMs);
}

void VelorinEditorFrame::OnHelpWatch(wxTimerEvent&)
{
    int failures = 0;
    // Predicate for remove_if: an opener that has ended is dropped, and it counts as a failure
    // when its exit code is not 0.
    const auto ended = [&failures](const std::unique_ptr<win::RunningProgram>& opener) {
        if (!opener->HasEnded()) return false;
        if (opener->ExitCode() != 0) ++failures;
        return true;
    };
    m_helpOpeners.erase(std::remove_if(m_helpOpeners.begin(), m_helpOpeners.end(), ended), m_helpOpeners.end());
    // OnHelp starts the timer again for the next opener.
    if (m_helpOpeners.empty()) m_helpWatch.Stop();
    // The box is modal: the watch is settled first, as the timer goes on meanwhile.
    for (; failures > 0; --failures) SayHelpFailed();
}
