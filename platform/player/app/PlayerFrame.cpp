/*
 * The windowed player. The constructor builds a PlaylistPlayer over an SdlTransport and wires its
 * callbacks to the status bar, the playlist and the position display. An EffectCatalog rebuilds
 * the Visualizations menu whenever the registered effects change. Start launches a 40 ms timer;
 * each tick moves the player on and copies the effect's frame into the VisualPanel. The m_ticking
 * and m_rendering flags stop the timer from re-entering itself while the player pumps messages,
 * and OnClose vetoes closing while any such call is under way, retrying through the close timer.
 */
#include "platform/player/app/PlayerFrame.h"

#include "platform/player/PlayerRegistry.h"
#include "platform/player/app/AudioFile.h"
#include "platform/player/app/SdlTransport.h"
#include "platform/player/app/VisualPanel.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/stattext.h>

#include <filesystem>

namespace wmp {

namespace {

constexpr int kFrameMs = 40;  // 25 frames a second
// The slider runs from 0 to 1000. For example, 30 s into a 120 s song puts the thumb at 250.
constexpr int kSliderSteps = 1000;

} // namespace

PlayerFrame::PlayerFrame(const PlayerOptions& options)
    : wxFrame(nullptr, wxID_ANY, "Media Player"), m_options(options), m_timer(this, ID_TIMER),
      m_closeTimer(this, ID_CLOSE_TIMER)
{
    auto transport = std::make_unique<SdlTransport>();
    // A missing sound device is reported but not fatal; the player is built all the same.
    if (!transport->DeviceError().empty())
        std::fprintf(stderr, "wmplayer: no sound (%s)\n", transport->DeviceError().c_str());
    m_player = std::make_unique<PlaylistPlayer>(std::move(transport), &OpenAudioFile);
    PlaylistPlayer::Listener listener;
    listener.songChanged = [this] {
        // An error of an earlier song is no longer news once another one plays.
        if (m_showsError) SetStatusText(wxEmptyString);
        m_showsError = false;
        UpdatePlaylist();
    };
    // Any change of play state refreshes the slider and the time label.
    listener.stateChanged = [this] { UpdatePosition(); };
    listener.error = [this](const std::string& message) { ShowError(message); };
    m_player->SetListener(listener);

    // A plug-in registered or removed while we run changes the list of visualisations.
    m_catalog = std::make_unique<EffectCatalog>([this] { RebuildEffectsMenu(); });
    CreateStatusBar();
    BuildMenus();
    BuildControls();

    Bind(wxEVT_TIMER, &PlayerFrame::OnTimer, this, ID_TIMER);
    Bind(wxEVT_TIMER, &PlayerFrame::OnCloseTimer, this, ID_CLOSE_TIMER);
    Bind(wxEVT_CLOSE_WINDOW, &PlayerFrame::OnClose, this);
    Bind(wxEVT_CHAR_HOOK, &PlayerFrame::OnCharHook, this);
}

PlayerFrame::~PlayerFrame() = default;

void PlayerFrame::BuildMenus()
{
    auto* file = new wxMenu;
    file->Append(wxID_OPEN, "&Open...\tCtrl+O");
    file->AppendSeparator();
    file->Append(wxID_EXIT, "E&xit\tCtrl+Q");
    auto* play = new wxMenu;
    play->Append(ID_PLAY_PAUSE, "&Play/Pause\tCtrl+P");
    play->Append(ID_STOP, "&Stop\tCtrl+S");
    play->AppendSeparator();
    play->Append(ID_PREVIOUS, "Pre&vious\tCtrl+B");
    play->Append(ID_NEXT, "&Next\tCtrl+F");
    m_effectsMenu = new wxMenu;
    auto* bar = new wxMenuBar;
    bar->Append(file, "&File");
    bar->Append(play, "&Play");
    bar->Append(m_effectsMenu, "&Visualizations");
    SetMenuBar(bar);
    // Fills the effects menu once it is attached to the bar.
    RebuildEffectsMenu();

    Bind(wxEVT_MENU, &PlayerFrame::OnOpen, this, wxID_OPEN);
    Bind(wxEVT_MENU, &PlayerFrame::OnExit, this, wxID_EXIT);
    Bind(wxEVT_MENU, &PlayerFrame::OnPlayPause, this, ID_PLAY_PAUSE);
    Bind(wxEVT_MENU, &PlayerFrame::OnStop, this, ID_STOP);
    Bind(wxEVT_MENU, &PlayerFrame::OnPrevious, this, ID_PREVIOUS);
    Bind(wxEVT_MENU, &PlayerFrame::OnNext, this, ID_NEXT);
    // One binding covers None and the first 1000 effect ids; OnEffect turns an id back into an
    // index.
    Bind(wxEVT_MENU, &PlayerFrame::OnEffect, this, ID_EFFECT_NONE, ID_EFFECT_FIRST + 999);
}

void PlayerFrame::BuildControls()
{
    auto* root = new wxPanel(this);
    // Clicks on the visualisation are passed to the player in panel coordinates.
    m_visual = new VisualPanel(root, [this](int x, int y) { m_player->Click(x, y); });
    m_slider = new wxSlider(root, ID_SLIDER, 0, 0, kSliderSteps);
    m_time = new wxStaticText(root, wxID_ANY, "00:00 / 00:00");
    m_playlist = new wxListBox(root, ID_PLAYLIST, wxDefaultPosition, wxSize(-1, 90));

    auto* position = new wxBoxSizer(wxHORIZONTAL);
    position->Add(m_slider, 1, wxALIGN_CENTER_VERTICAL);
    position->Add(m_time, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 8);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    const struct { int id; const char* label; } buttonTable[] = {
        {wxID_OPEN, "Open"}, {ID_PREVIOUS, "Previous"}, {ID_PLAY, "Play"},
        {ID_PAUSE, "Pause"}, {ID_STOP, "Stop"}, {ID_NEXT, "Next"}};
    for (const auto& b : buttonTable) buttons->Add(new wxButton(root, b.id, b.label), 0, wxRIGHT, 4);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_visual, 1, wxEXPAND);
    column->Add(position, 0, wxEXPAND | wxALL, 4);
    column->Add(buttons, 0, wxLEFT | wxRIGHT | wxBOTTOM, 4);
    column->Add(m_playlist, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 4);
    root->SetSizer(column);
    auto* frameSizer = new wxBoxSizer(wxVERTICAL);
    frameSizer->Add(root, 1, wxEXPAND);
    SetSizerAndFit(frameSizer);

