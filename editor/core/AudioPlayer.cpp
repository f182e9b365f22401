/*
 * Implements the process-wide player. Load picks a sonora decoder from a CD marker in the path or
 * from the file extension, and only once the song has loaded does it swap in a fresh
 * WaveOutPlayer, reset the state to Stopped and bump the song serial. Close puts every field back
 * to its initial value. Play, Pause and Stop drive the output according to m_state and report
 * failures in a message box. Pixel and millisecond positions are converted through PixelsPerMs,
 * which reads the first track's sample rate and the current zoom.
 */
#include "editor/core/AudioPlayer.h"

#include "editor/core/WaveOutPlayer.h"
#include "language/AudioLoadError.h"
#include "language/Lexicant.h"
#include "platform/sonora/Sonora.h"
#include "platform/util/Util.h"
#include "platform/win/MessageBox.h"

namespace {


// Sample rate of the loaded song's first track; 0 when there is none.
int FirstTrackRate(const sonora::AudioFile* file) {
    // A file without tracks gives 0, which PixelsPerMs treats as a rate of 1 and DurationMs as a
    // length of 0.
    if (file == nullptr || file->GetTrackCount() < 1) return 0;
    return file->GetTrack(0)->GetAudioInfo().GetSampleRate();
}

} // namespace

AudioPlayer* AudioPlayer::GetInstance() {
    // Created on first use and never destroyed, so no exit-time order can close it twice.
    static AudioPlayer* instance = new AudioPlayer;
    return instance;
}

AudioPlayer::AudioPlayer() = default;
AudioPlayer::~AudioPlayer() = default;

void AudioPlayer::ShowError(const std::string& text) {
    win::ShowMessageBox(text, Lexicant::GetInstance()->GetText("VelorinEditor", "Title"), win::MB_OK);
}

bool AudioPlayer::Load(wxString path) {
    // Cleared before any early return, so the flag is false after every failed load.
    m_protected = false;
    // The file's own bytes (a name need not be valid UTF-8); the name as text for messages.
    const wxCharBuffer fileName = path.fn_str();
    const std::string filePath = fileName.data() ? fileName.data() : "";
    Lexicant* texts = Lexicant::GetInstance();

    std::unique_ptr<sonora::AudioFile> file;
    // The CD marker is tested before the extension, so it wins wherever it appears in the path.
    if (filePath.find("wmpcd://") != std::string::npos) {
        file = std::make_unique<sonora::CdFile>();
    } else {
        // The extension is compared in upper case, so "song.wav" and "SONG.WAV" both select the
        // WAV decoder.
        const std::string extension = Util::UpperCase(Util::ExtractFilenameExtension(filePath));
        if (extension == "WAV") {
            file = std::make_unique<sonora::WaveFile>();
        } else if (extension == "MP3") {
            file = std::make_unique<sonora::Mp3File>();
        } else if (extension == "ASF") {
            ShowError(texts->GetText("AudioLoad", "ASF"));
            return false;
        } else if (extension == "WMA") {
            file = std::make_unique<sonora::WmaFile>();
            m_protected = sonora::WmfFile::IsDRMProtected(filePath) != 0;
        } else {
            ShowError(texts->GetText("AudioLoad", "UnknownFormat"));
            return false;
        }
    }

    // A protected song is loaded like any other; only the flag records it.
    const sonora::EErrorCode result = file->LoadFromFile(filePath, kSamplesPerBuffer, false);
    if (result != sonora::EC_SUCCESS) {
        ShowError(AudioLoadErrorMessage(std::string(path.utf8_str()), result, file->GetLastError()));
        return false;
    }

    // The old output goes before the old song, so nothing plays from a released song.
    ReleaseOutput();
    m_output = std::make_unique<WaveOutPlayer>();
    m_state = Stopped;
    m_path = path;
    m_audioFile = std::move(file);
    m_loaded = true;
    // The serial changes only on a successful load, so anything cached under the old serial is
    // rebuilt only then.
    ++m_songSerial;
    return true;
}

void AudioPlayer::ReleaseOutput() {
    m_output.reset();
}

