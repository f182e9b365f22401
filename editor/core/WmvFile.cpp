/*
 * Writes a video file through the wmv writer, with nothing set up until the first frame arrives.
 * WriteFirstBitmapFrame or WriteFirstRawFrame calls InitEngine, which loads the profile, creates
 * the writer and picks its first video and first audio input. InitEngine then checks the song,
 * sets both input formats from that first frame and begins writing. Every later frame must match
 * that format and goes through WriteFrameSample, which stamps it on its slot and repeats the
 * previous frame into any slot it skipped. WriteAudio is called with growing times and writes the
 * song's PCM up to each time. A failure sets the generic error text and usually ReleaseMemory,
 * after which nothing more is written; Finish ends the file only when asked to keep it while still
 * writing.
 */
#include "editor/core/WmvFile.h"

#include <cstring>

#include "language/Lexicant.h"
#include "platform/sonora/Sonora.h"

namespace {

// DIB rows are padded to whole 4-byte words: width 101 at 24 bits gives (2424 + 31) / 32 * 4 = 304
// bytes instead of 303.
std::size_t DibStride(int width, int bitsPerPixel)
{
    return (static_cast<std::size_t>(width) * static_cast<std::size_t>(bitsPerPixel) + 31) / 32 * 4;
}

// 16 bits is taken as 5-5-5 RGB; any other depth gives None, and that is what the video media type
// is then set with.
wmv::SubType SubTypeForDepth(int bitsPerPixel)
{
    switch (bitsPerPixel) {
    case 32: return wmv::SubType::Rgb32;
    case 24: return wmv::SubType::Rgb24;
    case 16: return wmv::SubType::Rgb555;
    case 8: return wmv::SubType::Rgb8;
    default: return wmv::SubType::None;
    }
}

}  // namespace

// A negative fps is stored as 0, which InitEngine refuses before anything divides by fps.
WmvFile::WmvFile(const std::string& path, const GUID& profileId, int fps, sonora::AudioFile* audio)
    : VideoFile(path, static_cast<unsigned>(fps > 0 ? fps : 0), audio), profileId(profileId)
{
}

WmvFile::~WmvFile()
{
    ReleaseMemory();
}

HRESULT WmvFile::Fail(HRESULT code)
{
    SetErrorText(Lexicant::GetInstance()->GetText("WmvFile", "GenericVideoError"));
    return code;
}

// One track needs only track 0 to exist. Two tracks must share their audio info, and their sample
// counts must match when checkLengths is set. Any other track count is unusable. InitEngine checks
// without lengths; WriteAudio checks with them.
bool WmvFile::SongIsUsable(bool checkLengths) const
{
    if (audio == nullptr)
        return false;
    const int tracks = audio->GetTrackCount();
    if (tracks == 1)
        return audio->GetTrack(0) != nullptr;
    if (tracks != 2 || audio->GetTrack(0) == nullptr || audio->GetTrack(1) == nullptr)
        return false;
    const sonora::AudioTrack& first = *audio->GetTrack(0);
    const sonora::AudioTrack& second = *audio->GetTrack(1);
    if (first.GetAudioInfo() != second.GetAudioInfo())
        return false;
    return !checkLengths || first.GetSampleCount() == second.GetSampleCount();
}

// Each step needs the one before it: manager, profile version, profile by id, writer, the writer's
// profile, then its inputs. The state becomes AwaitingFirstBitmap only when every step succeeds.
HRESULT WmvFile::SetUpWriter()
{
    HRESULT hr = wmv::CreateProfileManager(&profileManager);
    if (FAILED(hr))
        return Fail(hr);
    hr = profileManager->SetSystemProfileVersion(wmv::WMT_VER_9_0);
    if (FAILED(hr))
        return Fail(hr);
    hr = profileManager->LoadProfileByID(profileId, &profile);
    if (FAILED(hr))
        return Fail(hr);
    hr = wmv::CreateWriter(&writer);
    if (FAILED(hr))
        return Fail(hr);
    hr = writer->SetProfile(*profile);
    if (FAILED(hr))
        return Fail(hr);

    DWORD inputs = 0;
    hr = writer->GetInputCount(&inputs);
    if (FAILED(hr))
        return Fail(hr);
    // Stops once both kinds are found. The first input of each major type wins, and later inputs
    // of the same type are ignored.
    for (DWORD input = 0; input < inputs && (!videoProps || !audioProps); ++input) {
        std::unique_ptr<wmv::InputMediaProps> props;
        hr = writer->GetInputProps(input, &props);
        if (FAILED(hr))
            return Fail(hr);
        wmv::MediaType type;
        hr = props->GetType(&type);
        if (FAILED(hr))
            return Fail(hr);
        if (type.majorType == wmv::MajorType::Video && !videoProps) {
            videoProps = std::move(props);
            videoInput = input;
        } else if (type.majorType == wmv::MajorType::Audio && !audioProps) {
            audioProps = std::move(props);
            audioInput = input;
        }
    }
    if (!videoProps || !audioProps)
        return Fail(E_FAIL);

    hr = writer->SetOutputFilename(path);
    if (FAILED(hr))
        return Fail(hr);
    state = AwaitingFirstBitmap;
    return S_OK;
}

