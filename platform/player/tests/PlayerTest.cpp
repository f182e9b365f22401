// The playlist engine hosting the dummy effect in this process: the order of the calls the
// effect sees, the positions it renders, and a song chosen while the effect is busy.

#include "platform/player/PlaylistPlayer.h"
#include "platform/player/ChordReport.h"
#include "platform/player/EffectCatalog.h"
#include "platform/win/Broadcast.h"
#include "platform/player/tests/DummyEffect.h"
#include "platform/player/tests/MemorySource.h"
#include "platform/player/tests/TestSupport.h"
#include "platform/win/MessageBox.h"
#include "platform/win/MessagePump.h"

#include <gtest/gtest.h>

namespace {

using namespace playertest;

// Songs without files, 1000 frames a second: the path's last character gives the length in
// tenths of a second; a "long" one lasts 100 s, which takes the player several slices to measure.
std::unique_ptr<wmp::AudioSource> FakeOpen(const std::string& path, std::string* error)
{
    // A path containing "broken" fails with the message "damaged", which the player reports
    // prefixed with the path.
    if (path.find("broken") != std::string::npos) {
        *error = "damaged";
        return nullptr;
    }
    // "first-3" gives 300 frames (0.3 s), "second-2" 200 frames, and "silent-0" 0 frames, which
    // the player refuses as holding no sound.
    const std::size_t frames =
        path.find("long") != std::string::npos ? 100000 : static_cast<std::size_t>(path.back() - '0') * 100;
    // Two channels: frames * 2 interleaved samples, all silent.
    return std::make_unique<MemorySource>(std::vector<std::int16_t>(frames * 2, 0), 1000, 2);
}

class PlayerWithEffect : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseOwnRegistry();
        RegisterDummyEffect();
        m_log = StartDummyLog(TestFolder(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        auto clock = std::make_unique<wmp::VirtualClock>();
        // The player owns the clock; this raw pointer lets the tests advance time while the player
        // is alive.
        m_clock = clock.get();
        m_player = std::make_unique<wmp::PlaylistPlayer>(std::move(clock), &FakeOpen);
    }

    // Plays to the end, one 40 ms frame after another.
    void PlayThrough()
    {
        // Each pass draws a 100x60 frame, moves the clock 40 ms and lets Tick see the song end and
        // move on; the 1000-pass cap stops after 40 s of virtual time should playback never stop.
        for (int frame = 0; frame < 1000 && m_player->PlayState() == wmppsPlaying; ++frame) {
            m_player->RenderFrame(100, 60);
            m_clock->Advance(0.04);
            m_player->Tick();
        }
        // One more frame after playback stops, logged as "Render 0 0".
        m_player->RenderFrame(100, 60);
    }

    std::vector<std::string> Log() const { return ReadLines(m_log); }

    std::string m_log;
    wmp::VirtualClock* m_clock = nullptr;
    std::unique_ptr<wmp::PlaylistPlayer> m_player;
};

TEST_F(PlayerWithEffect, DrivesTheEffectThroughAPlaylist)
{
    win::MessageBoxRecorder boxes;
    // Only the first message box gets the queued "no", matching answer=no for the first song and
    // answer=yes for the second.
    boxes.AnswerNext(win::IDNO);
    std::vector<std::string> chords;
    wmp::SetChordShownListener([&](const std::string& chord) { chords.push_back(chord); });

    m_player->SetPlaylist({"/songs/first-3", "/songs/second-2"});
    std::string error;
    ASSERT_TRUE(m_player->HostEffect(kDummyEffectKey, &error)) << error;
    EXPECT_EQ("Dummy Effect", m_player->Effect().Title());
    ASSERT_TRUE(m_player->PlayItem(0));
    PlayThrough();
    // Destroying the player releases the effect, so "Destroy" and "SetCore null" are already in
    // the log when it is read.
    m_player.reset();
    wmp::SetChordShownListener(nullptr);

    const std::vector<std::string> log = Log();
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ("SetCore", log[0]);
    EXPECT_EQ("Create", log[1]);
    EXPECT_EQ((std::vector<std::string>{"NotifyNewMedia /songs/first-3 audio depth=1 answer=no",
                                        "NotifyNewMedia /songs/second-2 audio depth=1 answer=yes"}),
              LinesStartingWith(log, "NotifyNewMedia"));
    EXPECT_EQ(2u, LinesStartingWith(log, "MediaInfo 2 1000").size());
    ASSERT_EQ(2u, boxes.Calls().size());
    EXPECT_EQ("Process first-3?", boxes.Calls()[0].text);

    // Positions rise by 40 ms within each song and start again at 0 for the next.
    const std::vector<std::string> renders = LinesStartingWith(log, "Render 2 ");
    // 0.3 s and 0.2 s at 40 ms a frame give about 8 and 5 renders, at least 12 in all.
    ASSERT_GE(renders.size(), 12u);
    EXPECT_EQ("Render 2 0", renders[0]);
    EXPECT_EQ("Render 2 40", renders[1]);
    EXPECT_EQ("Render 2 80", renders[2]);
    EXPECT_EQ("Render 0 0", LinesStartingWith(log, "Render 0").back()) << "a stopped frame at the end";

    EXPECT_NE(LinesStartingWith(log, "PlayStateChange 3").size(), 0u);  // playing
    EXPECT_NE(LinesStartingWith(log, "PlayStateChange 8").size(), 0u);  // media ended
    EXPECT_EQ("PlayStateChange 1", LinesStartingWith(log, "PlayStateChange").back());  // stopped
    EXPECT_EQ("Destroy", log[log.size() - 2]);
    EXPECT_EQ("SetCore null", log.back());
    // One "C" while playing, then one empty chord; a chord that does not change is not reported
    // again.
    EXPECT_EQ((std::vector<std::string>{"C", ""}), chords) << "reported on changes only; none when stopped";
}

TEST_F(PlayerWithEffect, ASongChosenWhileTheEffectIsBusyWaitsItsTurn)
{
    win::MessageBoxRecorder boxes;
    m_player->SetPlaylist({"/songs/a-1", "/songs/b-1", "/songs/c-1"});
    std::string error;
    ASSERT_TRUE(m_player->HostEffect(kDummyEffectKey, &error)) << error;
    // While the effect handles song a, the user picks b and then c: only c follows a.
    int pumped = 0;
    // The hook runs while PlayItem(0) waits on the effect; on its first run it picks b then c, so
    // b is superseded before its turn.
    win::SetMessagePumpHook([&] {
        if (pumped++ == 0) {
            // Choices made inside the wait are queued rather than run at once.
            m_player->PlayItem(1);
            m_player->PlayItem(2);
            m_player->RenderFrame(50, 50);  // frames go on meanwhile
        }
        return false;
    });
    ASSERT_TRUE(m_player->PlayItem(0));
    win::SetMessagePumpHook(nullptr);

    EXPECT_EQ((std::vector<std::string>{"NotifyNewMedia /songs/a-1 audio depth=1 answer=yes",
                                        "NotifyNewMedia /songs/c-1 audio depth=1 answer=yes"}),
              LinesStartingWith(Log(), "NotifyNewMedia"));
    // Only the last choice, c, is played after a.
    EXPECT_EQ(2, m_player->CurrentIndex());
    EXPECT_EQ(wmppsPlaying, m_player->PlayState());
}

TEST_F(PlayerWithEffect, MeasuringALongSongKeepsTheWindowAnsweringAndYieldsToTheNextChoice)
{
    win::MessageBoxRecorder boxes;
    std::vector<std::string> errors;
    wmp::PlaylistPlayer::Listener listener;
    listener.error = [&](const std::string& message) { errors.push_back(message); };
    m_player->SetListener(listener);
    m_player->SetPlaylist({"/songs/long-a", "/songs/long-b"});
    std::string error;
    ASSERT_TRUE(m_player->HostEffect(kDummyEffectKey, &error)) << error;
    // While song a is measured, frames go on and the user picks b: a is dropped at once.
    int pumped = 0;
    win::SetMessagePumpHook([&] {
        // The second pump falls inside the sliced measurement of the 100 000-frame song a, so
        // IsOpening is still true there.
        if (++pumped == 2) {
            EXPECT_TRUE(m_player->IsOpening());
            m_player->RenderFrame(50, 50);
            // Picking b here drops a's measurement; a never reaches the effect and no error is
            // raised for it.
            m_player->PlayItem(1);
        }
        return false;
    });
    EXPECT_TRUE(m_player->PlayItem(0));
    win::SetMessagePumpHook(nullptr);

    EXPECT_GE(pumped, 5) << "between the slices of both songs";
    EXPECT_EQ((std::vector<std::string>{"NotifyNewMedia /songs/long-b audio depth=1 answer=yes"}),
              LinesStartingWith(Log(), "NotifyNewMedia"));
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(1, m_player->CurrentIndex());
    EXPECT_EQ(wmppsPlaying, m_player->PlayState());
    // long-b holds 100 000 frames at 1000 a second, which is 100 s.
    EXPECT_DOUBLE_EQ(100.0, m_player->Duration());
    EXPECT_FALSE(m_player->IsOpening());
}

TEST_F(PlayerWithEffect, TellsAdvisedSinksOfSongsSeeksAndEnds)
{
    win::MessageBoxRecorder boxes;
    m_player->SetPlaylist({"/songs/a-5", "/songs/b-1"});
    std::string error;
    ASSERT_TRUE(m_player->HostEffect(kDummyEffectKey, &error)) << error;
    ASSERT_TRUE(m_player->PlayItem(0));
    m_clock->Advance(0.1);
    // With the clock at 0.1 s, this seek logs "PositionChange 100 300" in milliseconds.
    m_player->Seek(0.3);
    // a-5 lasts 500 frames (0.5 s), so 9.0 is clamped to its end and logs "PositionChange 300
    // 500".
    m_player->Seek(9.0);  // kept within the song
    // Tick finds the clamped position at the end, sends EndOfStream and moves on to b-1.
    m_player->Tick();

    const std::vector<std::string> log = Log();
    EXPECT_EQ((std::vector<std::string>{"CurrentItemChange /songs/a-5", "CurrentItemChange /songs/b-1"}),
              LinesStartingWith(log, "CurrentItemChange"));
    EXPECT_EQ((std::vector<std::string>{"PositionChange 100 300", "PositionChange 300 500"}),
              LinesStartingWith(log, "PositionChange"));
    EXPECT_EQ(1u, LinesStartingWith(log, "EndOfStream").size());
    EXPECT_EQ(1, m_player->CurrentIndex()) << "the end of a song moves on to the next";
}

TEST_F(PlayerWithEffect, ClicksReachTheEffect)
{
    std::string error;
    ASSERT_TRUE(m_player->HostEffect(kDummyEffectKey, &error)) << error;
    m_player->Click(300, 45);
    EXPECT_EQ(1u, LinesStartingWith(Log(), "Click 300 45").size());
}

TEST_F(PlayerWithEffect, ReportsSongsThatCannotBePlayedAndUnknownEffects)
{
    std::vector<std::string> errors;
    wmp::PlaylistPlayer::Listener listener;
    listener.error = [&](const std::string& message) { errors.push_back(message); };
    m_player->SetListener(listener);
    m_player->SetPlaylist({"/songs/good-5", "/songs/broken-1", "/songs/last-2"});
    ASSERT_TRUE(m_player->PlayItem(0));
    m_clock->Advance(0.2);
    // The broken song fails to open; its error arrives through the listener as path and reason.
    EXPECT_FALSE(m_player->PlayItem(1));
    ASSERT_EQ(1u, errors.size());
    EXPECT_EQ("/songs/broken-1: damaged", errors[0]);
    // Index 5 lies past the three-song playlist, so nothing is played.
    EXPECT_FALSE(m_player->PlayItem(5));

    // The song before is closed, not left to play on under the failed one's place.
    EXPECT_EQ(1, m_player->CurrentIndex());
    // The failed song stays current but holds no media, so duration, position and state are all
    // empty.
    EXPECT_EQ(nullptr, m_player->CurrentMedia());
    EXPECT_EQ(0.0, m_player->Duration());
    EXPECT_EQ(0.0, m_player->Position());
    EXPECT_EQ(wmppsStopped, m_player->PlayState());
    m_player->Play();
    EXPECT_EQ(wmppsStopped, m_player->PlayState()) << "nothing left to play";
    // Next starts from the failed index 1 and plays index 2.
    EXPECT_TRUE(m_player->Next()) << "Next goes past the failed song";
    EXPECT_EQ("/songs/last-2", m_player->CurrentMedia()->Path());

    // A file that opens but holds not a single frame.
    m_player->SetPlaylist({"/songs/silent-0"});
    EXPECT_FALSE(m_player->PlayItem(0));
    EXPECT_EQ("/songs/silent-0: the file holds no sound", errors.back());

    std::string error;
    EXPECT_FALSE(m_player->HostEffect("NoSuchEffect", &error));
    EXPECT_NE(std::string::npos, error.find("NoSuchEffect"));
    // With no effect hosted, RenderFrame returns false and the frame stays black.
    EXPECT_FALSE(m_player->RenderFrame(10, 10)) << "no effect, black frame";
    EXPECT_EQ(gdi::Rgb(0, 0, 0), gdi::GetPixel(m_player->FrameDC(), 5, 5));
}

TEST(EffectCatalog, ReadsTheRegisteredEffectsAgainWhenAPlugInAnnouncesItself)
{
    UseOwnRegistry();
    int changes = 0;
    wmp::EffectCatalog catalog([&] { ++changes; });
    EXPECT_TRUE(catalog.Effects().empty());

    RegisterDummyEffect();  // in another process: no announcement reaches us
    EXPECT_TRUE(catalog.Effects().empty());
    // Only the plug-in announcement makes the catalog read the registry again; any other broadcast
    // leaves changes at 0.
    win::BroadcastWindowMessage("SomethingElse");
    EXPECT_EQ(0, changes);

    // The announcement rereads the registry written in SetUp and calls the change callback once.
    win::BroadcastWindowMessage("WMPlayer_PluginAddRemove");
    EXPECT_EQ(1, changes);
    ASSERT_EQ(1u, catalog.Effects().size());
    EXPECT_EQ(kDummyEffectKey, catalog.Effects()[0].key);
    EXPECT_EQ("Dummy Effect", catalog.Effects()[0].name);
    EXPECT_EQ(CLSID_DummyEffect, catalog.Effects()[0].classId);
}

} // namespace
