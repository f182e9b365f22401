#pragma once
// A chord change of the song: at its time the view's instrument shows the chord (null: a
// stretch without a chord) and the chord-label panel shows its name and the names of the
// chords starting in the next 4 seconds. Names are the chord database's, of the chord
// simplified to the chosen difficulty when the fretboard is shown. The event owns its chord.
// What it draws on comes from PluginServices; without a view it draws nothing.

#include <string>

#include "drawing/Event.h"

namespace harmokit
{
class ChordClass;
}

class ChordEvent : public Event
{
public:
    ChordEvent();
    // Takes the chord (may be null).
    ChordEvent(unsigned timestamp, harmokit::ChordClass* chord);
    ChordEvent(const ChordEvent& other);
    ChordEvent& operator=(const ChordEvent& other);
    ~ChordEvent() override;

    Event* Clone() const override;
    // Timestamps equal, the other is a ChordEvent and the chords are equal (two without a
    // chord are equal; one with and one without are not).
    bool Equals(const Event& other) const override;
    // Copies the timestamp, and a clone of the chord when the other is a ChordEvent.
    void operator=(const Event& other) override;
    using Event::operator==;
    using Event::operator!=;

    void Trigger(unsigned now) override;

    // Deletes the own chord and takes this one.
    void SetChord(harmokit::ChordClass* chord);
    // Still the event's.
    harmokit::ChordClass* GetChord() const { return chord_; }

    // The name shown for a chord: the database's name of its id (simplified to the setting
    // "ChordLevel" when the fretboard is selected); empty without a chord, a database or an
    // entry.
    static std::string GetSimplifiedChordName(const harmokit::ChordClass* chord);

private:
    void DrawCurrentChord();
    void DrawChordLabels(unsigned now);

    harmokit::ChordClass* chord_ = nullptr;
};