// The video input gets uncompressed RGB of the first frame's size. At 15 fps and 640x480x24 the
// bit rate is 15*24*640*480 = 110,592,000, and the frame time is 10,000,000 / 15 = 666,666 in 100
// ns units.
HRESULT WmvFile::SetInputFormats(int width, int height, int bitsPerPixel)
{
    wmv::MediaType video;
    video.majorType = wmv::MajorType::Video;
    video.subtype = SubTypeForDepth(bitsPerPixel);
    video.formatType = wmv::FormatType::VideoInfo;
    video.video.source = wmv::Rect{0, 0, width, height};
    video.video.target = wmv::Rect{0, 0, width, height};
    video.video.bitRate = static_cast<DWORD>(fps) * static_cast<DWORD>(bitsPerPixel) * static_cast<DWORD>(width) *
                          static_cast<DWORD>(height);
    video.video.avgTimePerFrame = 10000000 / static_cast<LONGLONG>(fps);
    wmv::BitmapInfoHeader& header = video.video.bmiHeader;
    header.width = width;
    header.height = height;
    header.planes = 1;
    header.bitCount = static_cast<WORD>(bitsPerPixel);
    header.compression = wmv::BI_RGB;
    header.sizeImage = static_cast<DWORD>(DibStride(width, bitsPerPixel) * static_cast<std::size_t>(height));
    if (FAILED(videoProps->SetMediaType(video)) || FAILED(writer->SetInputProps(videoInput, *videoProps)))
        return Fail(E_FAIL);

    // Track 0's info stands for both tracks, because SongIsUsable has required them to match. With
    // two tracks of 16 bits at 44100 Hz: blockAlign 4, avgBytesPerSec 176,400.
    const sonora::AudioInfo info = audio->GetTrack(0)->GetAudioInfo();
    wmv::MediaType sound;
    sound.majorType = wmv::MajorType::Audio;
    sound.subtype = wmv::SubType::Pcm;
    sound.formatType = wmv::FormatType::WaveFormatEx;
    wmv::WaveFormatEx& wave = sound.audio;
    wave.formatTag = wmv::WAVE_FORMAT_PCM;
    wave.channels = static_cast<WORD>(audio->GetTrackCount());
    wave.samplesPerSec = static_cast<DWORD>(info.GetSampleRate());
    wave.bitsPerSample = static_cast<WORD>(info.GetBitsPerSample());
    wave.blockAlign = static_cast<WORD>(wave.channels * wave.bitsPerSample / 8);
    wave.avgBytesPerSec = wave.blockAlign * wave.samplesPerSec;
    wave.cbSize = 0;
    if (FAILED(audioProps->SetMediaType(sound)) || FAILED(writer->SetInputProps(audioInput, *audioProps)))
        return Fail(E_FAIL);
    return S_OK;
}

// The frame format is recorded only after BeginWriting succeeds. Callers release everything when
// this fails.
HRESULT WmvFile::InitEngine(int width, int height, int bitsPerPixel)
{
    if (fps == 0 || width <= 0 || height <= 0)
        return Fail(E_FAIL);
    const HRESULT hr = SetUpWriter();
    if (FAILED(hr))
        return hr;
    if (!SongIsUsable(false))
        return Fail(E_FAIL);
    memoryDc.reset(gdi::CreateCompatibleDC(nullptr));
    if (!memoryDc)
        return Fail(E_FAIL);
    // SetInputFormats has already set the error text, so it is not set again here.
    if (FAILED(SetInputFormats(width, height, bitsPerPixel)))
        return E_FAIL;
    if (FAILED(writer->BeginWriting()))
        return Fail(E_FAIL);
    frameWidth = width;
    frameHeight = height;
    frameBitsPerPixel = bitsPerPixel;
    return S_OK;
}

