/*
 * Drives chord recognition over the partitions held by the single analyzer. SetPartitions clears
 * earlier state. ComputeCandidates feeds each partition to the ChordSegmentChoice with progress
 * steps, then calls ChooseChordSegments, which turns each chosen segment into a ChordEvent and
 * looks its name up in the chord database. When the choice's partition count differs from the
 * partition list's, SettleEntries rebuilds it without progress, so ChosenSegments also works
 * without ComputeCandidates. The progress task begun in ComputeCandidates ends either on cancel or
 * in ChooseChordSegments.
 */
#include "plugin/HarmonicAnalyzer.h"

#include <cstdint>
#include <utility>

#include "chords/core/ChordClass.h"
#include "chords/core/ComposedChord.h"
#include "chords/core/FretboardChordDatabase.h"
#include "language/Lexicant.h"
#include "plugin/ChordEvent.h"
#include "plugin/HarmonicPerformance.h"
#include "plugin/PluginServices.h"
#include "plugin/ProgressManager.h"
#include "plugin/TemplateScore.h"

namespace {

// The chord the database holds under that name, as a new chord of the entry's id and name;
// null for an empty name, no database, or no composed chord of that name.
harmokit::ChordClass* LookUpChord(const std::string& name)
{
    if (name.empty())
        return nullptr;
    harmokit::FretboardChordDatabase* database = PluginServices::Current().GetChordDatabase();
    if (database == nullptr)
        return nullptr;
    // The dynamic_cast gives null for an entry that exists but is not a ComposedChord.
    auto* entry = dynamic_cast<harmokit::ComposedChord*>(database->GetChordByName(name));
    if (entry == nullptr)
        return nullptr;
    // The new chord copies only the entry's id and name and is handed to the caller.
    auto* chord = new harmokit::ChordClass(entry->GetChordId());
    chord->SetName(entry->GetName());
    return chord;
}

} // namespace

HarmonicAnalyzer* HarmonicAnalyzer::Instance()
{
    static HarmonicAnalyzer* instance = new HarmonicAnalyzer();  // lives for the process
    return instance;
}

int HarmonicAnalyzer::SetPartitions(PartitionList partitions)
{
    Reset();
    partitions_ = std::move(partitions);
    return 1;
}

void HarmonicAnalyzer::Reset()
{
    partitions_.clear();
    choice_.Clear();
    // Besides clearing the entries, the workspace of the choice is also released.
    choice_.ReleaseWorkspace();
}

std::unique_ptr<sonora::PitchClassProfile> HarmonicAnalyzer::RangeProfile(int i, int j) const
{
    // With 5 partitions, i = 2 and j = 4 sums partitions 2, 3 and 4; j = 5 gives null. Since i <=
    // j < size, i is also in range.
    if (j < i || i < 0 || static_cast<std::size_t>(j) >= partitions_.size())
        return nullptr;
    // The sum starts as a copy of the first profile, so no partition's profile is changed.
    auto sum = std::make_unique<sonora::PitchClassProfile>(*partitions_[static_cast<std::size_t>(i)]->GetProfile());
    for (int k = i + 1; k <= j; ++k)
        *sum += *partitions_[static_cast<std::size_t>(k)]->GetProfile();
    return sum;
}

ChordCandidate HarmonicAnalyzer::FindBestChord(const sonora::PitchClassProfile& profile)
{
    // The :: prefix calls the global FindBestChord rather than this static member, which would
    // otherwise call itself.
    return ::FindBestChord(profile);
}

HarmonicPerformance* HarmonicAnalyzer::ComputeCandidates()
{
    ProgressManager* progress = ProgressManager::Instance();
    const int count = static_cast<int>(partitions_.size());
    // The task id is stored so that ChooseChordSegments, a separate method, can end the same task.
    taskId_ = progress->BeginTask(Lexicant::GetInstance()->GetText("AudioLoad", "Processing"), count);

    choice_.Clear();
    for (int i = 0; i < count; ++i)
    {
        // The step is counted before the cancel check, so a cancel stops the loop before partition
        // i is added.
        progress->Step(taskId_);
        if (progress->IsCancelled())
        {
            progress->EndTask(taskId_);
            choice_.Clear();
            choice_.ReleaseWorkspace();
            // ChooseChordSegments is not reached on this path, so the task is ended here and an
            // empty performance is returned.
            return new HarmonicPerformance(Performance::kKeepPointers);
        }
        choice_.AddPartition(*partitions_[static_cast<std::size_t>(i)]);
    }
    // After the loop, the choice holds every partition, so SettleEntries in ChosenSegments returns
    // at once.
    choice_.ReleaseWorkspace();
    return ChooseChordSegments();
}

void HarmonicAnalyzer::SettleEntries()
{
    // Only the counts are compared; SetPartitions and Reset empty the choice, so new partitions
    // always differ unless there are none.
    if (choice_.GetPartitionCount() == static_cast<int>(partitions_.size()))
        return;
    choice_.Clear();
    for (const std::unique_ptr<SongPartition>& partition : partitions_)
        choice_.AddPartition(*partition);
    choice_.ReleaseWorkspace();
}

std::vector<ChordSegment> HarmonicAnalyzer::ChosenSegments()
{
    SettleEntries();
    return choice_.ChooseSegments();
}

HarmonicPerformance* HarmonicAnalyzer::ChooseChordSegments()
{
    auto* performance = new HarmonicPerformance(Performance::kKeepPointers);
    for (const ChordSegment& segment : ChosenSegments())
    {
        // The event time is the start of the segment's first partition, cut to 32 bits.
        const auto start = static_cast<std::uint32_t>(partitions_[static_cast<std::size_t>(segment.firstPartition)]->GetStart());
        // LookUpChord gives null for silence or an unknown name, which yields an event without a
        // chord.
        performance->AddEvent(new ChordEvent(start, LookUpChord(segment.name)), -1);
    }
    ProgressManager::Instance()->EndTask(taskId_);
    return performance;
}