    Bind(wxEVT_BUTTON, &PlayerFrame::OnOpen, this, wxID_OPEN);
    Bind(wxEVT_BUTTON, &PlayerFrame::OnPlay, this, ID_PLAY);
    Bind(wxEVT_BUTTON, &PlayerFrame::OnPause, this, ID_PAUSE);
    Bind(wxEVT_BUTTON, &PlayerFrame::OnStop, this, ID_STOP);
    Bind(wxEVT_BUTTON, &PlayerFrame::OnPrevious, this, ID_PREVIOUS);
    Bind(wxEVT_BUTTON, &PlayerFrame::OnNext, this, ID_NEXT);
    Bind(wxEVT_LISTBOX_DCLICK, &PlayerFrame::OnPlaylistActivated, this, ID_PLAYLIST);
    // While the thumb is being dragged, UpdatePosition leaves it alone, so the timer does not pull
    // it back under the mouse.
    m_slider->Bind(wxEVT_SCROLL_THUMBTRACK, [this](wxScrollEvent&) { m_sliderHeld = true; });
    m_slider->Bind(wxEVT_SCROLL_CHANGED, &PlayerFrame::OnSliderMoved, this);
    // Both a finished drag and a click or key on the slider end up seeking.
    m_slider->Bind(wxEVT_SCROLL_THUMBRELEASE, &PlayerFrame::OnSliderMoved, this);
}

void PlayerFrame::Start()
{
    // The frame timer runs from the start, even with no song, so the effect keeps drawing.
    m_timer.Start(kFrameMs);
    if (m_options.closeAfterMs >= 0) m_closeTimer.StartOnce(static_cast<int>(m_options.closeAfterMs));
    const PlayerPreferences preferences = PlayerRegistry::ReadPreferences();
    // The effect from the preferences is hosted before the first song starts playing.
    if (preferences.showEffects && !preferences.currentEffectType.empty()) HostEffect(preferences.currentEffectType);
    m_player->SetPlaylist(m_options.songs);
    UpdatePlaylist();
    if (!m_options.songs.empty()) m_player->PlayItem(0);
}

