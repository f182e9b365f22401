// Simplifying chords to a difficulty level: hard chords become intermediate ones, and
// intermediate ones easy ones. Each rewrite keeps the bass.

#include "chords/core/ChordExpert.h"

namespace harmokit {

void ChordExpert::SimplifyChord(unsigned& id, ECustomChordSet level)
{
    if (level == CHORD_SET_INTERMEDIATE || level == CHORD_SET_EASY)
        ChangeChordHardToIntermediate(id);
    if (level == CHORD_SET_EASY)
        ChangeChordIntermediateToEasy(id);
}

void ChordExpert::ChangeChordHardToIntermediate(unsigned& id)
{
    if (HasOnlySpecifiedIntervals(id, {INTERVAL_NINTH, INTERVAL_FOURTH, INTERVAL_FIFTH, INTERVAL_MINOR_SEVENTH}))
    {
        // 7sus4 with a ninth: the major triad on the same root.
        SetInterval(id, INTERVAL_MAJOR_SECOND, false);
        SetInterval(id, INTERVAL_MINOR_SEVENTH, false);
        SetInterval(id, INTERVAL_FOURTH, false);
        SetInterval(id, INTERVAL_MAJOR_THIRD, true);
    }
    else if (HasOnlySpecifiedIntervals(id, {INTERVAL_MINOR_THIRD, INTERVAL_DIMINISHED_FIFTH, INTERVAL_SIXTH}))
    {
        // Diminished seventh: the dominant seventh a major third below (Co -> Ab7).
        SetInterval(id, INTERVAL_DIMINISHED_FIFTH, false);
        SetInterval(id, INTERVAL_MAJOR_THIRD, true);
        SetInterval(id, INTERVAL_MINOR_THIRD, false);
        SetInterval(id, INTERVAL_SIXTH, false);
        SetInterval(id, INTERVAL_FIFTH, true);
        SetInterval(id, INTERVAL_MINOR_SEVENTH, true);
        Transpose(id, -4);
    }
    else if (HasOnlySpecifiedIntervals(id, {INTERVAL_MINOR_THIRD, INTERVAL_DIMINISHED_FIFTH, INTERVAL_MINOR_SEVENTH}))
    {
        // Half-diminished: the minor triad a minor third above (Bm7(b5) -> Dm).
        Transpose(id, 3);
        SetInterval(id, INTERVAL_MINOR_SEVENTH, false);
        SetInterval(id, INTERVAL_DIMINISHED_FIFTH, false);
        SetInterval(id, INTERVAL_FIFTH, true);
    }
    else if (HasOnlySpecifiedIntervals(id, {INTERVAL_FIFTH, INTERVAL_NINTH}))
    {
        // Suspended second: the major triad.
        SetInterval(id, INTERVAL_MAJOR_THIRD, true);
        SetInterval(id, INTERVAL_NINTH, false);
    }
}

void ChordExpert::ChangeChordIntermediateToEasy(unsigned& id)
{
    if (HasOnlySpecifiedIntervals(id, {INTERVAL_MAJOR_THIRD, INTERVAL_FIFTH, INTERVAL_MAJOR_SEVENTH}))
    {
        SetInterval(id, INTERVAL_MAJOR_SEVENTH, false);
    }
    else if (HasOnlySpecifiedIntervals(id, {INTERVAL_FIFTH, INTERVAL_MINOR_SEVENTH, INTERVAL_NINTH}) ||
             HasOnlySpecifiedIntervals(id, {INTERVAL_MAJOR_THIRD, INTERVAL_FIFTH, INTERVAL_MINOR_SEVENTH,
                                            INTERVAL_NINTH}))
    {
        // A seventh chord with a ninth, with or without its third: the dominant seventh.
        SetInterval(id, INTERVAL_NINTH, false);
        SetInterval(id, INTERVAL_MAJOR_THIRD, true);
    }
}

bool ChordExpert::HasOnlySpecifiedIntervals(unsigned id, std::vector<EInterval> intervals)
{
    for (EInterval interval : intervals)
    {
        if (!HasInterval(id, interval))
            return false;
    }
    std::size_t intervalCount = 0;
    for (int interval = INTERVAL_MINOR_SECOND; interval <= INTERVAL_MINOR_SEVENTH_OCTAVE; ++interval)
    {
        if (HasInterval(id, static_cast<EInterval>(interval)))
            ++intervalCount;
    }
    return intervalCount == intervals.size();
}

} // namespace harmokit
