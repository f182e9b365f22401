// Playback: the state machine, positions and zoom, and the timer's block feeding with the wave
// output on SDL's dummy driver, which consumes samples in real time.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "editor/core/AudioPlayer.h"
#include "editor/core/WaveOutPlayer.h"
#include "editor/tests/SongMaker.h"
#include "platform/sonora/Sonora.h"
#include "platform/waveout/WaveOut.h"
#include "platform/win/MessageBox.h"

using editor_testing::TempFolder;

namespace {

// Evaluated during static initialization, before any test opens a device, so the wave output
// always comes up on SDL's dummy driver; the stored value itself is never read.
const bool kDummyDriver = setenv("SDL_AUDIODRIVER", "dummy", 1) == 0;

// 48 kHz: a buffer of 6000 samples lasts 125 ms.
constexpr int kRate = 48000;
// 6000 samples / 48000 Hz = 0.125 s, so every block boundary, and every position reported from
// finished blocks, is a multiple of 125 ms.
constexpr int kBufferMs = 125;

// The player is a process-wide singleton, so its song, state and zoom carry over between tests
// unless TearDown releases them.
class AudioPlayerPlaybackTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Gives the error boxes their texts, which the tests compare with "ErrorPlay text" and
        // "Editor title".
        ASSERT_TRUE(editor_testing::LoadTestLanguage(folder.Path("Language.idm")));
    }
    void TearDown() override {
        // Each test must leave no device open; otherwise the next test's device counts would start
        // above zero.
        player->Close();
        EXPECT_EQ(0, win::WaveOutFaultInjector::OpenDeviceCount());
    }

    // Writes a sine WAV at kRate into the temporary folder and loads it; a distinct name lets one
    // test load a second song while the first is still loaded.
    void LoadSong(double seconds, int channels = 1, const char* name = "song.wav") {
        const std::string path = folder.Path(name);
        ASSERT_TRUE(editor_testing::WriteWav(path, kRate, channels, seconds));
        ASSERT_TRUE(player->Load(wxString::FromUTF8(path)));
    }

    // The main frame's timer: FeedNext every 60 ms while Playing. Returns the positions seen.
    std::vector<std::int64_t> RunTimer(int maxTicks) {
        std::vector<std::int64_t> positions;
        // The loop also stops as soon as the player leaves Playing, so when the song's end stops
        // it, the last position recorded is the rewound 0.
        for (int tick = 0; tick < maxTicks && player->GetState() == Playing; ++tick) {
            EXPECT_TRUE(player->FeedNext());
            positions.push_back(player->GetPositionMs());
            // A tick queues 125 ms of sound every 60 ms, so the queue stays ahead of the dummy
            // driver's real-time consumption.
            std::this_thread::sleep_for(std::chrono::milliseconds(60));
        }
        return positions;
    }

    TempFolder folder;
    win::MessageBoxRecorder boxes;
    // Taken when the fixture is built, before SetUp; every test shares this same instance.
    AudioPlayer* player = AudioPlayer::GetInstance();
};

// Without a song, Play and FeedNext report failure, while Pause and Stop succeed without changing
// anything; none of these shows a box.
TEST_F(AudioPlayerPlaybackTest, CommandsWithoutASong) {
    EXPECT_FALSE(player->Play());
    EXPECT_TRUE(player->Pause());
    EXPECT_TRUE(player->Stop());
    EXPECT_FALSE(player->FeedNext());
    EXPECT_EQ(Stopped, player->GetState());
    EXPECT_TRUE(boxes.Calls().empty());
    // Matches rate / (300 samples per pixel × 1000) with a rate of 1, the same formula that gives
    // 0.16 for 48000 Hz below.
    EXPECT_FLOAT_EQ(1.0f / 300000.0f, player->PixelsPerMs());
}