void PlayerFrame::RebuildEffectsMenu()
{
    while (m_effectsMenu->GetMenuItemCount() > 0)
        m_effectsMenu->Destroy(m_effectsMenu->FindItemByPosition(0));
    m_effectKeys.clear();
    m_effectsMenu->AppendRadioItem(ID_EFFECT_NONE, "None");
    const std::string current = m_player->Effect().Key();
    for (const RegisteredEffect& effect : m_catalog->Effects()) {
        const int id = ID_EFFECT_FIRST + static_cast<int>(m_effectKeys.size());
        m_effectsMenu->AppendRadioItem(id, wxString::FromUTF8(effect.key));
        // The effect the player holds is checked, matching its key case-insensitively. If no key
        // matches, None stays checked as the first radio item.
        if (strcasecmp(effect.key.c_str(), current.c_str()) == 0) m_effectsMenu->Check(id, true);
        m_effectKeys.push_back(effect.key);
    }
}

void PlayerFrame::HostEffect(const std::string& key)
{
    std::string error;
    if (m_player->HostEffect(key, &error)) {
        SetStatusText(wxString::FromUTF8("Visualization: " + m_player->Effect().Title()));
    } else {
        std::fprintf(stderr, "wmplayer: %s\n", error.c_str());
        SetStatusText(wxString::FromUTF8(error));
    }
    // Rebuilt whether hosting succeeded or not, so the check mark follows whatever effect the
    // player holds now.
    RebuildEffectsMenu();
}

void PlayerFrame::UpdatePlaylist()
{
    m_playlist->Clear();
    for (const std::string& path : m_player->Playlist())
        m_playlist->Append(wxString::FromUTF8(std::filesystem::path(path).filename().string()));
    // The list shows file names only, in playlist order, so a row's index is the song's index.
    if (m_player->CurrentIndex() >= 0) m_playlist->SetSelection(m_player->CurrentIndex());
    const PlayerMedia* media = m_player->CurrentMedia();
    SetTitle(media ? wxString::FromUTF8(media->Name() + " - Media Player") : wxString("Media Player"));
}

void PlayerFrame::UpdatePosition()
{
    const double position = m_player->Position();
    const double duration = m_player->Duration();
    // A song of zero or unknown length puts the thumb at 0.
    const int sliderValue = duration > 0 ? static_cast<int>(position / duration * kSliderSteps) : 0;
    if (!m_sliderHeld && sliderValue != m_slider->GetValue()) {
        m_slider->SetValue(sliderValue);
        // Set from inside the toolkit's handling of a click or key (Next onto a song that
        // fails to open), the thumb's new place is not always drawn: it stayed where the
        // song before had left it. A redraw on the next turn of the loop shows it.
        m_slider->CallAfter([slider = m_slider] { slider->Refresh(); });
    }
    // Only on a change: each new label asks the toolkit for a new layout.
    const wxString label = wxString::FromUTF8(FormatPlayTime(position) + " / " + FormatPlayTime(duration));
    if (label != m_time->GetLabel()) m_time->SetLabel(label);
}

// These two accessors report the slider value and the time label as they are shown on screen.
int PlayerFrame::SliderValue() const { return m_slider->GetValue(); }
wxString PlayerFrame::TimeLabel() const { return m_time->GetLabel(); }

void PlayerFrame::ShowError(const std::string& message)
{
    std::fprintf(stderr, "wmplayer: %s\n", message.c_str());
    SetStatusText(wxString::FromUTF8(message));
    // The next song that starts clears this error from the status bar.
    m_showsError = true;
    // The song that failed left nothing open: no title, position or length of another song.
    UpdatePlaylist();
    UpdatePosition();
}

void PlayerFrame::OnOpen(wxCommandEvent&)
{
    wxFileDialog dialog(this, "Open", wxEmptyString, wxEmptyString,
                        "Music (*.wav;*.mp3;*.wma)|*.wav;*.WAV;*.mp3;*.MP3;*.wma;*.WMA|All files (*)|*",
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST | wxFD_MULTIPLE);
    if (dialog.ShowModal() != wxID_OK) return;
    wxArrayString paths;
    dialog.GetPaths(paths);
    std::vector<std::string> playlist = m_player->Playlist();
    // The chosen files are added after the current playlist, and playback jumps to the first of
    // them.
    const std::size_t first = playlist.size();
    for (const wxString& path : paths) playlist.push_back(path.utf8_str().data());
    m_player->SetPlaylist(playlist);
    UpdatePlaylist();
    m_player->PlayItem(first);
}

