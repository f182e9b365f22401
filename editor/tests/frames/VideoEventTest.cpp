// The chord and lyric events of exported videos: how they are built from the document's items,
// copied and compared, and what they show when they fire.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "FramesTestKit.h"
#include "chords/core/ChordClass.h"
#include "chords/core/FretboardChordDatabase.h"
#include "drawing/ChordLabelPanel.h"
#include "drawing/EventTrigger.h"
#include "drawing/LabelFont.h"
#include "drawing/Fretboard.h"
#include "drawing/LyricsLabelPanel.h"
#include "editor/core/ChordVideoEvent.h"
#include "editor/core/LyricsVideoEvent.h"
#include "editor/core/VideoGenerator.h"
#include "platform/win/MessageBox.h"

using frames_testing::MakeChord;

namespace {

// The generator is one shared instance, so TearDown clears its trigger. Otherwise events installed
// by one test would still fire in the next.
class VideoEventTest : public ::testing::Test {
protected:
    // MakeChord dereferences the database, so a missing one ends the test here.
    void SetUp() override { ASSERT_NE(nullptr, generator_->GetChordDatabase()); }
    void TearDown() override { generator_->GetTrigger()->ClearEvents(); }

    // Hands the events to the generator's trigger, as a video does while it is being made.
    void Install(const std::vector<Event*>& events) { generator_->GetTrigger()->SetEvents(events); }

    // Message boxes are recorded instead of shown, so tests can check that none appeared.
    win::MessageBoxRecorder boxes_;
    VideoGenerator* generator_ = VideoGenerator::GetInstance();
    // generator_ is declared above, so it is set before this initializer reads it; swapping the
    // two members would read an unset pointer.
    VideoFretboard fretboard_{generator_->GetChordDatabase()};
    ChordLabelPanel chordPanel_;
    LyricsLabelPanel lyricsPanel_;
};

// Times come in vector order, so comparing the result also checks build order.
std::vector<unsigned> TimesOf(const std::vector<Event*>& events)
{
    std::vector<unsigned> times;
    for (const Event* event : events)
        times.push_back(event->GetTimestamp());
    return times;
}

void DeleteAll(const std::vector<Event*>& events)
{
    for (Event* event : events)
        delete event;
}

}  // namespace

// With no chords, a single empty event at 0 is built. A chord at 0 needs no extra event. A first
// chord at 500 gets the empty event at 0 appended after the chord events, giving the order 500,
// 1500, 0.
TEST_F(VideoEventTest, ChordEventsStartWithAnEmptyOneUnlessTheFirstChordIsAtZero)
{
    struct Case {
        std::vector<int> chordTimes;
        std::vector<unsigned> eventTimes;  // in build order
    };
    const Case cases[] = {
        {{}, {0}},
        {{0, 1500}, {0, 1500}},
        {{500, 1500}, {500, 1500, 0}},
    };
    for (const Case& c : cases) {
        ChordVideoItems items;
        for (int time : c.chordTimes)
            items.push_back({time, MakeChord("C")});
        std::vector<Event*> events = generator_->BuildChordEvents(items, &fretboard_, &chordPanel_);
        EXPECT_EQ(c.eventTimes, TimesOf(events));
        for (const Event* event : events) {
            const auto* chordEvent = dynamic_cast<const ChordVideoEvent*>(event);
            ASSERT_NE(nullptr, chordEvent);
            EXPECT_EQ(&fretboard_, chordEvent->GetInstrument());
            EXPECT_EQ(&chordPanel_, chordEvent->GetChordPanel());
        }
        // The lone event built for no chords carries no chord.
        if (!events.empty() && c.chordTimes.empty()) {
            EXPECT_EQ(nullptr, static_cast<const ChordVideoEvent*>(events[0])->GetChord());
        }
        DeleteAll(events);
    }
}

TEST_F(VideoEventTest, BuildEventsPutsTheChordEventsBeforeTheLyricEvents)
{
    ChordVideoItems chords{{700, MakeChord("G")}};
    LyricVideoItems lyrics{{200, wxString::FromUTF8("Olá, céu")}, {900, "second line"}};
    std::vector<Event*> events = generator_->BuildEvents(&fretboard_, chords, &chordPanel_, lyrics, &lyricsPanel_);
    ASSERT_EQ(4u, events.size());
    // The chord events come first in build order: 700, then the appended empty one at 0. The lyric
    // events follow in item order.
    EXPECT_EQ((std::vector<unsigned>{700, 0, 200, 900}), TimesOf(events));
    EXPECT_NE(nullptr, dynamic_cast<ChordVideoEvent*>(events[1]));
    const auto* firstLine = dynamic_cast<LyricsVideoEvent*>(events[2]);
    ASSERT_NE(nullptr, firstLine);
    EXPECT_EQ(wxString::FromUTF8("Olá, céu"), firstLine->GetText());
    EXPECT_EQ(&lyricsPanel_, firstLine->GetLyricsPanel());
    DeleteAll(events);
}

