/*
 * Splits the first track of an audio file into one time-stamped partition per buffer and hands
 * them to the harmonic analyzer. BuildPartitions applies a Hann window to each buffer and builds a
 * pitch-class profile from it. A buffer becomes silent when the tool calls it dirty against the
 * track's peak or no profile comes back. Progress advances once per buffer, and cancelling stops
 * the work. Analyse returns an empty performance when partitioning is cancelled or SetPartitions
 * fails, and otherwise the analyzer's candidates.
 */
#include "plugin/AudioAnalyzer.h"

#include <cstdint>
#include <memory>

#include "language/Lexicant.h"
#include "platform/sonora/AudioFile.h"
#include "platform/sonora/AudioTool.h"
#include "platform/sonora/AudioTrack.h"
#include "platform/sonora/AudioUtil.h"
#include "plugin/HarmonicAnalyzer.h"
#include "plugin/HarmonicPerformance.h"
#include "plugin/ProgressManager.h"

AudioAnalyzer* AudioAnalyzer::Instance()
{
    static AudioAnalyzer* instance = new AudioAnalyzer();  // lives for the process
    return instance;
}

int AudioAnalyzer::BuildPartitions(PartitionList& partitions, sonora::AudioTrack* track)
{
    // Cleared first, so a null track leaves an empty list and still returns 1.
    partitions.clear();
    if (track == nullptr)
        return 1;

    const int bufferCount = track->GetBufferCount();
    // Every buffer is timed as if it were as long as the first. With no buffers this is 0 and the
    // loop never runs.
    const std::uint64_t samplesPerBuffer = bufferCount > 0 ? track->GetBuffer(0).size() : 0;
    const sonora::AudioInfo& info = track->GetAudioInfo();
    const sonora::AudioUtil& util = *sonora::AudioUtil::Instance();
    const sonora::AudioTool& tool = *sonora::AudioTool::Instance();
    // Each partition spans this duration from its start, and partition i starts at the time of i *
    // samplesPerBuffer samples.
    const std::int64_t bufferMs = util.GetTimeInMilliSeconds(info, samplesPerBuffer);
    const short peak = tool.GetMaxAmplitude(*track);

    ProgressManager* progress = ProgressManager::Instance();
    const int taskId = progress->BeginTask(Lexicant::GetInstance()->GetText("AudioLoad", "Buffering"), bufferCount);
    partitions.reserve(static_cast<std::size_t>(bufferCount));

    for (int i = 0; i < bufferCount; ++i)
    {
        progress->Step(taskId);
        if (progress->IsCancelled())
        {
            progress->EndTask(taskId);
            partitions.clear();
            // A cancel ends the task and returns 0 with an empty list; this is the only way to get
            // 0.
            return 0;
        }

        // Offsets are 64-bit: an hour of audio is far beyond what 32 bits of samples hold at
        // some rates, and a wrapped offset would put chords at the wrong time.
        const std::int64_t start = util.GetTimeInMilliSeconds(info, static_cast<std::uint64_t>(i) * samplesPerBuffer);
        const std::int64_t end = start + bufferMs;

        sonora::AudioBuffer& buffer = track->GetBuffer(i);
        if (tool.IsDirty(buffer, peak))
        {
            partitions.push_back(std::make_unique<SilentPartition>(start, end));
            continue;
        }
        tool.ApplyWindowing(buffer, sonora::WINDOW_HANN);
        // Owned here and deleted at the end of each iteration, after the partition has been built
        // from it.
        std::unique_ptr<sonora::PitchClassProfile> profile(tool.CreatePitchClassProfile(buffer));
        if (profile)
            partitions.push_back(std::make_unique<HarmonicPartition>(start, end, profile.get()));
        else
            partitions.push_back(std::make_unique<SilentPartition>(start, end));
    }

    progress->EndTask(taskId);
    return 1;
}

HarmonicPerformance* AudioAnalyzer::Analyse(sonora::AudioFile* file)
{
    sonora::AudioTrack* track = file != nullptr ? file->GetTrack(0) : nullptr;
    PartitionList partitions;
    // Only a cancel gives 0. A null file or track goes on to the analyzer as an empty list.
    if (BuildPartitions(partitions, track) == 0)
        return new HarmonicPerformance(Performance::kKeepPointers);

    HarmonicAnalyzer* analyzer = HarmonicAnalyzer::Instance();
    // Any result other than 1 counts as a failure.
    if (analyzer->SetPartitions(std::move(partitions)) != 1)
        return new HarmonicPerformance(Performance::kKeepPointers);
    return analyzer->ComputeCandidates();
}