void PlayerFrame::OnExit(wxCommandEvent&) { Close(); }
void PlayerFrame::OnPlay(wxCommandEvent&)
{
    // With no current song, Play starts the playlist from its first song; otherwise it resumes or
    // restarts the current one.
    if (m_player->CurrentIndex() < 0 && !m_player->Playlist().empty())
        m_player->PlayItem(0);
    else
        m_player->Play();
}
// Pause pressed again resumes.
void PlayerFrame::OnPause(wxCommandEvent&)
{
    if (m_player->PlayState() == wmppsPaused)
        m_player->Play();
    else
        m_player->Pause();
}

void PlayerFrame::OnPlayPause(wxCommandEvent& event)
{
    if (m_player->PlayState() == wmppsPlaying)
        m_player->Pause();
    else
        OnPlay(event);
}

void PlayerFrame::OnCharHook(wxKeyEvent& event)
{
    // Space plays and pauses wherever the focus is, also on a button or the playlist.
    if (event.GetKeyCode() == WXK_SPACE && event.GetModifiers() == wxMOD_NONE) {
        wxCommandEvent command(wxEVT_MENU, ID_PLAY_PAUSE);
        OnPlayPause(command);
        // The key is not skipped, so Space does not also press the focused button.
        return;
    }
    event.Skip();
}

void PlayerFrame::OnStop(wxCommandEvent&) { m_player->Stop(); }
void PlayerFrame::OnPrevious(wxCommandEvent&) { m_player->Previous(); }
void PlayerFrame::OnNext(wxCommandEvent&) { m_player->Next(); }

void PlayerFrame::OnEffect(wxCommandEvent& event)
{
    if (event.GetId() == ID_EFFECT_NONE) {
        m_player->DropEffect();
        SetStatusText("Visualization: none");
        return;
    }
    // A stale id from outside the current list of keys is ignored.
    const std::size_t index = static_cast<std::size_t>(event.GetId() - ID_EFFECT_FIRST);
    if (index < m_effectKeys.size()) HostEffect(m_effectKeys[index]);
}

void PlayerFrame::OnPlaylistActivated(wxCommandEvent& event)
{
    // A double-click plays the song in that row.
    if (event.GetSelection() >= 0) m_player->PlayItem(static_cast<std::size_t>(event.GetSelection()));
}

void PlayerFrame::OnSliderMoved(wxScrollEvent&)
{
    // The thumb is released before seeking, so UpdatePosition can place it again. For example, a
    // value of 500 on a 200 s song seeks to 100 s.
    m_sliderHeld = false;
    m_player->Seek(m_player->Duration() * m_slider->GetValue() / kSliderSteps);
    UpdatePosition();
}

void PlayerFrame::OnTimer(wxTimerEvent&)
{
    // Moving to the next song may run the effect's analysis, which pumps this timer again:
    // frames go on meanwhile, but neither the move nor a frame starts inside itself.
    if (!m_ticking) {
        m_ticking = true;
        m_player->Tick();
        m_ticking = false;
    }
    if (m_rendering) return;
    m_rendering = true;
    UpdatePosition();
    const wxSize size = m_visual->GetClientSize();
    // A hidden or minimised panel has no area, and no frame is drawn.
    if (size.x > 0 && size.y > 0) {
        m_player->RenderFrame(size.x, size.y);
        const std::vector<unsigned char> rgb = gdi::ReadPixelsRgb(gdi::GetCurrentBitmap(m_player->FrameDC()));
        // When no pixels could be read, the panel keeps the frame it showed last.
        if (!rgb.empty()) m_visual->ShowFrame(size.x, size.y, rgb.data());
    }
    m_rendering = false;
}

// A non-forced close, so OnClose may still veto it. This serves both --close-after and the retry
// after a veto.
void PlayerFrame::OnCloseTimer(wxTimerEvent&) { Close(false); }

void PlayerFrame::OnClose(wxCloseEvent& event)
{
    // Closing while a song is being opened (measuring it and the effect's analysis pump
    // messages) would pull the player from under that call: try again once it has returned.
    if ((m_player->IsOpening() || m_player->Effect().IsNotifying() || m_rendering || m_ticking) && event.CanVeto()) {
        event.Veto();
        m_closeTimer.StartOnce(200);
        return;
    }
    m_timer.Stop();
    m_closeTimer.Stop();
    // The snapshot is taken before the effect is dropped, while the frame still holds the last
    // picture drawn.
    if (!m_options.snapshotPath.empty() && m_player->FrameDC()) gdi::SavePng(m_player->FrameDC(), m_options.snapshotPath);
    // The effect lets go of the window and the core before they go.
    m_player->DropEffect();
    m_player->Stop();
    // Skipping passes the event on to the default handling, which destroys the window.
    event.Skip();
}

} // namespace wmp