TEST_F(VideoEventTest, ChordEventsCopyAndCompareTheirChords)
{
    ChordVideoEvent c(500, MakeChord("C"), &fretboard_, &chordPanel_);
    ChordVideoEvent otherC(500, MakeChord("C"), nullptr, nullptr);
    ChordVideoEvent g(500, MakeChord("G"), &fretboard_, &chordPanel_);
    ChordVideoEvent lateC(900, MakeChord("C"), &fretboard_, &chordPanel_);
    ChordVideoEvent none(500, nullptr, &fretboard_, &chordPanel_);
    ChordVideoEvent otherNone(500, nullptr, nullptr, nullptr);
    LyricsVideoEvent line(500, "C", &lyricsPanel_);

    struct Case {
        const char* what;
        const Event& a;
        const Event& b;
        bool equal;
    };
    // Equals compares time and chord and ignores the instrument and panel pointers. An event of
    // another class is never equal, even at the same time.
    const Case cases[] = {
        {"same chord and time, other instrument", c, otherC, true},
        {"other chord", c, g, false},
        {"other time", c, lateC, false},
        {"chord and no chord", c, none, false},
        {"no chord and chord", none, c, false},
        {"both without chord", none, otherNone, true},
        {"another class", c, line, false},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(k.equal, k.a.Equals(k.b)) << k.what;
        // The operators must agree with Equals in both directions.
        EXPECT_EQ(k.equal, k.a == k.b) << k.what;
        EXPECT_EQ(!k.equal, k.a != k.b) << k.what;
    }

    std::unique_ptr<Event> clone(c.Clone());
    const auto* chordClone = dynamic_cast<const ChordVideoEvent*>(clone.get());
    ASSERT_NE(nullptr, chordClone);
    EXPECT_TRUE(chordClone->Equals(c));
    // The clone holds its own copy of the chord but points at the same instrument and panel.
    EXPECT_NE(c.GetChord(), chordClone->GetChord()) << "the clone owns a chord of its own";
    EXPECT_EQ(&fretboard_, chordClone->GetInstrument());
    EXPECT_EQ(&chordPanel_, chordClone->GetChordPanel());
    std::unique_ptr<Event> emptyClone(none.Clone());
    EXPECT_TRUE(emptyClone->Equals(none));

    // Assignment takes time and chord; instrument and panel stay.
    otherNone = g;
    EXPECT_TRUE(otherNone.Equals(g));
    // The target gets its own copy of the chord, not g's pointer. Its instrument stays null from
    // its constructor.
    EXPECT_NE(g.GetChord(), otherNone.GetChord());
    EXPECT_EQ(nullptr, otherNone.GetInstrument());
    otherNone = none;
    // Assigning a chordless event clears the target's chord.
    EXPECT_EQ(nullptr, otherNone.GetChord());
    // From another class, only the time.
    ChordVideoEvent target(100, MakeChord("C"), nullptr, nullptr);
    LyricsVideoEvent late(2000, "x", &lyricsPanel_);
    target = late;
    EXPECT_EQ(2000u, target.GetTimestamp());
    ASSERT_NE(nullptr, target.GetChord());
    // The chord given at construction is kept after assigning from the lyric event.
    EXPECT_TRUE(*target.GetChord() == *c.GetChord());
    // Ordering follows the timestamps: 500 before 900.
    EXPECT_TRUE(c < lateC);
}

TEST_F(VideoEventTest, LyricEventsCopyAndCompareTheirText)
{
    LyricsVideoEvent line(300, wxString::FromUTF8("ação"), &lyricsPanel_);
    LyricsVideoEvent same(300, wxString::FromUTF8("ação"), nullptr);
    LyricsVideoEvent longer(300, wxString::FromUTF8("ação!"), &lyricsPanel_);
    LyricsVideoEvent later(400, wxString::FromUTF8("ação"), &lyricsPanel_);
    ChordVideoEvent chord(300, nullptr, nullptr, nullptr);
    // Lyric equality compares time and text. The panel pointer is ignored: same has none.
    EXPECT_TRUE(line.Equals(same));
    EXPECT_FALSE(line.Equals(longer));
    EXPECT_FALSE(line.Equals(later));
    EXPECT_FALSE(line.Equals(chord));

    std::unique_ptr<Event> clone(line.Clone());
    const auto* lineClone = dynamic_cast<const LyricsVideoEvent*>(clone.get());
    ASSERT_NE(nullptr, lineClone);
    EXPECT_TRUE(lineClone->Equals(line));
    EXPECT_EQ(&lyricsPanel_, lineClone->GetLyricsPanel());

    // A default-constructed line has time 0 and no text.
    LyricsVideoEvent target;
    EXPECT_EQ(0u, target.GetTimestamp());
    EXPECT_TRUE(target.GetText().empty());
    target = longer;
    EXPECT_TRUE(target.Equals(longer));
    EXPECT_EQ(&lyricsPanel_, target.GetLyricsPanel());
    // Assigning from a chord event copies only its time, 300; the text stays "ação!".
    target = chord;
    EXPECT_EQ(300u, target.GetTimestamp());
    EXPECT_EQ(wxString::FromUTF8("ação!"), target.GetText());
}

