/*
 * Plays the current song through the waveOut API by polling rather than callbacks. Start opens the
 * device on first use and positions the counters. Each FeedNext call collects the blocks the
 * device has finished, converts the next buffer of the song's one or two tracks to interleaved
 * 16-bit PCM and queues it. Each queued block records in dwUser the song time at which it ends, so
 * the played position is the end time of the newest finished block. Stop, and Start with blocks
 * pending, reset the device before unpreparing and freeing the blocks it held.
 */
#include "editor/core/WaveOutPlayer.h"

#include <algorithm>
#include <iterator>
#include <new>

#include "editor/core/AudioPlayer.h"
#include "platform/sonora/Sonora.h"

using namespace win;

namespace {

// The song comes from the player singleton, read again on each call.
sonora::AudioFile* Song() {
    return AudioPlayer::GetInstance()->GetAudioFile();
}

// Gives 0 with no song or no tracks, which the conversions below turn into nothing played or
// queued.
int FirstTrackRate() {
    const sonora::AudioFile* file = Song();
    if (file == nullptr || file->GetTrackCount() < 1) return 0;
    return file->GetTrack(0)->GetAudioInfo().GetSampleRate();
}

} // namespace

// The header was placement-constructed at the start of a byte array, so it is destroyed explicitly
// and the array is freed as bytes.
void WaveOutPlayer::BlockDeleter::operator()(WAVEHDR* header) const {
    header->~WAVEHDR();
    delete[] reinterpret_cast<unsigned char*>(header);
}

WaveOutPlayer::Block WaveOutPlayer::NewBlock(std::uint32_t bytes) {
    // Header and sample data share one allocation, the data right after the header: 4410 stereo
    // samples need 4410 × 2 × 2 = 17640 bytes. nothrow gives null instead of an exception.
    auto* memory = new (std::nothrow) unsigned char[sizeof(WAVEHDR) + bytes];
    if (memory == nullptr) return nullptr;
    auto* header = new (memory) WAVEHDR;
    header->lpData = reinterpret_cast<char*>(memory + sizeof(WAVEHDR));
    header->dwBufferLength = bytes;
    header->dwBytesRecorded = bytes;
    return Block(header);
}

WaveOutPlayer::~WaveOutPlayer() {
    if (m_device == nullptr) return;
    // Closing is tried only after a successful Stop, which has reset the device and freed the
    // queue.
    if (Stop() && waveOutClose(m_device) == MMSYSERR_NOERROR) return;
    // The device may still read the queued blocks: keep them rather than free memory in use.
    for (Block& block : m_queue) block.release();
}

std::uint64_t WaveOutPlayer::QueuedEndMs() const {
    const int rate = FirstTrackRate();
    if (rate <= 0) return 0;
    // Samples to milliseconds, rounded down: 66150 samples at 44100 Hz are 1500 ms.
    return m_samplesQueued * 1000 / static_cast<std::uint64_t>(rate);
}

std::uint64_t WaveOutPlayer::PlayedSamples() const {
    const int rate = FirstTrackRate();
    if (rate <= 0) return 0;
    // The inverse: 1500 ms at 44100 Hz are 66150 samples.
    return static_cast<std::uint64_t>(rate) * m_playedMs / 1000;
}

std::int32_t WaveOutPlayer::StartBlockIndex() const {
    const sonora::AudioFile* file = Song();
    if (file == nullptr || file->GetTrackCount() < 1) return 0;
    const sonora::AudioTrack* track = file->GetTrack(0);
    if (track->GetBufferCount() < 1 || track->GetBuffer(0).empty()) return 0;
    // Divides by the size of buffer 0 only: with 4410-sample buffers, 66150 played samples start
    // at buffer 15.
    return static_cast<std::int32_t>(PlayedSamples() / track->GetBuffer(0).size());
}

