#pragma once
// The player's main window: the visualisation on top, a position slider, the transport
// buttons and the playlist below, and menus to open songs and choose the visualisation.
// A 40 ms timer moves the player on and has the effect draw the next frame.
//
// Keys: Space and Ctrl+P play or pause, Ctrl+S stops, Ctrl+B and Ctrl+F go to the previous and
// next song, Ctrl+O opens songs and Ctrl+Q quits.

#include "platform/player/EffectCatalog.h"
#include "platform/player/PlaylistPlayer.h"
#include "platform/player/app/CommandLine.h"

#include <wx/frame.h>
#include <wx/timer.h>

#include <memory>

class wxListBox;
class wxMenu;
class wxSlider;
class wxStaticText;

namespace wmp {

class VisualPanel;

class PlayerFrame final : public wxFrame {
public:
    explicit PlayerFrame(const PlayerOptions& options);
    ~PlayerFrame() override;

    // Opens the songs given on the command line and hosts the chosen visualisation.
    void Start();

    // What the window shows of the player, for its tests.
    const PlaylistPlayer& Player() const { return *m_player; }
    int SliderValue() const;
    wxString TimeLabel() const;

    enum ControlId {
        ID_PLAY = wxID_HIGHEST + 1,
        ID_PAUSE,
        ID_PLAY_PAUSE,
        ID_STOP,
        ID_PREVIOUS,
        ID_NEXT,
        ID_SLIDER,
        ID_PLAYLIST,
        ID_TIMER,
        ID_CLOSE_TIMER,
        ID_EFFECT_NONE,
        ID_EFFECT_FIRST,  // one id per registered effect from here
    };

private:
    void BuildMenus();
    void BuildControls();
    void RebuildEffectsMenu();
    void HostEffect(const std::string& key);
    void UpdatePlaylist();
    void UpdatePosition();
    void ShowError(const std::string& message);

    void OnOpen(wxCommandEvent& event);
    void OnExit(wxCommandEvent& event);
    void OnPlay(wxCommandEvent& event);
    void OnPause(wxCommandEvent& event);
    void OnPlayPause(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnStop(wxCommandEvent& event);
    void OnPrevious(wxCommandEvent& event);
    void OnNext(wxCommandEvent& event);
    void OnEffect(wxCommandEvent& event);
    void OnPlaylistActivated(wxCommandEvent& event);
    void OnSliderMoved(wxScrollEvent& event);
    void OnTimer(wxTimerEvent& event);
    void OnCloseTimer(wxTimerEvent& event);
    void OnClose(wxCloseEvent& event);

    PlayerOptions m_options;
    std::unique_ptr<PlaylistPlayer> m_player;
    VisualPanel* m_visual = nullptr;
    wxSlider* m_slider = nullptr;
    wxStaticText* m_time = nullptr;
    wxListBox* m_playlist = nullptr;
    wxMenu* m_effectsMenu = nullptr;
    std::vector<std::string> m_effectKeys;  // by menu id - ID_EFFECT_FIRST
    wxTimer m_timer;
    wxTimer m_closeTimer;
    std::unique_ptr<EffectCatalog> m_catalog;
    bool m_sliderHeld = false;
    bool m_rendering = false;
    bool m_ticking = false;
    bool m_showsError = false;  // the status bar holds an error of the player
};

} // namespace wmp