// The state changes only after a successful InitEngine, so the frame below passes through
// IsWriting-dependent code as a bitmap frame.
HRESULT WmvFile::WriteFirstBitmapFrame(gdi::HBITMAP bitmap)
{
    const gdi::SIZE size = gdi::GetBitmapSize(bitmap);
    // The drawing layer's bitmaps are 24-bit colour.
    if (FAILED(InitEngine(size.cx, size.cy, 24))) {
        ReleaseMemory();
        return E_FAIL;
    }
    state = WritingBitmaps;
    return WriteBitmapFrame(bitmap);
}

HRESULT WmvFile::WriteBitmapFrame(gdi::HBITMAP bitmap)
{
    gdi::SIZE size;
    const std::vector<unsigned char> dib = BitmapDibRows(bitmap, &size);
    // Refused when the rows are missing, the size differs from the first frame, or the engine was
    // not set up at 24 bits.
    if (dib.empty() || size.cx != frameWidth || size.cy != frameHeight || frameBitsPerPixel != 24) {
        Fail(E_FAIL);
        ReleaseMemory();
        return E_FAIL;
    }
    return WriteFrameSample(dib.data(), dib.size());
}

HRESULT WmvFile::WriteFirstRawFrame(int width, int height, int bitsPerPixel, const unsigned char* pixels)
{
    if (FAILED(InitEngine(width, height, bitsPerPixel))) {
        ReleaseMemory();
        return E_FAIL;
    }
    state = WritingRaw;
    return WriteRawFrame(width, height, bitsPerPixel, pixels);
}

HRESULT WmvFile::WriteRawFrame(int width, int height, int bitsPerPixel, const unsigned char* pixels)
{
    // The pixel buffer must hold DibStride rows for the whole height. That length is taken from
    // the format, not from the caller.
    if (pixels == nullptr || width != frameWidth || height != frameHeight || bitsPerPixel != frameBitsPerPixel) {
        Fail(E_FAIL);
        ReleaseMemory();
        return E_FAIL;
    }
    return WriteFrameSample(pixels, DibStride(width, bitsPerPixel) * static_cast<std::size_t>(height));
}

unsigned WmvFile::SlotOfFrame(unsigned n) const
{
    // With a frame duration of 67 ms at 15 fps: frame 99 is at 6633 ms, which gives slot (99495 +
    // 500) / 1000 = 99. Frame 100 is at 6700 ms, which gives slot 101, so slot 100 receives no
    // frame of its own.
    const std::uint64_t songTimeMs = static_cast<std::uint64_t>(n) * FrameDurationMs(fps);
    return static_cast<unsigned>((songTimeMs * fps + 500) / 1000);
}

unsigned WmvFile::StampOfSlot(unsigned slot) const
{
    // Rounds to the nearest millisecond: at 15 fps, slot 1 is (1000 + 7) / 15 = 67 and slot 2 is
    // 133.
    return static_cast<unsigned>((static_cast<std::uint64_t>(slot) * 1000 + fps / 2) / fps);
}

HRESULT WmvFile::WriteVideoSample(const unsigned char* dib, std::size_t length, unsigned stampMs)
{
    std::unique_ptr<wmv::Sample> sample;
    BYTE* buffer = nullptr;
    DWORD capacity = 0;
    if (!writer || FAILED(writer->AllocateSample(static_cast<DWORD>(length), &sample)) ||
        FAILED(sample->GetBufferAndLength(&buffer, &capacity)) || capacity < length)
        return E_FAIL;
    std::memcpy(buffer, dib, length);
    // The writer's time stamps are in 100 ns units, so ms * 10000.
    return writer->WriteSample(videoInput, static_cast<wmv::QWORD>(stampMs) * 10000, 0, *sample);
}

