// The wave output on SDL's dummy driver, which consumes samples in real time.

#include "platform/waveout/WaveOut.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

using namespace win;

namespace {

// CTest should pass the dummy driver in the environment; make sure of it when run by hand too.
const bool kDummyDriver = setenv("SDL_AUDIODRIVER", "dummy", 1) == 0;

// Mono 16-bit at this rate is 16000 bytes a second, so a millisecond is 16 bytes.
constexpr int kRate = 8000;

// nBlockAlign and nAvgBytesPerSec are derived from the arguments, so the result passes
// ValidFormat's consistency checks unless a test edits a field. For example, (44100, 2, 16) gives
// align 4 and 176400 bytes a second.
WAVEFORMATEX MonoFormat(int rate = kRate, int channels = 1, int bits = 16) {
    WAVEFORMATEX format;
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = static_cast<std::uint16_t>(channels);
    format.nSamplesPerSec = static_cast<std::uint32_t>(rate);
    format.wBitsPerSample = static_cast<std::uint16_t>(bits);
    format.nBlockAlign = static_cast<std::uint16_t>(channels * bits / 8);
    format.nAvgBytesPerSec = format.nBlockAlign * format.nSamplesPerSec;
    return format;
}

// A block of `ms` milliseconds of 16-bit mono at kRate.
struct Block {
    // Bytes = kRate * ms / 1000 * 2. For example, 100 ms gives 800 samples, or 1600 bytes of
    // zeros.
    explicit Block(int ms) : data(static_cast<std::size_t>(kRate * ms / 1000 * 2), 0) {
        header.lpData = data.data();
        header.dwBufferLength = static_cast<std::uint32_t>(data.size());
    }
    // Polls the atomic flags the audio thread writes.
    bool Done() const { return (header.dwFlags.load() & WHDR_DONE) != 0; }
    std::vector<char> data;
    // lpData points into `data`, set once in the constructor.
    WAVEHDR header;
};

// Polls every 5 ms. The final check after the deadline counts a condition met during the last
// sleep.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return condition();
}

class WaveOutTest : public ::testing::Test {
protected:
    // Every fixture test gets an open 8000 Hz mono 16-bit handle; a failed ASSERT here skips the
    // test body.
    void SetUp() override {
        WAVEFORMATEX format = MonoFormat();
        ASSERT_EQ(MMSYSERR_NOERROR, waveOutOpen(&device, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL));
        ASSERT_NE(nullptr, device);
    }
    // Reset comes first because close returns WAVERR_STILLPLAYING while blocks are queued.
    void TearDown() override {
        if (device != nullptr) {
            waveOutReset(device);
            EXPECT_EQ(MMSYSERR_NOERROR, waveOutClose(device));
        }
    }
    // Prepare must come before write; an unprepared block gets WAVERR_UNPREPARED.
    void Queue(Block& block) {
        ASSERT_EQ(MMSYSERR_NOERROR, waveOutPrepareHeader(device, &block.header, sizeof(WAVEHDR)));
        ASSERT_EQ(MMSYSERR_NOERROR, waveOutWrite(device, &block.header, sizeof(WAVEHDR)));
    }
    HWAVEOUT device = nullptr;
};

TEST_F(WaveOutTest, BlocksAreMarkedDoneInTheOrderWritten) {
    Block first(100), second(100);
    Queue(first);
    Queue(second);
    EXPECT_TRUE(first.header.dwFlags.load() & WHDR_INQUEUE);
    // If each callback takes 2048 bytes, one callback takes all 1600 bytes of the first block and
    // 448 of the second. That leaves 1152 bytes for a later callback, so the second finishes one
    // callback after the first.
    EXPECT_TRUE(WaitUntil([&] { return first.Done(); }, 3000));
    // The second block lasts as long as the first, so it cannot be done as soon as the first.
    EXPECT_FALSE(second.Done());
    EXPECT_TRUE(WaitUntil([&] { return second.Done(); }, 3000));
    EXPECT_FALSE(second.header.dwFlags.load() & WHDR_INQUEUE);
    EXPECT_EQ(MMSYSERR_NOERROR, waveOutUnprepareHeader(device, &first.header, sizeof(WAVEHDR)));
    EXPECT_EQ(MMSYSERR_NOERROR, waveOutUnprepareHeader(device, &second.header, sizeof(WAVEHDR)));
    EXPECT_FALSE(first.header.dwFlags.load() & WHDR_PREPARED);
}

TEST_F(WaveOutTest, PauseHoldsTheQueueAndRestartPlaysOn) {
    ASSERT_EQ(MMSYSERR_NOERROR, waveOutPause(device));
    Block block(50);
    Queue(block);
    // A 50 ms block would finish well within 300 ms if paused had no effect.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(block.Done());
    ASSERT_EQ(MMSYSERR_NOERROR, waveOutRestart(device));
    EXPECT_TRUE(WaitUntil([&] { return block.Done(); }, 3000));
}

