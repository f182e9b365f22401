/*
 * A chord event owns its chord, and every copy clones it, so no two events share one. When
 * triggered, it shows its own chord on the view's instrument. It then gives the label panel its
 * chord name along with the names of up to eight following chord events that start within the next
 * four seconds. Names come from GetSimplifiedChordName, which reads the current settings and the
 * chord database through PluginServices.
 */
#include "plugin/ChordEvent.h"

#include <cstdint>
#include <typeinfo>
#include <vector>

#include "chords/core/ChordClass.h"
#include "chords/core/ChordExpert.h"
#include "chords/core/FretboardChordDatabase.h"
#include "drawing/ChordLabelPanel.h"
#include "drawing/VisualInstrument.h"
#include "plugin/PluginServices.h"
#include "plugin/PluginSettings.h"

namespace {

// Chords starting within this time after now are listed as coming, at most this many.
constexpr std::int32_t kComingWindowMs = 4000;
// How many following events are asked of GetNextEvents; the time window then drops any that start
// too late.
constexpr int kMostComingChords = 8;
// The selected-instrument setting value for which chord names are simplified to the chord level.
constexpr int kFretboard = 0;

// Keeps null as null, so events without a chord copy as events without a chord.
harmokit::ChordClass* CloneOf(const harmokit::ChordClass* chord)
{
    return chord != nullptr ? chord->Clone() : nullptr;
}

} // namespace

ChordEvent::ChordEvent() = default;

ChordEvent::ChordEvent(unsigned timestamp, harmokit::ChordClass* chord) : Event(timestamp), chord_(chord)
{
}

// A deep copy: the new event clones the chord, so the two destructors never delete the same
// object.
ChordEvent::ChordEvent(const ChordEvent& other) : Event(other), chord_(CloneOf(other.chord_))
{
}

// Delegates to the Event overload, which checks for self-assignment and clones the chord.
ChordEvent& ChordEvent::operator=(const ChordEvent& other)
{
    operator=(static_cast<const Event&>(other));
    return *this;
}

ChordEvent::~ChordEvent()
{
    delete chord_;
}

Event* ChordEvent::Clone() const
{
    return new ChordEvent(*this);
}

// Timestamps are compared first, so events of other types at a different time are rejected without
// a cast.
bool ChordEvent::Equals(const Event& other) const
{
    if (GetTimestamp() != other.GetTimestamp())
        return false;
    const auto* otherChord = dynamic_cast<const ChordEvent*>(&other);
    if (otherChord == nullptr)
        return false;
    if (chord_ == nullptr || otherChord->chord_ == nullptr)
        return chord_ == nullptr && otherChord->chord_ == nullptr;
    return *chord_ == *otherChord->chord_;
}

// When the other event is not a ChordEvent, only the timestamp is copied and this event keeps its
// own chord.
void ChordEvent::operator=(const Event& other)
{
    if (&other == this)
        return;
    Event::operator=(other);
    if (const auto* otherChord = dynamic_cast<const ChordEvent*>(&other))
        SetChord(CloneOf(otherChord->chord_));
}

// Passing the pointer already held returns early; otherwise it would delete the chord and then
// keep a dangling pointer.
void ChordEvent::SetChord(harmokit::ChordClass* chord)
{
    if (chord == chord_)
        return;
    delete chord_;
    chord_ = chord;
}

// The chord is drawn before the labels; the two draws share no state.
void ChordEvent::Trigger(unsigned now)
{
    DrawCurrentChord();
    DrawChordLabels(now);
}

void ChordEvent::DrawCurrentChord()
{
    if (VisualInstrument* instrument = PluginServices::Current().GetInstrument())
        instrument->ShowChord(chord_);
}

void ChordEvent::DrawChordLabels(unsigned now)
{
    PluginServices& services = PluginServices::Current();
    ChordLabelPanel* labels = services.GetChordLabelPanel();
    if (labels == nullptr)
        return;

    std::vector<ChordLabelPanel::ComingChord> coming;
    for (Event* next : services.GetNextEvents(now, kMostComingChords, &typeid(ChordEvent)))
    {
        const auto* chordEvent = dynamic_cast<const ChordEvent*>(next);
        if (chordEvent == nullptr)
            continue;
        const unsigned start = chordEvent->GetTimestamp();
        // The unsigned difference is read as a signed 32-bit value, then compared with 4000 ms.
        // With now = 2000, an event at 5000 gives 3000 and is listed, while one at 6000 gives 4000
        // and is not.
        if (static_cast<std::int32_t>(start - now) < kComingWindowMs)
            coming.emplace_back(GetSimplifiedChordName(chordEvent->chord_), start);
    }
    labels->SetChordsNames(GetSimplifiedChordName(chord_), coming);
}

// When the fretboard is selected, the id goes through ChordExpert's SimplifyChord at the
// "ChordLevel" setting before the database lookup; for other instruments the database is looked up
// with the chord's own id.
std::string ChordEvent::GetSimplifiedChordName(const harmokit::ChordClass* chord)
{
    if (chord == nullptr)
        return std::string();

    PluginServices& services = PluginServices::Current();
    const PluginSettings& settings = services.GetSettings();
    unsigned id = chord->GetChordId();
    if (settings.GetSelectedInstrument() == kFretboard)
        harmokit::ChordExpert::Instance().SimplifyChord(id, static_cast<harmokit::ECustomChordSet>(settings.GetChordLevel()));

    harmokit::FretboardChordDatabase* database = services.GetChordDatabase();
    if (database == nullptr)
        return std::string();
    harmokit::ChordClass* entry = database->GetChordById(id);
    return entry != nullptr ? entry->GetName() : std::string();
}
