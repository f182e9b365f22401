// The player's main window in this process, under a display: its keys and what it shows after
// a song that cannot be opened. Songs play on SDL's dummy sound device.

#include "platform/player/app/PlayerFrame.h"
#include "platform/player/tests/TestSupport.h"
#include "platform/wxhooks/testkit/GuiTestKit.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/init.h>
#include <wx/menu.h>
#include <wx/slider.h>
#include <wx/statusbr.h>

#include <cstdlib>

namespace {

using namespace playertest;
using wmp::PlayerFrame;

// A GUI application for the whole test process when there is a display. A failed toolkit
// assertion fails the test instead of opening a box.
class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // Without a DISPLAY variable the environment leaves wxTheApp null and m_started false, so
        // every PlayerFrameTest skips in its own SetUp and TearDown calls no toolkit cleanup.
        if (!std::getenv("DISPLAY")) return;
        // Set before the toolkit and any song start, so every song a test opens plays on SDL's
        // dummy device; the 1 replaces a driver already set in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        guitest::StartToolkit(new wxApp(), "player-window-tests");
        // If initialisation fails, the assertion returns from SetUp before m_started is set, so
        // TearDown skips wxEntryCleanup.
        ASSERT_TRUE(wxTheApp->CallOnInit());
        wxSetAssertHandler([](const wxString& file, int line, const wxString&, const wxString& condition,
                              const wxString& message) {
            // ADD_FAILURE records the failure and lets the test go on, so one toolkit assertion
            // does not end the test at the line that raised it.
            ADD_FAILURE() << "toolkit assertion at " << file << ":" << line << ": " << condition << " " << message;
        });
        m_started = true;
    }
    void TearDown() override
    {
        // Cleanup pairs only with a toolkit this environment started.
        if (m_started) wxEntryCleanup();
    }

private:
    bool m_started = false;
};
// Registering in a namespace-scope initialiser runs before main, so the environment is in place
// before the first test; googletest owns and deletes it.
const ::testing::Environment* const gui = ::testing::AddGlobalTestEnvironment(new GuiEnvironment());

std::string Utf8(const wxString& text) { return std::string(text.utf8_str()); }

class PlayerFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A null wxTheApp means the environment found no display.
        if (!wxTheApp) GTEST_SKIP() << "needs a display (run under xvfb-run)";
        UseOwnRegistry();  // no visualisation chosen: the window plays songs only
        // Each test writes its songs to a folder named after itself, so tests do not share files.
        m_folder = TestFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    void TearDown() override
    {
        // The Exit test has already closed the window and scheduled it for destruction, so it is
        // not closed a second time; Close(true) forces the close and no handler can veto it.
        if (m_frame && !wxTheApp->IsScheduledForDestruction(m_frame)) m_frame->Close(true);
        // Deletion of a closed top-level window waits for idle time, so the window is gone before
        // the next test makes one.
        if (wxTheApp) wxTheApp->ProcessIdle();  // deletes the closed window
    }

    // A window playing the first of these songs (written as tones unless named "missing").
    PlayerFrame* Open(const std::vector<std::string>& names)
    {
        wmp::PlayerOptions options;
        for (const std::string& name : names) {
            options.songs.push_back(m_folder + "/" + name);
            // Songs with "missing" in the name get no file, so opening them fails.
            if (name.find("missing") == std::string::npos) WriteToneWav(options.songs.back(), 4.0, 440.0);
        }
        m_frame = new PlayerFrame(options);
        m_frame->Show();
        m_frame->Start();
        return m_frame;
    }

    void Command(int id)
    {
        wxCommandEvent command(wxEVT_MENU, id);
        // The event goes straight to the frame's handler and runs at once, so the next line
        // already sees its result.
        m_frame->GetEventHandler()->ProcessEvent(command);
    }

    void Press(int id)
    {
        wxCommandEvent click(wxEVT_BUTTON, id);
        m_frame->GetEventHandler()->ProcessEvent(click);
    }

    void Key(int keyCode, int modifiers = wxMOD_NONE)
    {
        // A char-hook event reaches the frame before any focused child control, which is how
        // window-wide keys such as Space are caught; only the Control modifier is set here.
        wxKeyEvent key(wxEVT_CHAR_HOOK);
        key.m_keyCode = keyCode;
        key.m_controlDown = (modifiers & wxMOD_CONTROL) != 0;
        m_frame->GetEventHandler()->ProcessEvent(key);
    }

    LONG State() const { return m_frame->Player().PlayState(); }

    std::string m_folder;
    PlayerFrame* m_frame = nullptr;
};

