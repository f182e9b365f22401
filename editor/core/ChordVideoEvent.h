#pragma once

#include <memory>

#include "drawing/Event.h"

class ChordLabelPanel;
class VisualInstrument;

namespace harmokit {
class ChordClass;
}

// A chord of the video starting at its timestamp (ms): shows it on the instrument and puts its
// name, with the names of the chords coming in the next four seconds, on the chord panel. The
// empty event (no chord) clears the instrument until the first chord.
class ChordVideoEvent : public Event {
public:
    ChordVideoEvent();
    // Takes ownership of the chord (may be null); the instrument and the panel are not owned.
    ChordVideoEvent(unsigned timestamp, harmokit::ChordClass* chord, VisualInstrument* instrument,
                    ChordLabelPanel* chordPanel);
    ~ChordVideoEvent() override;

    Event* Clone() const override;
    // Same time, same class and equal chords; two events without a chord are equal, one with
    // and one without are not.
    bool Equals(const Event& other) const override;
    // Copies the time and a copy of the other's chord; instrument and panel stay.
    void operator=(const Event& other) override;
    ChordVideoEvent& operator=(const ChordVideoEvent& other)
    {
        operator=(static_cast<const Event&>(other));
        return *this;
    }
    using Event::operator==;
    using Event::operator!=;
    using Event::operator<;
    void Trigger(unsigned now) override;

    const harmokit::ChordClass* GetChord() const { return chord.get(); }
    VisualInstrument* GetInstrument() const { return instrument; }
    ChordLabelPanel* GetChordPanel() const { return chordPanel; }

    // Only the next events of this many and, of them, those that start in less than this many
    // milliseconds are named as coming.
    static constexpr int ComingEventCount = 8;
    static constexpr unsigned ComingWindowMs = 4000;

private:
    std::unique_ptr<harmokit::ChordClass> chord;
    VisualInstrument* instrument = nullptr;
    ChordLabelPanel* chordPanel = nullptr;
};
