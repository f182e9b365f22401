/*
 * Builds an AudioFile's tracks along one of two paths. LoadDecodedFile decodes a whole container
 * at once. With BeginTracks and FinishTracks, a source writes interleaved 16-bit PCM into the
 * returned sink between the two calls. Both paths clear the tracks first, and in the analysis form
 * both give every track the recording's tuning, percussive share and timbre richness. The tracks
 * are stored only after every step has succeeded; any failure goes through Fail, which leaves the
 * file empty with the reason in lastError_.
 */
#include "platform/sonora/AudioFile.h"

#include <new>

#include "platform/sonora/FfmpegDecoder.h"
#include "platform/sonora/PcmSink.h"
#include "platform/sonora/PercussionEstimator.h"
#include "platform/sonora/SongSampleRates.h"
#include "platform/sonora/TimbreEstimator.h"
#include "platform/sonora/TuningEstimator.h"

namespace sonora {

AudioFile::AudioFile() = default;
AudioFile::~AudioFile() = default;

AudioTrack* AudioFile::GetTrack(int index) const {
    if (index < 0 || index >= GetTrackCount()) return nullptr;
    return tracks_[static_cast<std::size_t>(index)].get();
}

int AudioFile::AnalysisSampleRate() {
    // Up to 5.5 kHz of spectrum: the notes and the partials that tell them apart, at a quarter
    // of the size of CD audio (an hour takes 80 MB).
    return 11025;
}

int AudioFile::AnalysisBufferLength() {
    // 0.325 s: fine enough for chord changes, long enough to resolve the bass notes.
    return 3584;
}

int AudioFile::MinimumSampleRate() {
    return kMinimumSongSampleRate;
}

int AudioFile::MaximumSampleRate() {
    return kMaximumSongSampleRate;
}

std::uint64_t AudioFile::MaximumDecodedBytes() {
    return std::uint64_t{1} << 30;
}

// Clears the tracks and records the detail, then returns the result, so callers can write "return
// Fail(...)".
EErrorCode AudioFile::Fail(EErrorCode result, EAudioErrorCode detail) {
    Clear();
    lastError_ = detail;
    return result;
}

void AudioFile::Clear() {
    tracks_.clear();
}

namespace {

TrackLayout MakeLayout(int samplesPerBuffer, bool forAnalysis) {
    // A length below 1 becomes 3584 samples for analysis; for playback, 0 is passed on in the
    // layout.
    if (samplesPerBuffer < 1) samplesPerBuffer = forAnalysis ? AudioFile::AnalysisBufferLength() : 0;
    return TrackLayout{samplesPerBuffer, forAnalysis};
}

// What the profiles need to know of the whole recording, measured once.
void GiveRecordingEstimates(std::vector<std::unique_ptr<AudioTrack>>& tracks) {
    for (auto& track : tracks) {
        // The order matters: SetTuningCents hands the tuning to every buffer before
        // TimbreEstimator reads it.
        track->SetTuningCents(TuningEstimator::EstimateCents(*track));
        track->SetPercussiveShare(PercussionEstimator::EstimateShare(*track));
        track->SetTimbreRichness(TimbreEstimator::EstimateRichness(*track));  // reads the buffers' tuning
    }
}

}  // namespace

EErrorCode AudioFile::LoadDecodedFile(const std::string& path, const char* containerKind, int samplesPerBuffer,
                                      bool forAnalysis) {
    // Clearing first means a failed load leaves no tracks from a previous load; the filename is
    // set even when the load then fails.
    Clear();
    SetFilename(path);
    DecodeOutcome outcome = DecodeSongFile(path, containerKind, MakeLayout(samplesPerBuffer, forAnalysis));
    if (outcome.result != EC_SUCCESS) return Fail(outcome.result, outcome.detail);
    // Only bad_alloc is turned into AUDIO_OUT_OF_MEMORY; any other exception from the estimators
    // leaves this function.
    try {
        if (forAnalysis) GiveRecordingEstimates(outcome.tracks);
    } catch (const std::bad_alloc&) {
        return Fail(EC_EXCEPTION, AUDIO_OUT_OF_MEMORY);
    }
    // The tracks are moved in only after the estimates, so tracks_ never holds tracks that are
    // missing them.
    tracks_ = std::move(outcome.tracks);
    lastError_ = AUDIO_NO_ERROR;
    return EC_SUCCESS;
}

std::unique_ptr<PcmSink> AudioFile::BeginTracks(int sourceRate, int sourceChannels, int samplesPerBuffer, bool forAnalysis) {
    Clear();
    // The caller feeds PCM into the returned sink and then passes it to FinishTracks with the same
    // forAnalysis.
    return PcmSink::CreateForInterleaved16(sourceRate, sourceChannels, MakeLayout(samplesPerBuffer, forAnalysis));
}

EErrorCode AudioFile::FinishTracks(PcmSink& sink, bool forAnalysis) {
    try {
        // A sink that cannot finish means resampling failed; a sink with no samples gives
        // AUDIO_EMPTY. Both return EC_EXCEPTION.
        if (!sink.Finish()) return Fail(EC_EXCEPTION, AUDIO_RESAMPLE_FAILED);
        if (sink.GetWrittenSampleCount() == 0) return Fail(EC_EXCEPTION, AUDIO_EMPTY);
        auto tracks = sink.TakeTracks();
        if (forAnalysis) GiveRecordingEstimates(tracks);
        tracks_ = std::move(tracks);
    } catch (const std::bad_alloc&) {
        return Fail(EC_EXCEPTION, AUDIO_OUT_OF_MEMORY);
    }
    lastError_ = AUDIO_NO_ERROR;
    return EC_SUCCESS;
}

}  // namespace sonora