TEST_F(PlayerFrameTest, SpacePlayAndPauseEachToggleAndASecondPauseResumes)
{
    Open({"song.wav"});
    ASSERT_EQ(wmppsPlaying, State());

    Key(WXK_SPACE);
    EXPECT_EQ(wmppsPaused, State());
    Key(WXK_SPACE);
    EXPECT_EQ(wmppsPlaying, State());
    // Ctrl+Space must leave playback as it is.
    Key(WXK_SPACE, wxMOD_CONTROL);
    EXPECT_EQ(wmppsPlaying, State()) << "only Space alone plays and pauses";

    Command(PlayerFrame::ID_PLAY_PAUSE);
    EXPECT_EQ(wmppsPaused, State());
    Command(PlayerFrame::ID_PLAY_PAUSE);
    EXPECT_EQ(wmppsPlaying, State());

    Press(PlayerFrame::ID_PAUSE);
    EXPECT_EQ(wmppsPaused, State());
    Press(PlayerFrame::ID_PAUSE);
    EXPECT_EQ(wmppsPlaying, State()) << "a second Pause resumes";

    Command(PlayerFrame::ID_STOP);
    Key(WXK_SPACE);
    EXPECT_EQ(wmppsPlaying, State()) << "Space plays a stopped song";
}

TEST_F(PlayerFrameTest, MenuKeysLeadToTheirCommands)
{
    Open({"song.wav"});
    const struct {
        int keyCode;
        int id;
    } keys[] = {{'P', PlayerFrame::ID_PLAY_PAUSE}, {'Q', wxID_EXIT},          {'O', wxID_OPEN},
                {'S', PlayerFrame::ID_STOP},       {'B', PlayerFrame::ID_PREVIOUS}, {'F', PlayerFrame::ID_NEXT}};
    wxMenuBar* bar = m_frame->GetMenuBar();
    ASSERT_NE(nullptr, bar);
    for (const auto& key : keys) {
        wxMenuItem* item = bar->FindItem(key.id);
        ASSERT_NE(nullptr, item) << key.id;
        // GetAccel hands back a new entry the caller must delete, or null when the item has no
        // shortcut.
        std::unique_ptr<wxAcceleratorEntry> accel(item->GetAccel());
        ASSERT_TRUE(accel) << Utf8(item->GetItemLabel()) << " has no key";
        EXPECT_EQ(wxACCEL_CTRL, accel->GetFlags()) << Utf8(item->GetItemLabel());
        EXPECT_EQ(key.keyCode, accel->GetKeyCode()) << Utf8(item->GetItemLabel());
    }

    Command(wxID_EXIT);
    // Exit closes the frame, which wx then schedules for deletion at idle time.
    EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(m_frame)) << "Exit closes the window";
}

TEST_F(PlayerFrameTest, ASongThatCannotBeOpenedClearsWhatTheSongBeforeLeftAndIsForgottenAtTheNext)
{
    Open({"first.wav", "missing.wav", "third.wav"});
    ASSERT_EQ(wmppsPlaying, State());
    auto* slider = dynamic_cast<wxSlider*>(m_frame->FindWindow(PlayerFrame::ID_SLIDER));
    ASSERT_NE(nullptr, slider);
    // SetValue raises no scroll event, so the event is built and sent by hand to trigger the seek
    // handler.
    slider->SetValue(500);
    wxScrollEvent moved(wxEVT_SCROLL_CHANGED, PlayerFrame::ID_SLIDER, 500);
    moved.SetEventObject(slider);
    slider->GetEventHandler()->ProcessEvent(moved);
    // On the 4 s tone, 500 shows 00:02 of 00:04, half the song; the slack of 10 allows the value
    // read back to drift while the song plays.
    ASSERT_NEAR(500, m_frame->SliderValue(), 10);
    ASSERT_EQ("00:02 / 00:04", Utf8(m_frame->TimeLabel()));
    ASSERT_NE(std::string::npos, Utf8(m_frame->GetTitle()).find("first"));

    // The next song is the missing file: playback stops and the title, slider and time label lose
    // what song one left, while the status bar names the failed file.
    Command(PlayerFrame::ID_NEXT);
    EXPECT_EQ(wmppsStopped, State());
    EXPECT_EQ("Media Player", Utf8(m_frame->GetTitle()));
    EXPECT_EQ(0, m_frame->SliderValue());
    EXPECT_EQ("00:00 / 00:00", Utf8(m_frame->TimeLabel()));
    EXPECT_NE(std::string::npos, Utf8(m_frame->GetStatusBar()->GetStatusText()).find("missing.wav"));

    // Moving on from the failed song plays the third one and clears its error from the status bar.
    Command(PlayerFrame::ID_NEXT);
    EXPECT_EQ(wmppsPlaying, State());
    EXPECT_NE(std::string::npos, Utf8(m_frame->GetTitle()).find("third"));
    EXPECT_EQ("", Utf8(m_frame->GetStatusBar()->GetStatusText())) << "the error went with the song";
}

} // namespace
