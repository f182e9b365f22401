/*
 * Implements the writer as a stage machine: SetProfile leads to Configured, the only stage where
 * inputs can be set; BeginWriting leads to Writing, where each sample is checked against its input
 * type before it goes to the AsfEncoder. The encoder writes to a temporary file beside the output,
 * which EndWriting syncs and renames onto the output. Failures and the destructor call Abandon,
 * which removes that file.
 */
#include "platform/wmv/WmWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <new>
#include <vector>

#include "platform/wmv/AsfEncoder.h"

namespace wmv {

namespace {

// These indices match the header: input 0 takes video, input 1 audio.
constexpr DWORD kVideoInput = 0;
constexpr DWORD kAudioInput = 1;
constexpr DWORD kInputCount = 2;

// The largest audio sample accepted in one call: ten minutes of 48 kHz stereo.
constexpr DWORD kMaxSampleLength = 48000u * 600u * 4u;

MediaType EmptyType(MajorType major)
{
    MediaType type;
    type.majorType = major;
    return type;
}

// Subtype and bit count must agree, and each side must be 1 to 8192 pixels, so a negative
// (top-down) height is refused.
bool IsUsableVideoType(const MediaType& type)
{
    const BitmapInfoHeader& header = type.video.bmiHeader;
    const bool rgb = (type.subtype == SubType::Rgb24 && header.bitCount == 24) ||
                     (type.subtype == SubType::Rgb32 && header.bitCount == 32);
    return type.majorType == MajorType::Video && rgb && type.formatType == FormatType::VideoInfo &&
           header.compression == BI_RGB && header.width > 0 && header.height > 0 &&
           header.width <= 8192 && header.height <= 8192;
}

bool IsUsableAudioType(const MediaType& type)
{
    const WaveFormatEx& wave = type.audio;
    return type.majorType == MajorType::Audio && type.subtype == SubType::Pcm &&
           type.formatType == FormatType::WaveFormatEx && wave.formatTag == WAVE_FORMAT_PCM &&
           (wave.channels == 1 || wave.channels == 2) && wave.bitsPerSample == 16 &&
           wave.samplesPerSec >= 1000 && wave.samplesPerSec <= 384000;
}

// A fresh file beside the output, so that the final rename stays within one file system.
// Its permissions are those a plainly created file would get.
std::string CreateTemporaryBeside(const std::string& output)
{
    const std::filesystem::path target(output);
    std::filesystem::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";
    // For output "out/clip.wmv" the pattern is "out/.~clip.wmv.XXXXXX". A bare file name uses the
    // current folder.
    std::string pattern = (folder / (".~" + target.filename().string() + ".XXXXXX")).string();
    // mkstemp rewrites the X characters in place, so it needs a writable, NUL-terminated copy.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const int fd = mkstemp(buffer.data());
    if (fd < 0)
        return std::string();
    // mkstemp creates the file with mode 0600. umask can only be read by setting it, so the old
    // mask is put straight back; with mask 022 the file gets 0644.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    close(fd);
    return std::string(buffer.data());
}

// The finished temporary file is opened only to fsync it, so its bytes are on disk before the
// rename shows them under the output name.
bool SyncFile(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return false;
    const bool synced = fsync(fd) == 0;
    close(fd);
    return synced;
}

}  // namespace

struct Writer::Impl {
    enum class Stage { Unconfigured, Configured, Writing, Ended };

    // Writing holds only between a successful BeginWriting and EndWriting. Ended follows
    // EndWriting, whether it succeeded or not.
    Stage stage = Stage::Unconfigured;
    ProfileSettings settings;
    // Each input starts as an empty type of its own kind, so props fetched from it refuse a type
    // of the other kind.
    MediaType inputs[kInputCount] = {EmptyType(MajorType::Video), EmptyType(MajorType::Audio)};
    bool inputSet[kInputCount] = {false, false};
    std::string outputPath;
    std::string temporaryPath;
    std::unique_ptr<AsfEncoder> encoder;
    // The first video sample may have time 0, which the strict check against lastVideoTime would
    // otherwise refuse.
    bool anyVideo = false;
    QWORD lastVideoTime = 0;
    QWORD lastAudioTime = 0;