bool WaveOutPlayer::OpenDevice() {
    const sonora::AudioFile* file = Song();
    if (file == nullptr) return false;
    const int tracks = file->GetTrackCount();
    if (tracks != 1 && tracks != 2) return false;
    const sonora::AudioInfo& info = file->GetTrack(0)->GetAudioInfo();
    // Stereo needs both tracks to have equal audio info, since one format describes both channels.
    if (tracks == 2 && file->GetTrack(1)->GetAudioInfo() != info) return false;
    if (info.GetSampleRate() <= 0) return false;

    WAVEFORMATEX format;
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = static_cast<std::uint16_t>(tracks);
    format.nSamplesPerSec = static_cast<std::uint32_t>(info.GetSampleRate());
    format.wBitsPerSample = static_cast<std::uint16_t>(info.GetBitsPerSample());
    // Bytes per sample frame: 2 channels × 16 bits / 8 = 4, so 44100 Hz gives 176400 bytes per
    // second.
    format.nBlockAlign = static_cast<std::uint16_t>(format.nChannels * format.wBitsPerSample / 8);
    format.nAvgBytesPerSec = format.nBlockAlign * format.nSamplesPerSec;
    HWAVEOUT device = nullptr;
    // CALLBACK_NULL: no notification is sent; FeedNext finds finished blocks by their WHDR_DONE
    // flag.
    if (waveOutOpen(&device, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) return false;
    m_device = device;
    return true;
}

bool WaveOutPlayer::Start(std::uint64_t startMs) {
    if (startMs > AudioPlayer::DurationMs()) return false;
    if (m_device == nullptr && !OpenDevice()) return false;
    m_playedMs = startMs;
    m_nextBlock = StartBlockIndex();
    // Samples before the start count as queued, so block end times are measured from the start of
    // the song, not from startMs.
    m_samplesQueued = PlayedSamples();
    if (!m_queue.empty()) {
        // Blocks left from an earlier run still belong to the device until it returns them.
        if (waveOutReset(m_device) != MMSYSERR_NOERROR) return false;
        ReleaseQueue();
    }
    AudioPlayer::GetInstance()->SetState(Playing);
    return true;
}

bool WaveOutPlayer::FeedNext() {
    // Collect what the device has finished, newest first.
    for (auto it = m_queue.end(); it != m_queue.begin();) {
        --it;
        WAVEHDR* header = it->get();
        // Only blocks the device has marked done are taken; the others stay queued.
        if (!(header->dwFlags.load() & WHDR_DONE)) continue;
        // The largest end time among finished blocks becomes the position, so it does not move
        // back within a run.
        if (header->dwUser > m_playedMs) m_playedMs = header->dwUser;
        waveOutUnprepareHeader(m_device, header, sizeof(WAVEHDR));
        // erase returns the element after the removed one, and the next pass steps back from it,
        // so no block is skipped.
        it = m_queue.erase(it);
    }

    const sonora::AudioFile* file = Song();
    const int tracks = file != nullptr ? file->GetTrackCount() : 0;
    if (tracks != 1 && tracks != 2) return false;

    const sonora::AudioTrack* first = file->GetTrack(0);
    if (m_nextBlock >= 0 && m_nextBlock < first->GetBufferCount()) {
        const sonora::AudioBuffer& left = first->GetBuffer(m_nextBlock);
        const std::size_t n = left.size();
        // Two bytes per sample per channel, matching the int16_t writes below.
        Block block = NewBlock(static_cast<std::uint32_t>(n * static_cast<std::size_t>(tracks) * 2));
        if (!block) return false;
        auto* pcm = reinterpret_cast<std::int16_t*>(block->lpData);
        if (tracks == 1) {
            std::copy(left.begin(), left.end(), pcm);
        } else {
            // A second-track buffer shorter than the first's is padded with silence.
            const sonora::AudioTrack* second = file->GetTrack(1);
            const sonora::AudioBuffer* right =
                m_nextBlock < second->GetBufferCount() ? &second->GetBuffer(m_nextBlock) : nullptr;
            for (std::size_t i = 0; i < n; ++i) {
                pcm[2 * i] = left[i];
                pcm[2 * i + 1] = right != nullptr && i < right->size() ? (*right)[i] : 0;
            }
        }
        // Counted only once the block is in the device, so a retried buffer is not counted twice.
        const std::uint64_t samplesBefore = m_samplesQueued;
        m_samplesQueued += n;
        // End time after this block: with 4410-sample buffers at 44100 Hz from 0, the first block
        // stores 100 and the second 200.
        block->dwUser = static_cast<std::uint32_t>(QueuedEndMs());
        if (waveOutPrepareHeader(m_device, block.get(), sizeof(WAVEHDR)) != MMSYSERR_NOERROR) {
            m_samplesQueued = samplesBefore;
            return false;
        }
        if (waveOutWrite(m_device, block.get(), sizeof(WAVEHDR)) != MMSYSERR_NOERROR) {
            waveOutUnprepareHeader(m_device, block.get(), sizeof(WAVEHDR));
            m_samplesQueued = samplesBefore;
            return false;
        }
        m_queue.push_back(std::move(block));
    }

    AudioPlayer::GetInstance()->SetPositionMs(static_cast<std::int64_t>(m_playedMs));
    // The index moves on even past the last buffer, where nothing was queued; a failure above
    // returns before this, so the same buffer is tried again.
    m_nextBlock += 1;
    return true;
}

const WAVEHDR* WaveOutPlayer::GetQueuedBlock(std::size_t index) const {
    if (index >= m_queue.size()) return nullptr;
    return std::next(m_queue.begin(), static_cast<std::ptrdiff_t>(index))->get();
}

void WaveOutPlayer::ReleaseQueue() {
    // Called only after waveOutReset, which returns every block to the application, so unpreparing
    // and freeing them is allowed.
    for (Block& block : m_queue) waveOutUnprepareHeader(m_device, block.get(), sizeof(WAVEHDR));
    m_queue.clear();
}

bool WaveOutPlayer::Stop() {
    // Counters are cleared even if the reset below fails; the queue is then left in place, and the
    // destructor keeps it rather than freeing it.
    m_playedMs = 0;
    m_nextBlock = 0;
    m_samplesQueued = 0;
    if (m_device != nullptr) {
        if (waveOutReset(m_device) != MMSYSERR_NOERROR) return false;
        ReleaseQueue();
    }
    AudioPlayer::GetInstance()->SetState(Stopped);
    return true;
}

bool WaveOutPlayer::Pause() {
    // Without a device the state is left as it is and the call still succeeds.
    if (m_device != nullptr) {
        if (waveOutPause(m_device) != MMSYSERR_NOERROR) return false;
        AudioPlayer::GetInstance()->SetState(Paused);
    }
    return true;
}

bool WaveOutPlayer::Resume() {
    if (m_device != nullptr) {
        if (waveOutRestart(m_device) != MMSYSERR_NOERROR) return false;
        AudioPlayer::GetInstance()->SetState(Playing);
    }
    return true;
}
