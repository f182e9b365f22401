// Wave output on SDL2 audio. SDL pulls samples from its own thread through AudioCallback; the
// device copies them out of the queued blocks under the device's mutex and marks each block
// done once its last byte has been taken.

#include "platform/waveout/WaveOut.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <mutex>
#include <new>
#include <set>

namespace win {

// Per-handle state shared by the caller's threads (write, pause, reset, close) and SDL's audio
// thread (AudioCallback).
struct WaveOutDevice {
    SDL_AudioDeviceID sdlDevice = 0;
    // Byte value SDL gives as silence for the opened format. It pads the callback's buffer when
    // the queue runs dry or playback is paused.
    Uint8 silence = 0;
    std::mutex mutex;                 // guards everything below
    std::deque<WAVEHDR*> queue;       // blocks written and not yet finished
    // Returns to 0 each time the front block is popped, by the callback finishing it or by
    // waveOutReset.
    std::uint32_t offsetInFront = 0;  // bytes of queue.front() already played
    bool paused = false;
};

namespace {

// Handles open in the process, so a stale or foreign handle is refused instead of followed.
std::mutex g_registryMutex;
// Open inserts a handle once SDL has opened its device, and close erases it before deleting.
// IsOpen only compares addresses, so a dangling pointer is refused without being read.
std::set<WaveOutDevice*> g_openDevices;

// Pending injected failures, per call kind.
struct InjectedFault {
    int remaining = 0;
    MMRESULT result = MMSYSERR_NOERROR;
};
// Indexed by WaveOutCall's value, one slot for each of its eight kinds. It is guarded by
// g_registryMutex, like the registry.
std::array<InjectedFault, 8> g_faults;

// Every public call runs this first, so an injected code wins over argument and handle checks. For
// example, after FailNext(Write, MMSYSERR_NOMEM, 2), the next two writes return MMSYSERR_NOMEM
// without queuing, and the third runs normally.
bool TakeInjectedFault(WaveOutCall call, MMRESULT& result) {
    std::lock_guard<std::mutex> lock(g_registryMutex);
    InjectedFault& fault = g_faults[static_cast<std::size_t>(call)];
    if (fault.remaining <= 0) return false;
    --fault.remaining;
    result = fault.result;
    return true;
}

bool IsOpen(HWAVEOUT device) {
    std::lock_guard<std::mutex> lock(g_registryMutex);
    return device != nullptr && g_openDevices.count(device) != 0;
}

// A single store clears WHDR_INQUEUE and sets WHDR_DONE together, so a poller never sees a block
// both queued and done. WHDR_PREPARED is kept.
void MarkDone(WAVEHDR* header) {
    std::uint32_t flags = header->dwFlags.load();
    header->dwFlags.store((flags & ~WHDR_INQUEUE) | WHDR_DONE);
}

// Fills exactly `length` bytes each call, taking queued blocks in order and spanning several if
// needed. For example, with length 2048 and a 1500-byte front block at offset 1000, it takes 500
// bytes, marks that block done, then takes 1548 from the next. Whatever is not filled becomes
// silence.
void SDLCALL AudioCallback(void* userdata, Uint8* stream, int length) {
    auto* device = static_cast<WaveOutDevice*>(userdata);
    std::lock_guard<std::mutex> lock(device->mutex);
    int filled = 0;
    // A pause stops copying at once, so the whole buffer becomes silence while blocks and
    // offsetInFront stay as they were.
    while (!device->paused && filled < length && !device->queue.empty()) {
        WAVEHDR* block = device->queue.front();
        std::uint32_t left = block->dwBufferLength - device->offsetInFront;
        std::uint32_t take = std::min<std::uint32_t>(left, static_cast<std::uint32_t>(length - filled));
        if (take > 0) {
            std::memcpy(stream + filled, block->lpData + device->offsetInFront, take);
            filled += static_cast<int>(take);
            device->offsetInFront += take;
        }
        // The >= also finishes a zero-length block: take is 0, nothing is copied, and the block is
        // popped and marked done.
        if (device->offsetInFront >= block->dwBufferLength) {
            device->queue.pop_front();
            device->offsetInFront = 0;
            MarkDone(block);
        }
    }
    if (filled < length) std::memset(stream + filled, device->silence, static_cast<std::size_t>(length - filled));
}

// Derived fields must agree with the others. For example, 16-bit stereo at 44100 Hz needs
// nBlockAlign 4 and nAvgBytesPerSec 176400. cbSize is not checked.
bool ValidFormat(const WAVEFORMATEX& format) {
    if (format.wFormatTag != WAVE_FORMAT_PCM) return false;
    if (format.nChannels < 1 || format.nChannels > 2) return false;
    if (format.wBitsPerSample != 8 && format.wBitsPerSample != 16) return false;
    if (format.nSamplesPerSec < 1000 || format.nSamplesPerSec > 384000) return false;
    if (format.nBlockAlign != format.nChannels * format.wBitsPerSample / 8) return false;
    return format.nAvgBytesPerSec == format.nBlockAlign * format.nSamplesPerSec;
}

// dwBufferLength may be 0; such a block is marked done on the next callback.
bool ValidHeader(const WAVEHDR* header, unsigned int size) {
    return header != nullptr && size >= sizeof(WAVEHDR) && header->lpData != nullptr;
}

} // namespace

// On success the handle starts playing silence at once; blocks written later play in order.
MMRESULT waveOutOpen(HWAVEOUT* device, unsigned int deviceId, const WAVEFORMATEX* format,
                     std::uintptr_t callback, std::uintptr_t instance, std::uint32_t flags) {
    MMRESULT injected;
    if (TakeInjectedFault(WaveOutCall::Open, injected)) return injected;
    if (device == nullptr || format == nullptr) return MMSYSERR_INVALPARAM;
    *device = nullptr;
    if (deviceId != WAVE_MAPPER && deviceId != 0) return MMSYSERR_BADDEVICEID;
    if (flags != CALLBACK_NULL || callback != 0 || instance != 0) return MMSYSERR_INVALFLAG;
    if (!ValidFormat(*format)) return WAVERR_BADFORMAT;

    // SIGINT and SIGTERM stay the program's: left to SDL, they would only queue a quit event
    // that nobody reads, and the program could no longer be ended so once it had played.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Each successful open keeps one audio subsystem init, which waveOutClose releases. The
    // failure paths below undo it before returning.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return MMSYSERR_NODRIVER;
    auto opened = new (std::nothrow) WaveOutDevice;
    if (opened == nullptr) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return MMSYSERR_NOMEM;
    }
    SDL_AudioSpec wanted;
    SDL_zero(wanted);
    wanted.freq = static_cast<int>(format->nSamplesPerSec);
    // 8-bit PCM is unsigned and 16-bit is signed in native byte order, matching AUDIO_U8 and
    // AUDIO_S16SYS.
    wanted.format = format->wBitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16SYS;
    wanted.channels = static_cast<Uint8>(format->nChannels);
    // Sample frames per callback. At 8000 Hz mono 16-bit that is 2048 bytes, about 128 ms.
    wanted.samples = 1024;
    wanted.callback = AudioCallback;
    wanted.userdata = opened;
    SDL_AudioSpec obtained;
    // No changes allowed: SDL converts to whatever the hardware takes.
    opened->sdlDevice = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    // Zero means SDL could not open a device. The object was never registered, so deleting it is
    // enough.
    if (opened->sdlDevice == 0) {
        delete opened;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return MMSYSERR_NODRIVER;
    }
    opened->silence = obtained.silence;
    {
        std::lock_guard<std::mutex> lock(g_registryMutex);
        // Registered before unpausing, so the handle is valid for other calls as soon as sound can
        // start.
        g_openDevices.insert(opened);
    }
    // SDL opens devices paused; unpausing starts the callbacks.
    SDL_PauseAudioDevice(opened->sdlDevice, 0);
    *device = opened;
    return MMSYSERR_NOERROR;
}

