#pragma once

// The Windows Media Format writer as the video writer drives it: a profile manager that loads
// a system profile, a writer set up from that profile with one video and one audio input,
// media types that tell each input what the caller hands it (bitmap rows, 16-bit PCM), samples
// the writer allocates and the caller fills, and the BeginWriting / WriteSample / EndWriting
// cycle. Every call answers an HRESULT; objects are owned by the caller (std::unique_ptr)
// instead of being reference counted.
//
// Underneath, FFmpeg writes an ASF file with wmv2 video and wmav2 audio. Sample times are in
// 100-nanosecond units. Video samples are DIB rows: bottom-up, blue-green-red, each row padded
// to a multiple of 4 bytes. Audio samples are interleaved signed 16-bit PCM; the audio is one
// continuous stream, so its sample times only have to grow.
//
// The output is written to a temporary file beside the named one and renamed onto that name
// by a successful EndWriting; a writer destroyed before that removes the temporary file, so an
// unfinished video never appears under its name and never replaces an older file.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/com/Guid.h"
#include "platform/com/Types.h"

namespace wmv {

using QWORD = std::uint64_t;

// Result codes of the media layer (facility 13, as the format SDK numbers them).
constexpr HRESULT NS_E_INVALID_REQUEST = static_cast<HRESULT>(0xC00D002Bu);
constexpr HRESULT NS_E_FILE_OPEN_FAILED = static_cast<HRESULT>(0xC00D001Du);
constexpr HRESULT NS_E_FILE_WRITE = static_cast<HRESULT>(0xC00D0024u);
constexpr HRESULT NS_E_INVALID_INPUT_FORMAT = static_cast<HRESULT>(0xC00D0BB8u);
constexpr HRESULT NS_E_NOT_CONFIGURED = static_cast<HRESULT>(0xC00D0BC0u);
constexpr HRESULT NS_E_INVALID_PROFILE = static_cast<HRESULT>(0xC00D0BC6u);
constexpr HRESULT NS_E_CODEC_UNAVAILABLE = static_cast<HRESULT>(0xC00D0BB9u);

// The version of the system profiles to load.
constexpr DWORD WMT_VER_9_0 = 0x00090000;

// The one system profile this writer knows: 320 x 240 pixel video at 15 frames per second with
// stereo-capable audio. {29B00C2B-09A9-48BD-AD09-CDAE117D1DA7}
constexpr GUID SystemProfileVideo320x240 = {
    0x29B00C2B, 0x09A9, 0x48BD, {0xAD, 0x09, 0xCD, 0xAE, 0x11, 0x7D, 0x1D, 0xA7}};

// --- Media types -------------------------------------------------------------------------------

enum class MajorType { None, Video, Audio };
enum class SubType { None, Rgb32, Rgb24, Rgb555, Rgb8, Pcm };
enum class FormatType { None, VideoInfo, WaveFormatEx };

constexpr DWORD BI_RGB = 0;
constexpr WORD WAVE_FORMAT_PCM = 1;

struct Rect {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
};

struct BitmapInfoHeader {
    DWORD size = 40;
    LONG width = 0;
    LONG height = 0;  // positive: bottom-up rows
    WORD planes = 1;
    WORD bitCount = 0;
    DWORD compression = BI_RGB;
    DWORD sizeImage = 0;
    LONG xPelsPerMeter = 0;
    LONG yPelsPerMeter = 0;
    DWORD clrUsed = 0;
    DWORD clrImportant = 0;
};

struct VideoInfoHeader {
    Rect source;
    Rect target;
    DWORD bitRate = 0;
    DWORD bitErrorRate = 0;
    LONGLONG avgTimePerFrame = 0;  // 100-nanosecond units
    BitmapInfoHeader bmiHeader;
};

struct WaveFormatEx {
    WORD formatTag = WAVE_FORMAT_PCM;
    WORD channels = 0;
    DWORD samplesPerSec = 0;
    DWORD avgBytesPerSec = 0;
    WORD blockAlign = 0;
    WORD bitsPerSample = 0;
    WORD cbSize = 0;
};

// The format block is held by value: video for FormatType::VideoInfo, audio for WaveFormatEx.
struct MediaType {
    MajorType majorType = MajorType::None;
    SubType subtype = SubType::None;
    bool fixedSizeSamples = false;
    bool temporalCompression = false;
    ULONG sampleSize = 0;
    FormatType formatType = FormatType::None;
    VideoInfoHeader video;
    WaveFormatEx audio;
};

// --- Profiles ----------------------------------------------------------------------------------

// What a profile fixes about the output.
struct ProfileSettings {
    int width = 0;
    int height = 0;
    int framesPerSecond = 0;
    int videoBitRate = 0;  // bits per second
    int audioBitRate = 0;  // bits per second, for stereo; half of it for mono
    int maxAudioSampleRate = 0;  // higher input rates are resampled down to it
};

class Profile {
public:
    explicit Profile(const ProfileSettings& settings) : settings_(settings) {}
    const ProfileSettings& GetSettings() const { return settings_; }

private:
    ProfileSettings settings_;
};

class ProfileManager {
public:
    HRESULT SetSystemProfileVersion(DWORD version);
    // NS_E_INVALID_PROFILE for an identifier that names no system profile.
    HRESULT LoadProfileByID(REFGUID profileId, std::unique_ptr<Profile>* profile) const;

private:
    DWORD version_ = WMT_VER_9_0;
};

HRESULT CreateProfileManager(std::unique_ptr<ProfileManager>* manager);

// --- Inputs and samples -------------------------------------------------------------------------

class InputMediaProps {
public:
    explicit InputMediaProps(const MediaType& type) : type_(type) {}
    HRESULT GetType(MediaType* type) const;
    HRESULT SetMediaType(const MediaType& type);
    const MediaType& Type() const { return type_; }

private:
    MediaType type_;
};

// A buffer the writer hands out for one sample.
class Sample {
public:
    explicit Sample(DWORD length);
    HRESULT GetBufferAndLength(BYTE** buffer, DWORD* length);
    const BYTE* Data() const { return bytes_.get(); }
    DWORD Length() const { return length_; }

private:
    std::unique_ptr<BYTE[]> bytes_;
    DWORD length_;
};

// --- The writer --------------------------------------------------------------------------------

class Writer {
public:
    Writer();
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // Inputs of the profile: 0 video, 1 audio.
    HRESULT SetProfile(const Profile& profile);
    HRESULT GetInputCount(DWORD* count) const;
    HRESULT GetInputProps(DWORD input, std::unique_ptr<InputMediaProps>* props) const;
    // Checks the media type against what the input can take (RGB24 or RGB32 bitmaps, 16-bit PCM
    // with one or two channels); NS_E_INVALID_INPUT_FORMAT otherwise.
    HRESULT SetInputProps(DWORD input, const InputMediaProps& props);
    // The file name's bytes, valid UTF-8 or not.
    HRESULT SetOutputFilename(const std::string& path);

    // Creates the temporary output file and the encoders.
    HRESULT BeginWriting();
    HRESULT AllocateSample(DWORD length, std::unique_ptr<Sample>* sample) const;
    // Video samples must hold a whole bitmap and come with growing times.
    HRESULT WriteSample(DWORD input, QWORD sampleTime, DWORD flags, const Sample& sample);
    // Flushes the encoders, finishes the file and renames it onto the output name.
    HRESULT EndWriting();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

HRESULT CreateWriter(std::unique_ptr<Writer>* writer);

}  // namespace wmv
