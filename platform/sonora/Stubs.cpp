/*
 * Defines the library's members with fixed results: each load here fails with EC_CANNOT_OPEN and
 * detail AUDIO_CANNOT_OPEN, GetTrack gives no track, and every sample read, amplitude and time
 * conversion is 0. Every buffer counts as dirty. AudioTool and AudioUtil are function-local
 * statics returned by Instance(), so all callers share one object of each.
 */
#include "platform/sonora/Sonora.h"

namespace sonora {

AudioInfo::AudioInfo(int sampleRate, int bitsPerSample) : sampleRate_(sampleRate), bitsPerSample_(bitsPerSample) {}
bool AudioInfo::operator==(const AudioInfo& o) const { return sampleRate_ == o.sampleRate_ && bitsPerSample_ == o.bitsPerSample_; }

AudioTrack::AudioTrack(const AudioInfo& info, int samplesPerBuffer) : info_(info), samplesPerBuffer_(samplesPerBuffer) {}
short AudioTrack::operator[](std::uint64_t) const { return 0; }
void AudioTrack::SetTuningCents(double cents) { tuningCents_ = cents; }
void AudioTrack::AppendSamples(const short*, std::size_t) {}
void AudioTrack::FinishLoading() {}

AudioFile::AudioFile() = default;
AudioFile::~AudioFile() = default;
AudioTrack* AudioFile::GetTrack(int) const { return nullptr; }
int AudioFile::AnalysisSampleRate() { return 11025; }
int AudioFile::AnalysisBufferLength() { return 4096; }
// Stores the detail in lastError_ and passes the result through, so a loader can end with a single
// return Fail(...).
EErrorCode AudioFile::Fail(EErrorCode r, EAudioErrorCode d) { lastError_ = d; return r; }
void AudioFile::Clear() {}
EErrorCode WaveFile::LoadFromFile(std::string, int, bool) { return Fail(EC_CANNOT_OPEN, AUDIO_CANNOT_OPEN); }
EErrorCode Mp3File::LoadFromFile(std::string, int, bool) { return Fail(EC_CANNOT_OPEN, AUDIO_CANNOT_OPEN); }
EErrorCode WmaFile::LoadFromFile(std::string, int, bool) { return Fail(EC_CANNOT_OPEN, AUDIO_CANNOT_OPEN); }
EErrorCode CdFile::LoadFromFile(std::string, int, bool) { return Fail(EC_CANNOT_OPEN, AUDIO_CANNOT_OPEN); }
// Every address is refused, and source and track keep the values the caller gave them.
bool CdFile::ParseAddress(const std::string&, std::string&, int&) { return false; }
int WmfFile::IsDRMProtected(std::string) { return 0; }

PitchClassProfile::PitchClassProfile(EPitchClassDivision d) : std::vector<double>(static_cast<std::size_t>(d), 0.0), division_(d) {}
PitchClassProfile PitchClassProfile::operator+(const PitchClassProfile& o) const { PitchClassProfile r(*this); r += o; return r; }
// Adds over the shorter length only: a 12-bin and a 24-bin profile combine in their first 12 bins,
// and the rest of this one stays as it was.
PitchClassProfile& PitchClassProfile::operator+=(const PitchClassProfile& o) { for (std::size_t i = 0; i < size() && i < o.size(); ++i) (*this)[i] += o[i]; return *this; }
PitchClassProfile PitchClassProfile::CreateNormalizedPCP() const { return *this; }
double PitchClassProfile::NormalizedPeak() { return 1.0; }
std::vector<std::pair<double, int>> PitchClassProfile::GetSortedValueIndexes() const { std::vector<std::pair<double, int>> p; GetSortedValueIndexes(p); return p; }
// Clears the vector first, then lists each value with its index in bin order.
void PitchClassProfile::GetSortedValueIndexes(std::vector<std::pair<double, int>>& p) const { p.clear(); for (std::size_t i = 0; i < size(); ++i) p.emplace_back((*this)[i], static_cast<int>(i)); }

AudioTool* AudioTool::Instance() { static AudioTool t; return &t; }
short AudioTool::GetMaxAmplitude(const AudioTrack&) const { return 0; }
// With every buffer dirty, the estimators that skip dirty buffers add nothing and return 0.
bool AudioTool::IsDirty(AudioBuffer&, short) const { return true; }
double AudioTool::SilenceThresholdDb() { return -40.0; }
void AudioTool::ApplyWindowing(AudioBuffer&, EWindowingFunction) const {}
PitchClassProfile* AudioTool::CreatePitchClassProfile(const AudioBuffer&) const { return nullptr; }

AudioUtil* AudioUtil::Instance() { static AudioUtil u; return &u; }
std::int64_t AudioUtil::GetTimeInMilliSeconds(const AudioInfo&, std::uint64_t) const { return 0; }
std::uint64_t AudioUtil::GetSampleCount(const AudioInfo&, std::int64_t) const { return 0; }

}  // namespace sonora