HRESULT WmvFile::WriteFrameSample(const unsigned char* dib, std::size_t length)
{
    // lastFrame is empty before the first frame, so the first frame repeats nothing. Continuing
    // the trace: for frame 100, nextSlot is 100 and slot is 101, so frame 99 is written again at
    // 6667 ms, and then frame 100 is written at 6733 ms.
    const unsigned slot = SlotOfFrame(videoFrames);
    bool written = true;
    for (; written && nextSlot < slot && !lastFrame.empty(); ++nextSlot)
        written = SUCCEEDED(WriteVideoSample(lastFrame.data(), lastFrame.size(), StampOfSlot(nextSlot)));
    written = written && SUCCEEDED(WriteVideoSample(dib, length, videoTimeMs));
    if (!written) {
        Fail(E_FAIL);
        ReleaseMemory();
        return E_FAIL;
    }
    lastFrame.assign(dib, dib + length);
    nextSlot = slot + 1;
    ++videoFrames;
    // This is the stamp the next frame will be written at, computed now from its slot.
    videoTimeMs = StampOfSlot(SlotOfFrame(videoFrames));
    return S_OK;
}

bool WmvFile::WriteAudio(unsigned upToMs)
{
    if (!SongIsUsable(true) || !writer || !IsWriting()) {
        Fail(E_FAIL);
        return false;
    }
    const sonora::AudioTrack& first = *audio->GetTrack(0);
    const sonora::AudioTrack* second = audio->GetTrackCount() == 2 ? audio->GetTrack(1) : nullptr;
    const std::uint64_t rate = static_cast<std::uint64_t>(first.GetAudioInfo().GetSampleRate());
    // Counted from the start rather than per call, so that rounding never adds up.
    const std::uint64_t target = static_cast<std::uint64_t>(upToMs) * rate / 1000;
    // A time not past what is already written writes nothing and still succeeds.
    if (target <= audioSamples)
        return true;
    const std::uint64_t count = target - audioSamples;
    const std::uint64_t tracks = second != nullptr ? 2 : 1;

    std::unique_ptr<wmv::Sample> sample;
    BYTE* buffer = nullptr;
    DWORD length = 0;
    // Two bytes per sample, one sample per track for each frame. The sample size must fit in a
    // DWORD.
    const std::uint64_t bytes = count * tracks * 2;
    bool ok = bytes <= 0xFFFFFFFFu && SUCCEEDED(writer->AllocateSample(static_cast<DWORD>(bytes), &sample)) &&
              SUCCEEDED(sample->GetBufferAndLength(&buffer, &length)) && length >= bytes;
    if (ok) {
        short* pcm = reinterpret_cast<short*>(buffer);
        const std::uint64_t songLength = first.GetSampleCount();
        for (std::uint64_t k = 0; k < count; ++k) {
            const std::uint64_t p = audioSamples + k;
            // Silence after the end of the song (the closing frames).
            *pcm++ = p < songLength ? first[p] : 0;
            if (second != nullptr)
                *pcm++ = p < songLength ? (*second)[p] : 0;
        }
        // The block is stamped at the previous upToMs, where the last block ended.
        ok = SUCCEEDED(writer->WriteSample(audioInput, static_cast<wmv::QWORD>(audioTimeMs) * 10000, 0, *sample));
    }
    if (!ok) {
        Fail(E_FAIL);
        ReleaseMemory();
        return false;
    }
    audioSamples += count;
    audioTimeMs = upToMs;
    return true;
}

// Leaves the object in the Released state, so IsWriting is false from then on. A second call finds
// everything already empty.
void WmvFile::ReleaseMemory()
{
    // Without Finish the writer is dropped unfinished, which removes what it wrote.
    state = Released;
    videoProps.reset();
    audioProps.reset();
    writer.reset();
    profile.reset();
    profileManager.reset();
    memoryDc.reset();
    lastFrame.clear();
    lastFrame.shrink_to_fit();
}

// Returns true only when the file was kept and EndWriting succeeded. In every other case it
// returns false and everything is still released.
bool WmvFile::Finish(bool keep)
{
    bool finished = false;
    if (keep && IsWriting()) {
        finished = SUCCEEDED(writer->EndWriting());
        if (!finished)
            Fail(E_FAIL);
    }
    ReleaseMemory();
    return finished;
}