TEST_F(WaveOutTest, ResetReturnsEveryQueuedBlockDoneAndEndsAPause) {
    // Each 10000 ms block is 160000 bytes, far more than can play before the reset just below.
    Block longBlock(10000), other(10000);
    Queue(longBlock);
    Queue(other);
    ASSERT_EQ(MMSYSERR_NOERROR, waveOutPause(device));
    // Pausing first lets the test show that reset also ends the pause.
    ASSERT_EQ(MMSYSERR_NOERROR, waveOutReset(device));
    EXPECT_TRUE(longBlock.Done());
    EXPECT_TRUE(other.Done());
    // The block is out of the queue after reset, so it can be unprepared at once.
    EXPECT_EQ(MMSYSERR_NOERROR, waveOutUnprepareHeader(device, &longBlock.header, sizeof(WAVEHDR)));
    // Not paused any more: a new block plays without a restart.
    Block next(50);
    Queue(next);
    EXPECT_TRUE(WaitUntil([&] { return next.Done(); }, 3000));
}

TEST_F(WaveOutTest, QueuedBlocksCannotBeUnpreparedNorTheDeviceClosed) {
    Block block(10000);
    Queue(block);
    EXPECT_EQ(WAVERR_STILLPLAYING, waveOutUnprepareHeader(device, &block.header, sizeof(WAVEHDR)));
    // A block already queued cannot be written again until it is done.
    EXPECT_EQ(WAVERR_STILLPLAYING, waveOutWrite(device, &block.header, sizeof(WAVEHDR)));
    EXPECT_EQ(WAVERR_STILLPLAYING, waveOutClose(device));
    // Empties the queue so TearDown's close succeeds.
    EXPECT_EQ(MMSYSERR_NOERROR, waveOutReset(device));
}

TEST_F(WaveOutTest, HeaderErrors) {
    Block block(10);
    EXPECT_EQ(WAVERR_UNPREPARED, waveOutWrite(device, &block.header, sizeof(WAVEHDR)));
    EXPECT_EQ(MMSYSERR_INVALPARAM, waveOutPrepareHeader(device, nullptr, sizeof(WAVEHDR)));
    // 4 is smaller than sizeof(WAVEHDR).
    EXPECT_EQ(MMSYSERR_INVALPARAM, waveOutPrepareHeader(device, &block.header, 4));
    WAVEHDR empty;
    // A default WAVEHDR has a null lpData.
    EXPECT_EQ(MMSYSERR_INVALPARAM, waveOutPrepareHeader(device, &empty, sizeof(WAVEHDR)));
}

// Uses no fixture, so the open-handle count starts at 0 here.
TEST(WaveOutHandles, ClosedOrNullHandlesAreRefused) {
    WAVEFORMATEX format = MonoFormat();
    HWAVEOUT device = nullptr;
    ASSERT_EQ(MMSYSERR_NOERROR, waveOutOpen(&device, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL));
    EXPECT_EQ(1, WaveOutFaultInjector::OpenDeviceCount());
    ASSERT_EQ(MMSYSERR_NOERROR, waveOutClose(device));
    EXPECT_EQ(0, WaveOutFaultInjector::OpenDeviceCount());
    Block block(10);
    // After close, `device` still holds the freed address. It is refused because it is no longer
    // in the registry.
    EXPECT_EQ(MMSYSERR_INVALHANDLE, waveOutPrepareHeader(device, &block.header, sizeof(WAVEHDR)));
    EXPECT_EQ(MMSYSERR_INVALHANDLE, waveOutPause(nullptr));
    EXPECT_EQ(MMSYSERR_INVALHANDLE, waveOutRestart(nullptr));
    EXPECT_EQ(MMSYSERR_INVALHANDLE, waveOutReset(device));
    EXPECT_EQ(MMSYSERR_INVALHANDLE, waveOutClose(device));
}