TEST_F(AudioPlayerPlaybackTest, PlayPauseResumeStop) {
    LoadSong(3.0);
    ASSERT_TRUE(player->Play());
    EXPECT_EQ(Playing, player->GetState());
    WaveOutPlayer* output = player->GetOutput();
    EXPECT_TRUE(output->IsDeviceOpen());
    EXPECT_EQ(1, win::WaveOutFaultInjector::OpenDeviceCount());

    // Play while playing changes nothing.
    ASSERT_TRUE(player->FeedNext());
    // Taken after one feed, so a Play that restarted the output would show up as a different block
    // index.
    const std::int32_t next = output->GetNextBlock();
    ASSERT_TRUE(player->Play());
    EXPECT_EQ(Playing, player->GetState());
    EXPECT_EQ(next, output->GetNextBlock());

    ASSERT_TRUE(player->Pause());
    EXPECT_EQ(Paused, player->GetState());
    ASSERT_TRUE(player->Play());
    EXPECT_EQ(Playing, player->GetState());
    EXPECT_EQ(next, output->GetNextBlock()) << "resumed, not restarted";

    // Moves off 0 first, so the zeros checked below show that Stop rewinds rather than that
    // nothing moved.
    player->SetPositionMs(1000);
    ASSERT_TRUE(player->Stop());
    EXPECT_EQ(Stopped, player->GetState());
    EXPECT_EQ(0, player->GetPositionMs());
    EXPECT_EQ(0, player->GetPositionPx());
    // Stop drops every queued block and rewinds the block index, so the next Play starts from
    // block 0.
    EXPECT_EQ(0u, output->QueuedBlockCount());
    EXPECT_EQ(0, output->GetNextBlock());
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(AudioPlayerPlaybackTest, PositionsConvertThroughTheZoom) {
    LoadSong(3.0);
    // 48000 Hz at 300 samples per pixel: 0.16 pixels per millisecond.
    EXPECT_FLOAT_EQ(0.16f, player->PixelsPerMs());
    // 160 px / 0.16 px per ms = 1000 ms.
    player->SetPositionPx(160);
    EXPECT_EQ(160, player->GetPositionPx());
    EXPECT_EQ(1000, player->GetPositionMs());
    // 501 ms × 0.16 = 80.16 px, which becomes 80.
    player->SetPositionMs(501);
    EXPECT_EQ(80, player->GetPositionPx()) << "truncated toward zero";

    // A zoom of zero or less is ignored, and the previous 300 samples per pixel stays.
    for (int ignored : {0, -1, -300}) {
        player->SetSamplesPerPixel(ignored);
        EXPECT_EQ(300, player->GetSamplesPerPixel());
    }
    // 48000 / (48 × 1000) = 1.0 px per ms.
    player->SetSamplesPerPixel(48);
    EXPECT_FLOAT_EQ(1.0f, player->PixelsPerMs());
    // Recomputes the pixel position from the 501 ms still held: 501 × 1.0 = 501 px.
    player->UpdatePositionPx();
    EXPECT_EQ(501, player->GetPositionPx());

    // At or beyond the end (3000 ms) the position returns to 0 and playback stops.
    ASSERT_TRUE(player->Play());
    // 3000 ms is exactly the duration, so reaching the end, not only passing it, stops playback.
    player->SetPositionMs(3000);
    EXPECT_EQ(Stopped, player->GetState());
    EXPECT_EQ(0, player->GetPositionMs());
    EXPECT_EQ(0, player->GetPositionPx());
}

TEST_F(AudioPlayerPlaybackTest, DurationIsInWholeSeconds) {
    LoadSong(2.99);
    // 48000 × 2.99 = 143520 frames, 2.99 s, whose whole seconds make 2000 ms; DurationMs is static
    // and reads the loaded song.
    EXPECT_EQ(2000u, AudioPlayer::DurationMs());
}

TEST_F(AudioPlayerPlaybackTest, FeedingQueuesOneBufferPerTickAndFollowsFinishedBlocks) {
    LoadSong(1.3);
    ASSERT_TRUE(player->Play());
    WaveOutPlayer* output = player->GetOutput();
    ASSERT_TRUE(player->FeedNext());
    // The first tick queues block 0 (6000 samples ending at 125 ms) and advances the next index to
    // 1.
    EXPECT_EQ(1u, output->QueuedBlockCount());
    EXPECT_EQ(1, output->GetNextBlock());
    EXPECT_EQ(6000u, output->GetSamplesQueued());
    EXPECT_EQ(125u, output->QueuedEndMs());
    // The position follows finished blocks, so it stays 0 until the device hands block 0 back.
    EXPECT_EQ(0, player->GetPositionMs()) << "nothing finished yet";

    // 100 ticks × 60 ms = 6 s, far beyond the 1.3 s song, so the loop is ended by the stop, not by
    // the tick limit.
    const std::vector<std::int64_t> positions = RunTimer(100);
    ASSERT_FALSE(positions.empty());
    // The position moves in whole blocks, never backwards, until the end stops the song.
    for (std::size_t i = 0; i < positions.size(); ++i) {
        EXPECT_EQ(0, positions[i] % kBufferMs) << positions[i];
        // The check stops one pair early because the last entry is the 0 recorded after the end
        // rewound playback.
        if (i + 2 < positions.size()) {
            EXPECT_LE(positions[i], positions[i + 1]);
        }
    }
    // The entry before the stop must have moved past 0, so the position did follow finished
    // blocks.
    EXPECT_GT(positions[positions.size() - 2], 0);
    EXPECT_EQ(Stopped, player->GetState());
    EXPECT_EQ(0, player->GetPositionMs());
    EXPECT_EQ(0, player->GetPositionPx());
    EXPECT_EQ(0u, output->QueuedBlockCount());
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(AudioPlayerPlaybackTest, BlocksHoldTheHeaderThenInterleavedSamplesOfBothTracks) {
    LoadSong(2.0, 2);
    ASSERT_TRUE(player->Play());
    ASSERT_TRUE(player->FeedNext());
    ASSERT_TRUE(player->FeedNext());
    const WaveOutPlayer* output = player->GetOutput();
    const sonora::AudioFile* song = player->GetAudioFile();
    // The first tick's block may already be collected; the newest one is still queued.
    const win::WAVEHDR* block = output->GetQueuedBlock(output->QueuedBlockCount() - 1);
    ASSERT_NE(nullptr, block);
    // The header and its samples share one allocation, the samples starting right after the
    // header.
    EXPECT_EQ(reinterpret_cast<const char*>(block) + sizeof(win::WAVEHDR), block->lpData);
    // 6000 frames × 2 channels × 2 bytes per 16-bit sample = 24000 bytes.
    EXPECT_EQ(6000u * 2 * 2, block->dwBufferLength);
    EXPECT_EQ(block->dwBufferLength, block->dwBytesRecorded);
    // The second buffer ends at 2 × 125 = 250 ms.
    EXPECT_EQ(250u, block->dwUser) << "end time of the second buffer";
    EXPECT_TRUE(block->dwFlags.load() & win::WHDR_PREPARED);
    const auto* pcm = reinterpret_cast<const std::int16_t*>(block->lpData);
    // Buffer index 1 is the second 125 ms buffer, the one the newest queued block carries.
    const sonora::AudioBuffer& left = song->GetTrack(0)->GetBuffer(1);
    const sonora::AudioBuffer& right = song->GetTrack(1)->GetBuffer(1);
    // WriteWav gives channel 1 a 440 Hz sine and channel 0 a 220 Hz one, so a swapped or
    // duplicated channel would fail here.
    ASSERT_NE(left[10], right[10]) << "the channels must differ for this test to mean anything";
    // Left samples sit at even indices and right at odd ones, one frame after another.
    for (std::size_t i = 0; i < left.size(); ++i) {
        ASSERT_EQ(left[i], pcm[2 * i]) << i;
        ASSERT_EQ(right[i], pcm[2 * i + 1]) << i;
    }
}

TEST_F(AudioPlayerPlaybackTest, StereoSongPlaysToItsEnd) {
    // A stereo song must feed to its end and release every block just as a mono one does.
    LoadSong(1.2, 2);
    ASSERT_TRUE(player->Play());
    RunTimer(100);
    EXPECT_EQ(Stopped, player->GetState());
    EXPECT_EQ(0u, player->GetOutput()->QueuedBlockCount());
}

TEST_F(AudioPlayerPlaybackTest, CuedPlayStartsFromTheCursor) {
    LoadSong(3.0);
    ASSERT_TRUE(player->Play());
    ASSERT_TRUE(player->FeedNext());
    ASSERT_TRUE(player->Pause());

    // 1100 ms lies in buffer 8 (1000..1125 ms): output begins there, accounting at the cursor.
    player->SetPositionPx(176);
    // Cued makes Play start at the cursor instead of resuming where the pause left the output.
    player->SetState(Cued);
    ASSERT_TRUE(player->Play());
    EXPECT_EQ(Playing, player->GetState());
    WaveOutPlayer* output = player->GetOutput();
    EXPECT_EQ(1100u, output->GetPlayedMs());
    EXPECT_EQ(8, output->StartBlockIndex());
    EXPECT_EQ(8, output->GetNextBlock());
    // Samples are counted from the cursor, 1100 ms × 48 samples per ms = 52800, not from the start
    // of block 8 (48000).
    EXPECT_EQ(52800u, output->GetSamplesQueued());
    // Play only positions the output; nothing is queued until the next tick.
    EXPECT_EQ(0u, output->QueuedBlockCount());
    ASSERT_TRUE(player->FeedNext());
    EXPECT_EQ(1100, player->GetPositionMs());
    // The queued end is counted from the cursor: 1100 + 125 = 1225 ms, not block 8's own end of
    // 1125.
    EXPECT_EQ(1225u, output->QueuedEndMs());
    EXPECT_EQ(1, win::WaveOutFaultInjector::OpenDeviceCount()) << "the open device is reused";
}

TEST_F(AudioPlayerPlaybackTest, CursorBeyondTheEndStopsInsteadOfPlaying) {
    LoadSong(2.0);
    // 0.16 × 2500 = 400 px, 500 ms past the 2000 ms end.
    player->SetPositionPx(static_cast<std::int64_t>(player->PixelsPerMs() * 2500));
    player->SetState(Cued);
    // Play reports success but stops and rewinds instead of opening a device.
    EXPECT_TRUE(player->Play());
    EXPECT_EQ(Stopped, player->GetState());
    EXPECT_EQ(0, player->GetPositionPx());
    EXPECT_FALSE(player->GetOutput()->IsDeviceOpen());
}

TEST_F(AudioPlayerPlaybackTest, SongShorterThanASecondStopsAtTheFirstTick) {
    LoadSong(0.5);
    // 0.5 s has no whole second, so the duration is 0 ms, and the first tick already finds the
    // end.
    EXPECT_EQ(0u, AudioPlayer::DurationMs());
    ASSERT_TRUE(player->Play());
    EXPECT_EQ(Playing, player->GetState());
    ASSERT_TRUE(player->FeedNext());
    EXPECT_EQ(Stopped, player->GetState());
    EXPECT_EQ(0, player->GetPositionMs());
}

TEST_F(AudioPlayerPlaybackTest, ThreeTracksCannotPlay) {
    LoadSong(1.0, 3);
    ASSERT_EQ(3, player->GetAudioFile()->GetTrackCount());
    // A three-channel song cannot be played: Play fails with the ErrorPlay box and the state stays
    // Stopped.
    EXPECT_FALSE(player->Play());
    ASSERT_EQ(1u, boxes.Calls().size());
    EXPECT_EQ("ErrorPlay text", boxes.Calls()[0].text);
    EXPECT_EQ("Editor title", boxes.Calls()[0].caption);
    EXPECT_EQ(Stopped, player->GetState());
    EXPECT_FALSE(player->FeedNext());
}

TEST_F(AudioPlayerPlaybackTest, PauseBeforeTheFirstPlayStillPlays) {
    LoadSong(2.0);
    // Pause with a song loaded but never played still sets Paused, yet the next Play must open the
    // device rather than resume one that was never opened.
    ASSERT_TRUE(player->Pause());
    EXPECT_EQ(Paused, player->GetState());
    ASSERT_TRUE(player->Play());
    EXPECT_EQ(Playing, player->GetState());
    EXPECT_TRUE(player->GetOutput()->IsDeviceOpen());
    ASSERT_TRUE(player->FeedNext());
    EXPECT_EQ(1u, player->GetOutput()->QueuedBlockCount());
}

TEST_F(AudioPlayerPlaybackTest, StopWhilePausedLetsTheNextPlaySound) {
    LoadSong(2.0);
    ASSERT_TRUE(player->Play());
    ASSERT_TRUE(player->FeedNext());
    ASSERT_TRUE(player->Pause());
    ASSERT_TRUE(player->Stop());
    ASSERT_TRUE(player->Play());
    // 10 ticks × 60 ms = 600 ms, enough for several 125 ms blocks to finish if the device really
    // runs.
    const std::vector<std::int64_t> positions = RunTimer(10);
    EXPECT_GT(positions.back(), 0) << "the device must not stay paused";
}

TEST_F(AudioPlayerPlaybackTest, DeviceFailuresShowTheirMessages) {
    LoadSong(2.0);
    win::WaveOutFaultInjector faults;

    // Each failure set here is used by a single call: the Play right after it succeeds.
    faults.FailNext(win::WaveOutCall::Open);
    EXPECT_FALSE(player->Play());
    EXPECT_EQ(Stopped, player->GetState());

    ASSERT_TRUE(player->Play());
    ASSERT_TRUE(player->FeedNext());
    // A failed pause leaves the state Playing and shows ErrorPause.
    faults.FailNext(win::WaveOutCall::Pause);
    EXPECT_FALSE(player->Pause());
    EXPECT_EQ(Playing, player->GetState());

    // A failed reset leaves playback going, and the queued block stays with the device instead of
    // being freed.
    faults.FailNext(win::WaveOutCall::Reset);
    EXPECT_FALSE(player->Stop());
    EXPECT_EQ(Playing, player->GetState());
    EXPECT_EQ(1u, player->GetOutput()->QueuedBlockCount()) << "blocks stay with the device";

    ASSERT_TRUE(player->Pause());
    // Resuming from a pause goes through Restart; its failure keeps the state Paused and shows the
    // ErrorPlay text.
    faults.FailNext(win::WaveOutCall::Restart);
    EXPECT_FALSE(player->Play());
    EXPECT_EQ(Paused, player->GetState());

    // One box per failure, in the order the failures were set up.
    ASSERT_EQ(4u, boxes.Calls().size());
    EXPECT_EQ("ErrorPlay text", boxes.Calls()[0].text);
    EXPECT_EQ("ErrorPause text", boxes.Calls()[1].text);
    EXPECT_EQ("ErrorStop text", boxes.Calls()[2].text);
    EXPECT_EQ("ErrorPlay text", boxes.Calls()[3].text);
    for (const auto& box : boxes.Calls()) EXPECT_EQ("Editor title", box.caption);
}

TEST_F(AudioPlayerPlaybackTest, FailedBlockIsRetriedAtTheNextTickWithoutCountingItTwice) {
    LoadSong(2.0);
    ASSERT_TRUE(player->Play());
    WaveOutPlayer* output = player->GetOutput();
    ASSERT_TRUE(player->FeedNext());
    win::WaveOutFaultInjector faults;
    // Both steps of queuing a block are failed in turn; the failed tick must change neither the
    // block index nor the sample count.
    for (win::WaveOutCall failing : {win::WaveOutCall::PrepareHeader, win::WaveOutCall::Write}) {
        const std::int32_t next = output->GetNextBlock();
        const std::uint64_t queued = output->GetSamplesQueued();
        const std::size_t blocks = output->QueuedBlockCount();
        faults.FailNext(failing);
        EXPECT_FALSE(player->FeedNext());
        EXPECT_EQ(next, output->GetNextBlock());
        EXPECT_EQ(queued, output->GetSamplesQueued());
        // Only an upper bound holds, since the dummy driver may hand blocks back during the failed
        // tick.
        EXPECT_LE(output->QueuedBlockCount(), blocks);
        ASSERT_TRUE(player->FeedNext());
        // The retry queues the same block once: one index and 6000 samples further.
        EXPECT_EQ(next + 1, output->GetNextBlock());
        EXPECT_EQ(queued + 6000, output->GetSamplesQueued());
    }
    // Feeding failures show no box; the next tick simply retries.
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(AudioPlayerPlaybackTest, ClosingSilencesAndReloadingKeepsOneDevice) {
    LoadSong(3.0);
    ASSERT_TRUE(player->Play());
    ASSERT_TRUE(player->FeedNext());
    ASSERT_TRUE(player->FeedNext());
    EXPECT_EQ(1, win::WaveOutFaultInjector::OpenDeviceCount());
    // Close releases the device even while blocks are queued.
    player->Close();
    EXPECT_EQ(0, win::WaveOutFaultInjector::OpenDeviceCount());

    LoadSong(3.0, 1, "first.wav");
    ASSERT_TRUE(player->Play());
    ASSERT_TRUE(player->FeedNext());
    // A second Load without Close still releases the playing output first.
    LoadSong(3.0, 2, "second.wav");
    // The second load stops playback and releases the device, leaving zero open until the next
    // Play.
    EXPECT_EQ(0, win::WaveOutFaultInjector::OpenDeviceCount());
    EXPECT_EQ(Stopped, player->GetState());
    ASSERT_TRUE(player->Play());
    // Only the new Play opens a device, so at most one is ever open.
    EXPECT_EQ(1, win::WaveOutFaultInjector::OpenDeviceCount());
}

} // namespace