    void Abandon()
    {
        encoder.reset();
        if (!temporaryPath.empty())
            std::remove(temporaryPath.c_str());
        // Clearing the path makes a later call, such as the destructor's after a failed
        // EndWriting, remove nothing.
        temporaryPath.clear();
    }
};

HRESULT CreateWriter(std::unique_ptr<Writer>* writer)
{
    if (writer == nullptr)
        return E_POINTER;
    writer->reset(new (std::nothrow) Writer());
    return *writer ? S_OK : E_OUTOFMEMORY;
}

Writer::Writer() : impl_(std::make_unique<Impl>()) {}

Writer::~Writer()
{
    impl_->Abandon();
}

// Refused only while writing. After EndWriting, a profile starts a new cycle that keeps the inputs
// and output name set before.
HRESULT Writer::SetProfile(const Profile& profile)
{
    if (impl_->stage == Impl::Stage::Writing)
        return NS_E_INVALID_REQUEST;
    impl_->settings = profile.GetSettings();
    impl_->stage = Impl::Stage::Configured;
    return S_OK;
}

HRESULT Writer::GetInputCount(DWORD* count) const
{
    if (count == nullptr)
        return E_POINTER;
    if (impl_->stage == Impl::Stage::Unconfigured)
        return NS_E_NOT_CONFIGURED;
    *count = kInputCount;
    return S_OK;
}

HRESULT Writer::GetInputProps(DWORD input, std::unique_ptr<InputMediaProps>* props) const
{
    if (props == nullptr)
        return E_POINTER;
    if (impl_->stage == Impl::Stage::Unconfigured)
        return NS_E_NOT_CONFIGURED;
    if (input >= kInputCount)
        return E_INVALIDARG;
    *props = std::make_unique<InputMediaProps>(impl_->inputs[input]);
    return S_OK;
}

HRESULT Writer::SetInputProps(DWORD input, const InputMediaProps& props)
{
    if (impl_->stage != Impl::Stage::Configured)
        return NS_E_INVALID_REQUEST;
    if (input >= kInputCount)
        return E_INVALIDARG;
    const MediaType& type = props.Type();
    const bool usable = input == kVideoInput ? IsUsableVideoType(type) : IsUsableAudioType(type);
    if (!usable)
        return NS_E_INVALID_INPUT_FORMAT;
    impl_->inputs[input] = type;
    impl_->inputSet[input] = true;
    return S_OK;
}

HRESULT Writer::SetOutputFilename(const std::string& path)
{
    if (impl_->stage == Impl::Stage::Writing)
        return NS_E_INVALID_REQUEST;
    if (path.empty())
        return E_INVALIDARG;
    impl_->outputPath = path;
    return S_OK;
}

HRESULT Writer::BeginWriting()
{
    Impl& m = *impl_;
    if (m.stage != Impl::Stage::Configured)
        return NS_E_INVALID_REQUEST;
    if (!m.inputSet[kVideoInput] || !m.inputSet[kAudioInput] || m.outputPath.empty())
        return NS_E_NOT_CONFIGURED;
    // The file comes before the encoders, so an unwritable folder fails here and the stage stays
    // Configured.
    m.temporaryPath = CreateTemporaryBeside(m.outputPath);
    if (m.temporaryPath.empty())
        return NS_E_FILE_OPEN_FAILED;

    const BitmapInfoHeader& header = m.inputs[kVideoInput].video.bmiHeader;
    DibFormat video;
    video.width = header.width;
    video.height = header.height;
    video.bitsPerPixel = header.bitCount;
    PcmFormat audio;
    audio.channels = m.inputs[kAudioInput].audio.channels;
    audio.sampleRate = static_cast<int>(m.inputs[kAudioInput].audio.samplesPerSec);
    m.encoder = AsfEncoder::Create(m.temporaryPath, m.settings, video, audio);
    if (!m.encoder) {
        m.Abandon();
        return NS_E_CODEC_UNAVAILABLE;
    }
    m.anyVideo = false;
    m.lastVideoTime = 0;
    m.lastAudioTime = 0;
    m.stage = Impl::Stage::Writing;
    return S_OK;
}

HRESULT Writer::AllocateSample(DWORD length, std::unique_ptr<Sample>* sample) const
{
    if (sample == nullptr)
        return E_POINTER;
    // The limit is 48000 × 600 × 4 = 115,200,000 bytes; longer requests are refused without
    // allocating.
    if (length > kMaxSampleLength)
        return E_OUTOFMEMORY;
    sample->reset(new (std::nothrow) Sample(length));
    return *sample ? S_OK : E_OUTOFMEMORY;
}

HRESULT Writer::WriteSample(DWORD input, QWORD sampleTime, DWORD /*flags*/, const Sample& sample)
{
    Impl& m = *impl_;
    if (m.stage != Impl::Stage::Writing)
        return NS_E_INVALID_REQUEST;
    if (input == kVideoInput) {
        const BitmapInfoHeader& header = m.inputs[kVideoInput].video.bmiHeader;
        DibFormat dib{header.width, header.height, header.bitCount};
        // A 320 x 240 RGB24 frame needs 960 × 240 = 230400 bytes.
        if (sample.Length() < dib.ImageSize())
            return E_INVALIDARG;
        if (m.anyVideo && sampleTime <= m.lastVideoTime)
            return E_INVALIDARG;
        // Times in 100 ns units are truncated to milliseconds: 666666 gives 66.
        if (!m.encoder->WriteVideo(sample.Data(), static_cast<std::int64_t>(sampleTime / 10000)))
            return NS_E_FILE_WRITE;
        m.anyVideo = true;
        m.lastVideoTime = sampleTime;
        return S_OK;
    }
    if (input == kAudioInput) {
        const WaveFormatEx& wave = m.inputs[kAudioInput].audio;
        // The length must be whole sample frames of channels × 2 bytes, so 6 stereo bytes leave 2
        // and are refused. Audio times may repeat but not go back.
        if (sample.Length() % (wave.channels * 2u) != 0 || sampleTime < m.lastAudioTime)
            return E_INVALIDARG;
        // The time is only checked. The encoder takes audio as one continuous stream, so 17640
        // stereo bytes are 4410 frames after the previous ones.
        const int frames = static_cast<int>(sample.Length() / (wave.channels * 2u));
        if (!m.encoder->WriteAudio(reinterpret_cast<const std::int16_t*>(sample.Data()), frames))
            return NS_E_FILE_WRITE;
        m.lastAudioTime = sampleTime;
        return S_OK;
    }
    return E_INVALIDARG;
}

HRESULT Writer::EndWriting()
{
    Impl& m = *impl_;
    if (m.stage != Impl::Stage::Writing)
        return NS_E_INVALID_REQUEST;
    // Set first, so that after a failed end a repeated call gets NS_E_INVALID_REQUEST.
    m.stage = Impl::Stage::Ended;
    const bool finished = m.encoder->Finish();
    m.encoder.reset();
    // The first failing step stops the chain; the temporary file is removed and any older file
    // under the output name stays as it was.
    if (!finished || !SyncFile(m.temporaryPath) || std::rename(m.temporaryPath.c_str(), m.outputPath.c_str()) != 0) {
        m.Abandon();
        return NS_E_FILE_WRITE;
    }
    // The temporary name no longer exists after the rename, and clearing it leaves the
    // destructor's Abandon nothing to remove.
    m.temporaryPath.clear();
    return S_OK;
}

}  // namespace wmv