// Preparing twice succeeds. Prepare leaves WHDR_DONE alone; only write clears it.
MMRESULT waveOutPrepareHeader(HWAVEOUT device, WAVEHDR* header, unsigned int size) {
    MMRESULT injected;
    if (TakeInjectedFault(WaveOutCall::PrepareHeader, injected)) return injected;
    if (!IsOpen(device)) return MMSYSERR_INVALHANDLE;
    if (!ValidHeader(header, size)) return MMSYSERR_INVALPARAM;
    std::lock_guard<std::mutex> lock(device->mutex);
    if (header->dwFlags.load() & WHDR_INQUEUE) return WAVERR_STILLPLAYING;
    header->dwFlags.store(header->dwFlags.load() | WHDR_PREPARED);
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutUnprepareHeader(HWAVEOUT device, WAVEHDR* header, unsigned int size) {
    MMRESULT injected;
    if (TakeInjectedFault(WaveOutCall::UnprepareHeader, injected)) return injected;
    if (!IsOpen(device)) return MMSYSERR_INVALHANDLE;
    // Unlike prepare and write, a null lpData is accepted here.
    if (header == nullptr || size < sizeof(WAVEHDR)) return MMSYSERR_INVALPARAM;
    std::lock_guard<std::mutex> lock(device->mutex);
    if (header->dwFlags.load() & WHDR_INQUEUE) return WAVERR_STILLPLAYING;
    header->dwFlags.store(header->dwFlags.load() & ~WHDR_PREPARED);
    return MMSYSERR_NOERROR;
}

// Clearing WHDR_DONE makes the caller wait for this playing, not a previous one. The block is
// pushed under the device mutex, so the callback sees it complete.
MMRESULT waveOutWrite(HWAVEOUT device, WAVEHDR* header, unsigned int size) {
    MMRESULT injected;
    if (TakeInjectedFault(WaveOutCall::Write, injected)) return injected;
    if (!IsOpen(device)) return MMSYSERR_INVALHANDLE;
    if (!ValidHeader(header, size)) return MMSYSERR_INVALPARAM;
    std::lock_guard<std::mutex> lock(device->mutex);
    std::uint32_t flags = header->dwFlags.load();
    if (!(flags & WHDR_PREPARED)) return WAVERR_UNPREPARED;
    if (flags & WHDR_INQUEUE) return WAVERR_STILLPLAYING;
    header->dwFlags.store((flags & ~WHDR_DONE) | WHDR_INQUEUE);
    device->queue.push_back(header);
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutPause(HWAVEOUT device) {
    MMRESULT injected;
    if (TakeInjectedFault(WaveOutCall::Pause, injected)) return injected;
    if (!IsOpen(device)) return MMSYSERR_INVALHANDLE;
    std::lock_guard<std::mutex> lock(device->mutex);
    // Only the flag changes; SDL keeps calling back, and the callback outputs silence. The place
    // within the front block is kept in offsetInFront.
    device->paused = true;
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutRestart(HWAVEOUT device) {
    MMRESULT injected;
    if (TakeInjectedFault(WaveOutCall::Restart, injected)) return injected;
    if (!IsOpen(device)) return MMSYSERR_INVALHANDLE;
    std::lock_guard<std::mutex> lock(device->mutex);
    device->paused = false;
    return MMSYSERR_NOERROR;
}

// A partly played front block is marked done too. Blocks stay prepared, so they can be rewritten
// or unprepared at once.
MMRESULT waveOutReset(HWAVEOUT device) {
    MMRESULT injected;
    if (TakeInjectedFault(WaveOutCall::Reset, injected)) return injected;
    if (!IsOpen(device)) return MMSYSERR_INVALHANDLE;
    std::lock_guard<std::mutex> lock(device->mutex);
    for (WAVEHDR* block : device->queue) MarkDone(block);
    device->queue.clear();
    device->offsetInFront = 0;
    device->paused = false;
    return MMSYSERR_NOERROR;
}

// Refuses while blocks are queued. The handle is taken out of the registry before the SDL device
// is closed and the object deleted, so later calls with it get MMSYSERR_INVALHANDLE.
MMRESULT waveOutClose(HWAVEOUT device) {
    MMRESULT injected;
    if (TakeInjectedFault(WaveOutCall::Close, injected)) return injected;
    if (!IsOpen(device)) return MMSYSERR_INVALHANDLE;
    {
        std::lock_guard<std::mutex> lock(device->mutex);
        if (!device->queue.empty()) return WAVERR_STILLPLAYING;
    }
    {
        std::lock_guard<std::mutex> lock(g_registryMutex);
        g_openDevices.erase(device);
    }
    // Joins SDL's thread, so no callback runs after this.
    SDL_CloseAudioDevice(device->sdlDevice);
    delete device;
    // Releases the subsystem init that this handle's open kept.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return MMSYSERR_NOERROR;
}

WaveOutFaultInjector::WaveOutFaultInjector() = default;

// Clears every pending fault, including any not set through this object.
WaveOutFaultInjector::~WaveOutFaultInjector() {
    std::lock_guard<std::mutex> lock(g_registryMutex);
    for (InjectedFault& fault : g_faults) fault = InjectedFault{};
}

// Replaces any fault pending for that call. A `times` of 0 or less means none.
void WaveOutFaultInjector::FailNext(WaveOutCall call, MMRESULT result, int times) {
    std::lock_guard<std::mutex> lock(g_registryMutex);
    g_faults[static_cast<std::size_t>(call)] = InjectedFault{times, result};
}

int WaveOutFaultInjector::OpenDeviceCount() {
    std::lock_guard<std::mutex> lock(g_registryMutex);
    return static_cast<int>(g_openDevices.size());
}

} // namespace win
