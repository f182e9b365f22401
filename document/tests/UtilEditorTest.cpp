// Time texts and the sort comparisons.

#include <climits>

#include <gtest/gtest.h>

#include "document/Qv7.h"

namespace {

// Worked case: 3723450 ms is 3723.45 s, 62 whole minutes and 3.45 s, giving 2 minutes into the
// hour, then 62 total minutes, then seconds 03 and fraction 45; negative times get a leading
// minus.
TEST(UtilEditorTest, TimeToStringWritesMinutesInHourThenTotalMinutes)
{
    struct Case {
        int ms;
        const char* text;
    } cases[] = {
        {0, "0:00:00.0"},          {5070, "0:00:05.7"},      {65430, "1:01:05.43"},
        {754000, "12:12:34.0"},    {3723450, "2:62:03.45"},  {599999, "9:09:59.99"},
        {-65430, "-1:01:05.43"},   {INT_MIN, "-31:35791:23.64"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UtilEditor::TimeToString(c.ms), c.text) << c.ms;
}

// The comparisons take pointers to array slots and read the element each slot points to, so the
// calls pass &verses[i] rather than the elements.
TEST(UtilEditorTest, ComparisonsReadTheElementsBehindArraySlots)
{
    VerseQv7Element early, late;
    early.SetTimestamp(-5);
    late.SetTimestamp(10);
    VerseQv7Element* verses[] = {&early, &late};
    EXPECT_EQ(UtilEditor::CompareVerses(&verses[0], &verses[1]), -1);
    EXPECT_EQ(UtilEditor::CompareVerses(&verses[1], &verses[0]), 1);
    EXPECT_EQ(UtilEditor::CompareVerses(&verses[0], &verses[0]), 0);

    ChordQv7Element withTime, withoutTime;
    TimestampQv7Element timestamp;
    timestamp.SetTimestamp(1);
    withTime.Add(&timestamp);
    ChordQv7Element* chords[] = {&withTime, &withoutTime};
    // A chord that has a timestamp child compares greater than one without, and the reversed call
    // gives -1.
    EXPECT_EQ(UtilEditor::CompareChords(&chords[0], &chords[1]), 1);
    EXPECT_EQ(UtilEditor::CompareChords(&chords[1], &chords[0]), -1);
    withTime.Remove(&timestamp);
}

}
