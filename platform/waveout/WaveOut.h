#pragma once
// Waveform-audio output in the shape of the original platform's wave-out calls: open a device
// for a PCM format, prepare blocks (headers pointing at PCM data), write them to the device's
// queue, pause, restart, reset and close. Blocks are played in the order written; as the
// device finishes a block it sets WHDR_DONE in the block's header, which the caller polls
// (only CALLBACK_NULL is supported: no completion callback, no window messages).
//
// The device plays on a thread of its own; the only things it shares with the caller are the
// block headers' flags (atomic) and the PCM data of blocks in the queue, which the caller must
// leave untouched until WHDR_DONE is set or waveOutReset has returned.
//
// Every call returns MMSYSERR_NOERROR (0) on success and a nonzero code on failure.

#include <atomic>
#include <cstdint>

namespace win {

using MMRESULT = unsigned int;

enum : MMRESULT {
    MMSYSERR_NOERROR = 0,
    MMSYSERR_ERROR = 1,
    MMSYSERR_BADDEVICEID = 2,
    MMSYSERR_INVALHANDLE = 5,
    MMSYSERR_NODRIVER = 6,
    MMSYSERR_NOMEM = 7,
    MMSYSERR_NOTSUPPORTED = 8,
    MMSYSERR_INVALFLAG = 10,
    MMSYSERR_INVALPARAM = 11,
    WAVERR_BADFORMAT = 32,
    WAVERR_STILLPLAYING = 33,
    WAVERR_UNPREPARED = 34,
};

// The device chosen by the system (the only one there is here).
constexpr unsigned int WAVE_MAPPER = 0xFFFFFFFFu;
// Open flags: no completion notification.
constexpr std::uint32_t CALLBACK_NULL = 0x00000000u;

constexpr std::uint16_t WAVE_FORMAT_PCM = 1;

// Header flags.
enum : std::uint32_t {
    WHDR_DONE = 0x00000001u,     // the device has finished the block (or reset returned it)
    WHDR_PREPARED = 0x00000002u, // waveOutPrepareHeader has accepted the block
    WHDR_INQUEUE = 0x00000010u,  // the block is in the device's queue
};

// A PCM format: 1 or 2 channels of 8-bit unsigned or 16-bit signed samples, interleaved.
struct WAVEFORMATEX {
    std::uint16_t wFormatTag = 0;
    std::uint16_t nChannels = 0;
    std::uint32_t nSamplesPerSec = 0;
    std::uint32_t nAvgBytesPerSec = 0;
    std::uint16_t nBlockAlign = 0;
    std::uint16_t wBitsPerSample = 0;
    std::uint16_t cbSize = 0;
};

// One block of PCM data handed to the device. The caller owns the header and the data.
struct WAVEHDR {
    char* lpData = nullptr;
    std::uint32_t dwBufferLength = 0;
    std::uint32_t dwBytesRecorded = 0;
    std::uintptr_t dwUser = 0;
    // Written by the device's thread (WHDR_DONE, WHDR_INQUEUE) while the block is queued.
    std::atomic<std::uint32_t> dwFlags{0};
    std::uint32_t dwLoops = 0;
    WAVEHDR* lpNext = nullptr;
    std::uintptr_t reserved = 0;
};

struct WaveOutDevice;
using HWAVEOUT = WaveOutDevice*;

// Opens the output for the format; *device receives the handle. deviceId: WAVE_MAPPER or 0.
// callback and instance must be 0 and flags CALLBACK_NULL. Fails with MMSYSERR_NODRIVER when
// no audio output can be opened, WAVERR_BADFORMAT for a format it cannot play.
MMRESULT waveOutOpen(HWAVEOUT* device, unsigned int deviceId, const WAVEFORMATEX* format,
                     std::uintptr_t callback, std::uintptr_t instance, std::uint32_t flags);
// Marks a block prepared (its data pointer and length must be set; size = sizeof(WAVEHDR)).
MMRESULT waveOutPrepareHeader(HWAVEOUT device, WAVEHDR* header, unsigned int size);
// Clears the prepared mark; WAVERR_STILLPLAYING while the block is queued.
MMRESULT waveOutUnprepareHeader(HWAVEOUT device, WAVEHDR* header, unsigned int size);
// Appends a prepared block to the queue (clears WHDR_DONE, sets WHDR_INQUEUE).
MMRESULT waveOutWrite(HWAVEOUT device, WAVEHDR* header, unsigned int size);
// Holds playback where it is; queued blocks are kept.
MMRESULT waveOutPause(HWAVEOUT device);
// Continues after waveOutPause.
MMRESULT waveOutRestart(HWAVEOUT device);
// Stops at once and returns every queued block marked done. A pause ends too, so the next
// block written plays at once.
MMRESULT waveOutReset(HWAVEOUT device);
// Closes the device; WAVERR_STILLPLAYING while blocks are queued (reset first).
MMRESULT waveOutClose(HWAVEOUT device);

// For tests: makes the next call(s) of one kind fail with a given code, while the object lives.
enum class WaveOutCall { Open, PrepareHeader, UnprepareHeader, Write, Pause, Restart, Reset, Close };

class WaveOutFaultInjector {
public:
    WaveOutFaultInjector();
    ~WaveOutFaultInjector();
    WaveOutFaultInjector(const WaveOutFaultInjector&) = delete;
    WaveOutFaultInjector& operator=(const WaveOutFaultInjector&) = delete;

    // The next `times` calls of that kind fail with `result` (without doing anything).
    void FailNext(WaveOutCall call, MMRESULT result = MMSYSERR_ERROR, int times = 1);
    // Number of handles open in the process right now.
    static int OpenDeviceCount();
};

} // namespace win
