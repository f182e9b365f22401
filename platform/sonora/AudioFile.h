#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sonora/AudioTrack.h"
#include "platform/sonora/SonoraTypes.h"

namespace sonora {

class PcmSink;

// A decoded song: one AudioTrack per channel, owned by the file.
//
// LoadFromFile(path, samplesPerBuffer, forAnalysis):
// - forAnalysis true: the chord-analysis form. All channels are mixed into one track at
//   AnalysisSampleRate() Hz, and the recording's tuning is estimated and given to the buffers.
// - forAnalysis false: every channel is kept as its own track at the file's own rate, for
//   playback.
// - samplesPerBuffer is the length of a buffer in samples; -1 (or any value below 1) chooses
//   the library's default: AnalysisBufferLength() for the analysis form, a tenth of a second
//   otherwise.
// A song whose sample rate lies outside MinimumSampleRate()..MaximumSampleRate() is refused
// before anything is decoded (EC_WRONG_HEADER, AUDIO_BAD_SAMPLE_RATE): a header declaring 1 Hz
// would turn a few kilobytes into hours of analysis samples, and one declaring hundreds of
// megahertz makes the resampler's tables swell.
// The result is EC_SUCCESS (1) or another EErrorCode; GetLastError() then tells why.
// A failed load leaves the file without tracks.
class AudioFile {
public:
    virtual ~AudioFile();
    AudioFile(const AudioFile&) = delete;
    AudioFile& operator=(const AudioFile&) = delete;

    virtual EErrorCode LoadFromFile(std::string path, int samplesPerBuffer, bool forAnalysis) = 0;

    EAudioErrorCode GetLastError() const { return lastError_; }
    int GetTrackCount() const { return static_cast<int>(tracks_.size()); }
    // Null for an index out of range.
    AudioTrack* GetTrack(int index) const;
    const std::string& GetFilename() const { return filename_; }

    // Sample rate of the analysis form, in Hz.
    static int AnalysisSampleRate();
    // Default buffer length of the analysis form, in samples at AnalysisSampleRate().
    static int AnalysisBufferLength();
    // The sample rates songs may have, in Hz (SongSampleRates.h).
    static int MinimumSampleRate();
    static int MaximumSampleRate();
    // The most bytes of samples a load builds: 1 GiB, about 100 minutes of CD-quality stereo in
    // the playback form. A longer song is refused (AUDIO_TOO_LONG), before anything is decoded
    // when the file announces its length.
    static std::uint64_t MaximumDecodedBytes();

protected:
    AudioFile();

    // Decodes a file with the given container kind ("wav", "mp3", "asf") into tracks.
    EErrorCode LoadDecodedFile(const std::string& path, const char* containerKind,
                               int samplesPerBuffer, bool forAnalysis);
    // Builds the tracks from interleaved 16-bit PCM coming from a source.
    std::unique_ptr<PcmSink> BeginTracks(int sourceRate, int sourceChannels,
                                         int samplesPerBuffer, bool forAnalysis);
    EErrorCode FinishTracks(PcmSink& sink, bool forAnalysis);
    EErrorCode Fail(EErrorCode result, EAudioErrorCode detail);
    void Clear();
    void SetFilename(const std::string& path) { filename_ = path; }

private:
    std::vector<std::unique_ptr<AudioTrack>> tracks_;
    std::string filename_;
    EAudioErrorCode lastError_ = AUDIO_NO_ERROR;
};

}  // namespace sonora