void AudioPlayer::Close() {
    if (!m_loaded) return;
    ReleaseOutput();
    m_audioFile.reset();
    m_state = Stopped;
    m_loaded = false;
    m_path.clear();
    m_positionMs = 0;
    m_positionPx = 0;
    m_samplesPerPixel = kDefaultSamplesPerPixel;
}

bool AudioPlayer::Play() {
    if (!m_output) return false;
    // The start time comes from the pixel column, not from m_positionMs. At 44100 Hz and 300
    // samples per pixel, PixelsPerMs is 0.147, so column 147 gives roughly 1000 ms, truncated.
    const std::int64_t ms = static_cast<std::int64_t>(static_cast<double>(m_positionPx) / PixelsPerMs());
    // A negative time becomes a huge unsigned value when cast, so it also stops playback.
    if (static_cast<std::uint64_t>(ms) > DurationMs()) return Stop();

    bool started = true;
    switch (m_state) {
    case Stopped:
        started = m_output->Start(0);
        break;
    case Paused:
        // Paused before the first Play, the device was never opened: nothing to resume.
        started = m_output->IsDeviceOpen() ? m_output->Resume() : m_output->Start(0);
        break;
    case Cued:
        m_output->Stop();
        started = m_output->Start(static_cast<std::uint64_t>(ms));
        break;
    // Any other state, such as Playing, leaves the device alone and still reports success.
    default:
        break;
    }
    if (!started) {
        ShowError(Lexicant::GetInstance()->GetText("AudioException", "ErrorPlay"));
        return false;
    }
    m_state = Playing;
    return true;
}

bool AudioPlayer::Pause() {
    // With no output there is nothing to pause: the call reports success and leaves the state
    // unchanged.
    if (!m_output) return true;
    if (m_output->Pause()) {
        m_state = Paused;
        return true;
    }
    ShowError(Lexicant::GetInstance()->GetText("AudioException", "ErrorPause"));
    return false;
}

bool AudioPlayer::Stop() {
    // With no output, Stop still resets the state and both positions.
    if (!m_output || m_output->Stop()) {
        m_state = Stopped;
        m_positionMs = 0;
        m_positionPx = 0;
        return true;
    }
    ShowError(Lexicant::GetInstance()->GetText("AudioException", "ErrorStop"));
    return false;
}

float AudioPlayer::PixelsPerMs() const {
    int rate = FirstTrackRate(m_audioFile.get());
    // A song without a track still gets a positive zoom, so dividing by PixelsPerMs never divides
    // by zero.
    if (rate <= 0) rate = 1;
    const long double pixelsPerMs =
        static_cast<long double>(rate) / (static_cast<long double>(m_samplesPerPixel) * 1000.0L);
    return static_cast<float>(pixelsPerMs);
}

void AudioPlayer::UpdatePositionPx() {
    m_positionPx = static_cast<std::int64_t>(static_cast<double>(m_positionMs) * PixelsPerMs());
}

void AudioPlayer::SetPositionPx(std::int64_t px) {
    m_positionMs = static_cast<std::int64_t>(static_cast<double>(px) / PixelsPerMs());
    m_positionPx = px;
}

void AudioPlayer::SetPositionMs(std::int64_t ms) {
    m_positionMs = ms;
    // Stop zeroes m_positionMs, so reaching the end leaves both positions at 0 rather than at ms.
    if (ms >= static_cast<std::int64_t>(DurationMs())) Stop();
    UpdatePositionPx();
}

void AudioPlayer::SetSamplesPerPixel(int n) {
    // The stored pixel position is not recomputed here: UpdatePositionPx brings it back in step
    // with the milliseconds.
    if (n > 0) m_samplesPerPixel = n;
}

bool AudioPlayer::FeedNext() {
    return m_output ? m_output->FeedNext() : false;
}

std::uint64_t AudioPlayer::DurationMs() {
    const sonora::AudioFile* file = GetInstance()->GetAudioFile();
    const int rate = FirstTrackRate(file);
    if (rate <= 0) return 0;
    // The integer division drops the partial second first: 100000 samples at 44100 Hz give 2 *
    // 1000 = 2000 ms.
    return file->GetTrack(0)->GetSampleCount() / static_cast<std::uint64_t>(rate) * 1000;
}
