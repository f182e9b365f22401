/*
 * Implements a timed chord event that owns its chord and shares its instrument and panel. Cloning,
 * equality and assignment work on copies of the chord itself, never on its pointer. Firing the
 * event shows the chord on the instrument and gives the panel its name along with the names of the
 * chords soon to come. Names are looked up in the generator's chord database.
 */
#include "editor/core/ChordVideoEvent.h"

#include <string>
#include <typeinfo>
#include <vector>

#include "chords/core/ChordClass.h"
#include "chords/core/FretboardChordDatabase.h"
#include "drawing/ChordLabelPanel.h"
#include "drawing/EventTrigger.h"
#include "drawing/VisualInstrument.h"
#include "editor/core/VideoGenerator.h"

namespace {

// Names come from the generator's database, so they are spelt as the editor's database spells
// them; a chord it lacks gets an empty name (the panel's empty mark).
std::string NameOf(const harmokit::ChordClass* chord)
{
    if (!chord)
        return std::string();
    harmokit::FretboardChordDatabase* database = VideoGenerator::GetInstance()->GetChordDatabase();
    if (!database)
        return std::string();
    const harmokit::ChordClass* entry = database->GetChordById(chord->GetChordId());
    return entry ? entry->GetName() : std::string();
}

}  // namespace

ChordVideoEvent::ChordVideoEvent() = default;

ChordVideoEvent::ChordVideoEvent(unsigned timestamp, harmokit::ChordClass* chord, VisualInstrument* instrument,
                                 ChordLabelPanel* chordPanel)
    : Event(timestamp), chord(chord), instrument(instrument), chordPanel(chordPanel)
{
}

ChordVideoEvent::~ChordVideoEvent() = default;

Event* ChordVideoEvent::Clone() const
{
    // The chord is cloned, so each event owns and frees its own chord, while the instrument and
    // panel pointers are shared between the copies.
    return new ChordVideoEvent(GetTimestamp(), chord ? chord->Clone() : nullptr, instrument, chordPanel);
}

bool ChordVideoEvent::Equals(const Event& other) const
{
    if (!Event::Equals(other))
        return false;
    const auto* event = dynamic_cast<const ChordVideoEvent*>(&other);
    if (!event)
        return false;
    // When one side has no chord, the events are equal only if neither has one.
    if (!chord || !event->chord)
        return !chord && !event->chord;
    return *chord == *event->chord;
}

void ChordVideoEvent::operator=(const Event& other)
{
    if (&other == this)
        return;
    SetTimestamp(other.GetTimestamp());
    const auto* event = dynamic_cast<const ChordVideoEvent*>(&other);
    if (!event)
        return;
    // reset frees the chord owned before and takes a fresh clone, so the two events never share
    // one chord.
    chord.reset(event->chord ? event->chord->Clone() : nullptr);
}

void ChordVideoEvent::Trigger(unsigned now)
{
    if (instrument)
        instrument->ShowChord(chord.get());

    std::vector<ChordLabelPanel::ComingChord> coming;
    EventTrigger* trigger = VideoGenerator::GetInstance()->GetTrigger();
    if (trigger) {
        // The typeid filter asks the trigger only for chord events, at most ComingEventCount of
        // them.
        for (Event* next : trigger->GetNextEvents(now, ComingEventCount, &typeid(ChordVideoEvent))) {
            const auto* event = dynamic_cast<const ChordVideoEvent*>(next);
            // Window check: with now at 10000, an event at 13500 gives 3500, which is less than
            // 4000, so it is named; an event at 14000 gives 4000 and is left out.
            if (event && event->GetTimestamp() - now < ComingWindowMs)
                coming.emplace_back(NameOf(event->chord.get()), event->GetTimestamp());
        }
    }
    // The current chord's name goes with the list, and it is empty when this event has no chord.
    if (chordPanel)
        chordPanel->SetChordsNames(NameOf(chord.get()), coming);
}
