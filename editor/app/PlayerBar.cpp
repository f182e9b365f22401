// The player tools of the main frame and the 60 ms playback timer.
#include "editor/app/EditorFrame.h"
#include "editor/app/EditorIds.h"
#include "editor/core/AudioPlayer.h"
#include "editor/ui/TimelineCanvas.h"

void VelorinEditorFrame::BindPlayerBar()
{
    Bind(wxEVT_MENU, &VelorinEditorFrame::OnPlay, this, ID_PLAY);
    Bind(wxEVT_MENU, &VelorinEditorFrame::OnPause, this, ID_PAUSE);
    Bind(wxEVT_MENU, &VelorinEditorFrame::OnStop, this, ID_STOP);
    Bind(wxEVT_TIMER, &VelorinEditorFrame::OnTimer, this, ID_PLAYBACK_TIMER);
}

void VelorinEditorFrame::OnPlay(wxCommandEvent&) { AudioPlayer::GetInstance()->Play(); }

void VelorinEditorFrame::OnPause(wxCommandEvent&) { AudioPlayer::GetInstance()->Pause(); }

void VelorinEditorFrame::OnStop(wxCommandEvent&)
{
    AudioPlayer::GetInstance()->Stop();
    ShowStopped();
}

void VelorinEditorFrame::OnTimer(wxTimerEvent&)
{
    AudioPlayer* player = AudioPlayer::GetInstance();
    if (player->GetState() != Playing) return;
    m_canvas->ScrollTo(player->GetPositionPx());
    m_canvas->RefreshAudioBand();
    player->FeedNext();
    // At the song's end the player has stopped, its cursor back at the start.
    if (player->GetState() == Stopped) ShowStopped();
}

void VelorinEditorFrame::ShowStopped()
{
    m_canvas->ScrollTo(AudioPlayer::GetInstance()->GetPositionPx());
    Refresh();
}