TEST_F(VideoEventTest, AChordEventShowsItsChordAndNamesTheNextChordsOfTheComingFourSeconds)
{
    // Ten chords a second apart from 0, alternating C and G; then one far away.
    ChordVideoItems items;
    // The chords fall at 0, 400, ..., 3600: C at even indexes, G at odd ones.
    for (int i = 0; i < 10; ++i)
        items.push_back({i * 400, MakeChord(i % 2 == 0 ? "C" : "G")});
    items.push_back({20000, MakeChord("Am")});
    Install(generator_->BuildChordEvents(items, &fretboard_, &chordPanel_));

    generator_->GetTrigger()->TriggerEvents(0);
    EXPECT_EQ("C", chordPanel_.GetCurrentName());
    ASSERT_NE(nullptr, fretboard_.GetShownPosition());
    EXPECT_EQ(MakeChordId("C"), fretboard_.GetShownPosition()->GetChordId());
    // Only the next eight events are looked at (400 ms to 3200 ms), all within four seconds.
    std::vector<ChordLabelPanel::ComingChord> expected;
    // i = 1 gives G at 400 and i = 8 gives C at 3200. The ninth event, G at 3600, is not named.
    for (int i = 1; i <= 8; ++i)
        expected.emplace_back(i % 2 == 0 ? "C" : "G", i * 400);
    EXPECT_EQ(expected, chordPanel_.GetComingNames());

    // At 3700 ms the current is G (3600); 20000 ms is too far to be named.
    generator_->GetTrigger()->TriggerEvents(3700);
    EXPECT_EQ("G", chordPanel_.GetCurrentName());
    // The next chord, Am at 20000, is 16300 ms after 3700.
    EXPECT_TRUE(chordPanel_.GetComingNames().empty());

    generator_->GetTrigger()->TriggerEvents(16500);
    EXPECT_EQ("G", chordPanel_.GetCurrentName());
    // At 16500, Am is 3500 ms ahead, within four seconds, so it is named while G stays current.
    EXPECT_EQ((std::vector<ChordLabelPanel::ComingChord>{{"Am", 20000}}), chordPanel_.GetComingNames());
}

TEST_F(VideoEventTest, BeforeTheFirstChordTheInstrumentIsEmptyAndAnUnknownChordHasNoName)
{
    // A chord whose id the test expects the database to lack.
    auto* unknown = new harmokit::ChordClass(0xFFFFFFu);
    ChordVideoItems items{{1000, MakeChord("C")}, {2000, unknown}};
    Install(generator_->BuildChordEvents(items, &fretboard_, &chordPanel_));

    generator_->GetTrigger()->TriggerEvents(1500);
    ASSERT_NE(nullptr, fretboard_.GetShownPosition());
    // Going back to 300 falls before the first chord at 1000, so the empty event the generator
    // added at 0 is current. The coming names include the unknown chord as "-".
    generator_->GetTrigger()->TriggerEvents(300);
    EXPECT_EQ(nullptr, fretboard_.GetShownPosition());
    EXPECT_EQ("-", chordPanel_.GetCurrentName());
    EXPECT_EQ((std::vector<ChordLabelPanel::ComingChord>{{"C", 1000}, {"-", 2000}}), chordPanel_.GetComingNames());

    generator_->GetTrigger()->TriggerEvents(2100);
    // At 2100, the unknown chord at 2000 is current.
    EXPECT_EQ("-", chordPanel_.GetCurrentName()) << "a chord missing from the database has no name";
    EXPECT_EQ(nullptr, fretboard_.GetShownPosition());
}

TEST_F(VideoEventTest, ALyricLineShowsFromItsVerseUntilTheNextOne)
{
    LyricVideoItems lyrics{{1000, wxString::FromUTF8("Primeira linha ção")}, {3000, "second"}};
    Install(generator_->BuildLyricEvents(lyrics, &lyricsPanel_));
    struct Case {
        unsigned time;
        const char* line;
    };
    const Case cases[] = {
        {0, ""}, {999, ""}, {1001, "Primeira linha ção"}, {2999, "Primeira linha ção"}, {3001, "second"},
        {90000, "second"},
    };
    for (const Case& c : cases) {
        // Clearing first keeps a line left over from the previous case from passing the check.
        lyricsPanel_.Clear();
        generator_->GetTrigger()->TriggerEvents(c.time);
        EXPECT_EQ(c.line, lyricsPanel_.GetLyrics()) << "at " << c.time << " ms";
    }
    // Non-ASCII lines must not raise any message box.
    EXPECT_TRUE(boxes_.Calls().empty());

    // A line of a megabyte: the label gets the start it can draw, not the whole line each frame.
    LyricsVideoEvent(0, wxString('x', 1000000), &lyricsPanel_).Trigger(10);
    EXPECT_EQ(std::string(MaxLabelBytes, 'x'), lyricsPanel_.GetLyrics());
}