// The number of open handles must still be 0 after every refused open.
TEST(WaveOutOpen, RefusesWhatItCannotPlay) {
    struct Case {
        const char* what;
        WAVEFORMATEX format;
        std::uint32_t flags;
        MMRESULT expected;
    };
    WAVEFORMATEX notPcm = MonoFormat();
    notPcm.wFormatTag = 3;
    WAVEFORMATEX badAlign = MonoFormat();
    badAlign.nBlockAlign = 4;
    const Case cases[] = {
        {"three channels", MonoFormat(kRate, 3), CALLBACK_NULL, WAVERR_BADFORMAT},
        {"24 bits", MonoFormat(kRate, 2, 24), CALLBACK_NULL, WAVERR_BADFORMAT},
        {"rate 0", MonoFormat(0), CALLBACK_NULL, WAVERR_BADFORMAT},
        {"not PCM", notPcm, CALLBACK_NULL, WAVERR_BADFORMAT},
        {"block align", badAlign, CALLBACK_NULL, WAVERR_BADFORMAT},
        {"a callback kind", MonoFormat(), 0x00030000u, MMSYSERR_INVALFLAG},
    };
    for (const Case& c : cases) {
        // Starts non-null so the test can see that a failed open sets it to null.
        HWAVEOUT device = reinterpret_cast<HWAVEOUT>(1);
        EXPECT_EQ(c.expected, waveOutOpen(&device, WAVE_MAPPER, &c.format, 0, 0, c.flags)) << c.what;
        // Flags are checked before the format, so the callback case gets MMSYSERR_INVALFLAG even
        // though its format is valid.
        EXPECT_EQ(nullptr, device) << c.what;
    }
    EXPECT_EQ(0, WaveOutFaultInjector::OpenDeviceCount());
}

TEST(WaveOutOpen, StereoAndEightBitFormatsPlay) {
    // Each format plays 50 ms. 176400 / 20 = 8820 bytes for 44100 Hz 16-bit stereo, and 11025 / 20
    // = 551 bytes, by integer division, for 11025 Hz 8-bit mono.
    for (WAVEFORMATEX format : {MonoFormat(44100, 2, 16), MonoFormat(11025, 1, 8)}) {
        HWAVEOUT device = nullptr;
        // Device id 0 is accepted like WAVE_MAPPER.
        ASSERT_EQ(MMSYSERR_NOERROR, waveOutOpen(&device, 0, &format, 0, 0, CALLBACK_NULL));
        std::vector<char> data(format.nAvgBytesPerSec / 20, 0);
        WAVEHDR header;
        header.lpData = data.data();
        header.dwBufferLength = static_cast<std::uint32_t>(data.size());
        ASSERT_EQ(MMSYSERR_NOERROR, waveOutPrepareHeader(device, &header, sizeof(WAVEHDR)));
        ASSERT_EQ(MMSYSERR_NOERROR, waveOutWrite(device, &header, sizeof(WAVEHDR)));
        EXPECT_TRUE(WaitUntil([&] { return (header.dwFlags.load() & WHDR_DONE) != 0; }, 3000));
        EXPECT_EQ(MMSYSERR_NOERROR, waveOutUnprepareHeader(device, &header, sizeof(WAVEHDR)));
        EXPECT_EQ(MMSYSERR_NOERROR, waveOutClose(device));
    }
}

// Opening the output leaves SIGINT and SIGTERM as the program set them: a program that has
// played a sound must still end on them.
TEST(WaveOutOpen, TheProgramKeepsItsSignals) {
    // Passing a null new action only reads the current handler.
    const auto handlerOf = [](int signal) {
        struct sigaction action {};
        sigaction(signal, nullptr, &action);
        return action.sa_handler;
    };
    // The handlers are compared before open, while open, and after close.
    const auto before = std::make_pair(handlerOf(SIGINT), handlerOf(SIGTERM));
    WAVEFORMATEX format = MonoFormat();
    HWAVEOUT device = nullptr;
    ASSERT_EQ(MMSYSERR_NOERROR, waveOutOpen(&device, 0, &format, 0, 0, CALLBACK_NULL));
    EXPECT_EQ(before, std::make_pair(handlerOf(SIGINT), handlerOf(SIGTERM))) << "while open";
    EXPECT_EQ(MMSYSERR_NOERROR, waveOutClose(device));
    EXPECT_EQ(before, std::make_pair(handlerOf(SIGINT), handlerOf(SIGTERM))) << "after closing";
}

// `faults` is destroyed at the end of the test body, before TearDown, so its pending faults cannot
// touch TearDown's reset and close.
TEST_F(WaveOutTest, InjectedFaultsFailTheNamedCallOnly) {
    WaveOutFaultInjector faults;
    faults.FailNext(WaveOutCall::Write, MMSYSERR_NOMEM);
    Block block(10);
    // Only Write is armed, so Prepare runs normally.
    ASSERT_EQ(MMSYSERR_NOERROR, waveOutPrepareHeader(device, &block.header, sizeof(WAVEHDR)));
    EXPECT_EQ(MMSYSERR_NOMEM, waveOutWrite(device, &block.header, sizeof(WAVEHDR)));
    // The failed write did nothing, so the block is neither queued nor done.
    EXPECT_FALSE(block.header.dwFlags.load() & WHDR_INQUEUE);
    // `times` defaults to 1, so this second write goes through.
    EXPECT_EQ(MMSYSERR_NOERROR, waveOutWrite(device, &block.header, sizeof(WAVEHDR)));
    EXPECT_TRUE(WaitUntil([&] { return block.Done(); }, 3000));
}

} // namespace
