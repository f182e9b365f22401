// Performances and their events: storing events by ownership mode, chord and lyric events,
// the chord document written and read back, and what the events show when they fire.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "RecognitionFixtures.h"
#include "chords/core/ChordClass.h"
#include "chords/core/ChordExpert.h"
#include "document/ChordQv7Element.h"
#include "document/DocumentQv7Element.h"
#include "document/IdQv7Element.h"
#include "document/LyricsQv7Element.h"
#include "document/NameQv7Element.h"
#include "document/Qv7Deleter.h"
#include "document/VerseQv7Element.h"
#include "drawing/ChordLabelPanel.h"
#include "drawing/LabelFont.h"
#include "drawing/LyricsLabelPanel.h"
#include "drawing/VisualInstrument.h"
#include "platform/persistence/Qv7Exporter.h"
#include "plugin/ChordEvent.h"
#include "plugin/HarmonicPerformance.h"
#include "plugin/LyricsEvent.h"
#include "plugin/LyricsPerformance.h"

namespace {

// An event that counts how many of its kind are alive.
class CountedEvent : public Event
{
public:
    // Each constructor raises the count and the destructor lowers it, so clones made by Clone are
    // counted too.
    explicit CountedEvent(unsigned timestamp) : Event(timestamp) { ++alive; }
    CountedEvent(const CountedEvent& other) : Event(other) { ++alive; }
    ~CountedEvent() override { --alive; }
    Event* Clone() const override { return new CountedEvent(*this); }
    void Trigger(unsigned) override {}
    static int alive;
};
// Shared by all tests. The ownership test's counts assume no other CountedEvent is alive besides
// its own.
int CountedEvent::alive = 0;

// Lists the timestamps in stored order, which AddEvent does not sort.
std::vector<unsigned> Times(const Performance& performance)
{
    std::vector<unsigned> times;
    for (Event* event : performance.GetEvents())
        times.push_back(event->GetTimestamp());
    return times;
}

harmokit::ChordClass* Chord(const std::string& name)
{
    // A chord made with new for the events of these tests to take.
    auto* chord = new harmokit::ChordClass(name);
    return chord;
}

} // namespace

TEST(Performance, AddEventAppendsInsertsOrRefusesByPosition)
{
    HarmonicPerformance performance(Performance::kOwnEvents);
    struct Case
    {
        unsigned timestamp;
        int position;
        bool stored;
    };
    // Traced through: -1 appends, and a position from 0 to size-1 inserts before that event. The
    // list goes [1], [1,2], [0,1,2], [0,1,3,2]. Position 4 on a list of four is refused, as is -2,
    // and then 4 at position 3 gives [0,1,3,4,2].
    const Case cases[] = {{1, -1, true}, {2, -1, true}, {0, 0, true},  {3, 2, true},
                          {9, 4, false}, {9, -2, false}, {4, 3, true}};
    for (const Case& c : cases)
    {
        auto* event = new ChordEvent(c.timestamp, nullptr);
        EXPECT_EQ(performance.AddEvent(event, c.position), c.stored) << c.timestamp << " at " << c.position;
        // A refused event is not stored, so the test frees it itself.
        if (!c.stored)
            delete event;
    }
    EXPECT_EQ(Times(performance), (std::vector<unsigned>{0, 1, 3, 4, 2}));
    EXPECT_FALSE(performance.AddEvent(nullptr, -1));
}

TEST(Performance, OwnsEventsByItsMode)
{
    // Lives on the stack, so only the kKeepPointers and kOwnClones performances may be given it.
    CountedEvent kept(5);
    {
        HarmonicPerformance pointersOnly(Performance::kKeepPointers);
        pointersOnly.AddEvent(&kept, -1);
    }
    EXPECT_EQ(CountedEvent::alive, 1) << "mode 0 never deletes";
    {
        HarmonicPerformance owner(Performance::kOwnEvents);
        owner.AddEvent(new CountedEvent(1), -1);
        EXPECT_EQ(CountedEvent::alive, 2);
    }
    EXPECT_EQ(CountedEvent::alive, 1) << "mode 1 deletes what it was given";
    {
        HarmonicPerformance cloner(Performance::kOwnClones);
        cloner.AddEvent(&kept, -1);
        EXPECT_EQ(CountedEvent::alive, 2);
        // The clone mode stores a new copy at another address with the same timestamp.
        EXPECT_NE(cloner.GetEvents()[0], &kept);
        EXPECT_EQ(cloner.GetEvents()[0]->GetTimestamp(), 5u);
    }
    EXPECT_EQ(CountedEvent::alive, 1) << "mode 2 deletes its clones only";
}

TEST(ChordEvent, ClonesComparesAndAssignsWithItsOwnChord)
{
    ChordEvent withC(100, Chord("C"));
    std::unique_ptr<Event> clone(withC.Clone());
    auto* cloned = dynamic_cast<ChordEvent*>(clone.get());
    ASSERT_NE(cloned, nullptr);
    EXPECT_NE(cloned->GetChord(), withC.GetChord()) << "the clone has its own chord";
    EXPECT_TRUE(*clone == withC);

    struct Case
    {
        ChordEvent a;
        ChordEvent b;
        bool equal;
    };
    // Equality needs the same timestamp and either two null chords or two equal chords. Two
    // separately made "C" chords count as equal.
    Case cases[] = {{ChordEvent(100, nullptr), ChordEvent(100, nullptr), true},
                    {ChordEvent(100, Chord("C")), ChordEvent(100, nullptr), false},
                    {ChordEvent(100, Chord("C")), ChordEvent(100, Chord("C")), true},
                    {ChordEvent(100, Chord("C")), ChordEvent(101, Chord("C")), false},
                    {ChordEvent(100, Chord("C")), ChordEvent(100, Chord("Am")), false}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.a.Equals(c.b), c.equal);
        EXPECT_EQ(c.b == c.a, c.equal);
        EXPECT_EQ(c.a != c.b, !c.equal);
    }
    // Events of different kinds are never equal, even with the same timestamp.
    EXPECT_FALSE(ChordEvent(0, nullptr).Equals(LyricsEvent(0, wxString())));

    ChordEvent target(7, Chord("Am"));
    // Copy assignment gives the target its own chord, as the differing pointers show.
    target = withC;
    EXPECT_EQ(target.GetTimestamp(), 100u);
    EXPECT_TRUE(target == withC);
    EXPECT_NE(target.GetChord(), withC.GetChord());

    target = target;  // self-assignment keeps the chord
    // Self-assignment through the Event base operator must also keep the chord.
    static_cast<Event&>(target) = static_cast<const Event&>(target);
    ASSERT_NE(target.GetChord(), nullptr);
    EXPECT_EQ(target.GetChord()->GetName(), "C");

    // Assigning a LyricsEvent through Event& copies only its timestamp.
    static_cast<Event&>(target) = LyricsEvent(55, wxString("words"));
    EXPECT_EQ(target.GetTimestamp(), 55u);
    EXPECT_NE(target.GetChord(), nullptr) << "another kind of event copies the time only";

    target.SetChord(target.GetChord());  // the same chord again: kept, not freed
    EXPECT_EQ(target.GetChord()->GetName(), "C");
    target.SetChord(nullptr);
    EXPECT_EQ(target.GetChord(), nullptr);
}

TEST(LyricsEvent, ClonesComparesAndAssigns)
{
    const LyricsEvent line(2000, wxString::FromUTF8("canção"));
    std::unique_ptr<Event> clone(line.Clone());
    EXPECT_TRUE(*clone == line);
    EXPECT_FALSE(line == LyricsEvent(2000, wxString("other")));
    EXPECT_FALSE(line == LyricsEvent(2001, wxString::FromUTF8("canção")));
    LyricsEvent copy;
    copy = line;
    EXPECT_EQ(copy.GetText(), line.GetText());
    EXPECT_EQ(copy.GetTimestamp(), 2000u);
}

namespace {

class ChordDocumentTest : public ::testing::Test
{
protected:
    void SetUp() override { fixtures::LoadTestLanguage(); }
    // Empties the shared document tree, so no elements leak into the next test.
    void TearDown() override { Qv7Deleter().Delete(); }

    // Writes a document with this version and these verses (no chords).
    void WriteDocument(const std::string& path, const char* version, std::vector<std::pair<int, const char*>> verses,
                       bool withLyrics = true)
    {
        // The tree is emptied first, so the written file holds only this version, one chord
        // element with only an id, and the given verses.
        Qv7Deleter().Delete();
        DocumentQv7Element* document = DocumentQv7Element::GetInstance();
        document->SetVersion(version);
        auto* chord = new ChordQv7Element();
        auto* id = new IdQv7Element();
        id->SetId(0);
        chord->Add(id);
        document->Add(chord);  // a chord without a timestamp: no event
        if (withLyrics)
        {
            LyricsQv7Element* lyrics = document->GetLyrics();
            for (const auto& [time, text] : verses)
            {
                auto* verse = new VerseQv7Element();
                verse->SetTimestamp(time);
                verse->SetText(wxString::FromUTF8(text));
                lyrics->Add(verse);
            }
        }
        // A failed ASSERT here returns only from this helper, but the test is still marked failed.
        ASSERT_TRUE(Qv7Exporter(wxString::FromUTF8(path)).Export());
        Qv7Deleter().Delete();
    }

    fixtures::TempFolder folder_;
};

} // namespace

TEST_F(ChordDocumentTest, ASavedChordTrackLoadsBackWithItsStretchesWithoutAChord)
{
    const std::string path = folder_.Path("song.qv7");
    HarmonicPerformance saved(Performance::kOwnEvents);
    saved.AddEvent(new ChordEvent(0, Chord("C")), -1);
    saved.AddEvent(new ChordEvent(1500, nullptr), -1);
    saved.AddEvent(new ChordEvent(3000, Chord("Am")), -1);
    saved.AddEvent(new LyricsEvent(3100, wxString("not a chord")), -1);
    // Save returns 1 on success.
    ASSERT_EQ(saved.Save(path), 1);

    // The tree as written: version 2.0, one chord element per chord event, "None" and id 0
    // for the stretch without a chord.
    DocumentQv7Element* document = DocumentQv7Element::GetInstance();
    EXPECT_EQ(document->GetVersion(), "2.0");
    // The three chord events become three chord elements, and the lyrics event adds no child.
    ASSERT_EQ(document->GetChildrenCount(), 3);
    auto* silence = dynamic_cast<ChordQv7Element*>(document->GetChild(1));
    ASSERT_NE(silence, nullptr);
    EXPECT_EQ(silence->GetChordId()->GetId(), 0);
    EXPECT_EQ(silence->GetChordName()->GetName(), "None");

    HarmonicPerformance loaded(Performance::kOwnEvents);
    // Load returns 1 and rebuilds only the chord events, in saved order.
    ASSERT_EQ(loaded.Load(path), 1);
    EXPECT_EQ(Times(loaded), (std::vector<unsigned>{0, 1500, 3000}));
    for (int i : {0, 2})
    {
        auto* original = static_cast<ChordEvent*>(saved.GetEvents()[static_cast<std::size_t>(i)]);
        auto* read = static_cast<ChordEvent*>(loaded.GetEvents()[static_cast<std::size_t>(i)]);
        ASSERT_NE(read->GetChord(), nullptr);
        EXPECT_EQ(read->GetChord()->GetChordId(), original->GetChord()->GetChordId());
        EXPECT_EQ(read->GetChord()->GetName(), original->GetChord()->GetName());
    }
    EXPECT_EQ(static_cast<ChordEvent*>(loaded.GetEvents()[1])->GetChord(), nullptr);
}

TEST_F(ChordDocumentTest, ADocumentOfAnotherVersionGivesNoEvents)
{
    const std::string path = folder_.Path("old.qv7");
    WriteDocument(path, "1.0", {{0, "la"}});
    HarmonicPerformance loaded(Performance::kOwnEvents);
    // A version other than "2.0" makes Load return -5.
    EXPECT_EQ(loaded.Load(path), -5);
    EXPECT_TRUE(loaded.GetEvents().empty());
}

TEST_F(ChordDocumentTest, ADocumentThatCannotBeReadGivesZero)
{
    const std::string path = folder_.Path("damaged.qv7");
    {
        std::ofstream file(path);
        file << "<not a chord document";
    }
    HarmonicPerformance loaded(Performance::kOwnEvents);
    // A file that cannot be parsed gives 0 or less, and a missing file gives anything but 1.
    EXPECT_LE(loaded.Load(path), 0);
    EXPECT_NE(loaded.Load(folder_.Path("missing.qv7")), 1);
    EXPECT_TRUE(loaded.GetEvents().empty());
}

TEST_F(ChordDocumentTest, LyricsGetAnEmptyLineAtTheStartWhenTheFirstVerseIsLater)
{
    struct Case
    {
        std::vector<std::pair<int, const char*>> verses;
        bool withLyrics;
        std::vector<unsigned> times;
    };
    // When the first verse is later than 0, an empty line at 0 is appended after the verses, not
    // sorted in. No verses, or no lyrics element at all, still gives that single line at 0.
    const Case cases[] = {
        {{{2000, "first"}, {4000, "second"}}, true, {2000, 4000, 0}},
        {{{0, "first"}, {4000, "second"}}, true, {0, 4000}},
        {{}, true, {0}},
        {{}, false, {0}},
    };
    const std::string path = folder_.Path("lyrics.qv7");
    for (const Case& c : cases)
    {
        WriteDocument(path, "2.0", c.verses, c.withLyrics);
        HarmonicPerformance harmonic(Performance::kOwnEvents);
        ASSERT_EQ(harmonic.Load(path), 1);
        EXPECT_TRUE(harmonic.GetEvents().empty()) << "the chord without a timestamp gives no event";
        LyricsPerformance lyrics(Performance::kOwnEvents);
        // The path is ignored: the verses come from the tree that harmonic.Load just filled.
        ASSERT_EQ(lyrics.Load("the path is not used"), 1);
        EXPECT_EQ(Times(lyrics), c.times);
        if (!c.verses.empty())
        {
            EXPECT_EQ(static_cast<LyricsEvent*>(lyrics.GetEvents()[0])->GetText(), wxString::FromUTF8(c.verses[0].second));
        }
        // Saving lyrics returns 0.
        EXPECT_EQ(lyrics.Save(path), 0);
    }
}

namespace {

// Records each chord it is asked to show. Drawing is a no-op, and it gives no chord positions.
class RecordingInstrument : public VisualInstrument
{
public:
    void ShowChord(const harmokit::ChordClass* chord) override { shown.push_back(chord); }
    std::vector<const harmokit::ChordClass*> shown;

protected:
    void LoadGraphicObjects() override {}
    void LoadCoordinates() override {}
    void DrawCurrentChord() override {}
    harmokit::ChordPosition* GetChordPosition(const harmokit::ChordClass*) override { return nullptr; }
};

// Services with a view: an instrument, label panels and the events that follow now.
class ViewServices : public fixtures::TestServices
{
public:
    explicit ViewServices(const std::vector<std::string>& names) : TestServices(names) {}
    // Clearing withInstrument makes GetInstrument return null, so Trigger must cope without an
    // instrument.
    VisualInstrument* GetInstrument() override { return withInstrument ? &instrument : nullptr; }
    ChordLabelPanel* GetChordLabelPanel() override { return &chordLabels; }
    LyricsLabelPanel* GetLyricsLabelPanel() override { return &lyricsLabel; }
    // Records the time, count and kind that were asked for, and hands back the preset events.
    std::vector<Event*> GetNextEvents(unsigned now, int count, const std::type_info* kind) override
    {
        asked = {now, count};
        askedKind = kind;
        return next;
    }

    bool withInstrument = true;
    RecordingInstrument instrument;
    ChordLabelPanel chordLabels;
    LyricsLabelPanel lyricsLabel;
    std::vector<Event*> next;
    std::pair<unsigned, int> asked;
    const std::type_info* askedKind = nullptr;
};

} // namespace

TEST(ChordEventTrigger, ShowsTheChordAndTheNamesComingWithinFourSeconds)
{
    fixtures::LoadTestLanguage();
    ViewServices services({"C", "Am", "G", "F"});
    ChordEvent c13999(13999, Chord("Am"));
    ChordEvent c14000(14000, Chord("G"));
    ChordEvent c12000(12000, nullptr);
    // Relative to the trigger time of 10000, these lie 2000, 3999 and 4000 ms ahead. The one at
    // 12000 has no chord.
    services.next = {&c12000, &c13999, &c14000};

    ChordEvent current(9000, Chord("C"));
    current.Trigger(10000);
    EXPECT_EQ(services.instrument.shown, std::vector<const harmokit::ChordClass*>{current.GetChord()});
    // Asks for eight upcoming chord events from the trigger time, not from the event's own
    // timestamp of 9000.
    EXPECT_EQ(services.asked, (std::pair<unsigned, int>{10000, 8}));
    EXPECT_EQ(*services.askedKind, typeid(ChordEvent));
    EXPECT_EQ(services.chordLabels.GetCurrentName(), "C");
    EXPECT_EQ(services.chordLabels.GetComingNames(),
              (std::vector<ChordLabelPanel::ComingChord>{{"-", 12000}, {"Am", 13999}}))
        << "a stretch without a chord shows as \"-\"; 14000 is four seconds away";

    services.withInstrument = false;
    current.Trigger(10000);  // no instrument: nothing is dereferenced
    EXPECT_EQ(services.instrument.shown.size(), 1u);
}

TEST(ChordEventTrigger, NamesAreTheDatabaseNamesSimplifiedOnTheFretboardOnly)
{
    fixtures::LoadTestLanguage();
    harmokit::ChordClass ninth("C7(9)");
    unsigned easyId = ninth.GetChordId();
    // SimplifyChord rewrites easyId in place to the easy set's chord.
    harmokit::ChordExpert::Instance().SimplifyChord(easyId, harmokit::CHORD_SET_EASY);
    ASSERT_NE(easyId, ninth.GetChordId()) << "the easy set rewrites a ninth chord";
    const std::string easyName = harmokit::ChordExpert::Instance().GetChordName(easyId);

    ViewServices services({"C7(9)", easyName});
    struct Case
    {
        int instrument;
        int level;
        std::string name;
    };
    // Only instrument 0 with chord level 0 gives the simplified name. Instrument 1, or level 2,
    // keeps the database name.
    const Case cases[] = {{1, 0, "C7(9)"}, {0, 2, "C7(9)"}, {0, 0, easyName}};
    for (const Case& c : cases)
    {
        services.Settings().SetSelectedInstrument(c.instrument);
        services.Settings().SetChordLevel(c.level);
        EXPECT_EQ(ChordEvent::GetSimplifiedChordName(&ninth), c.name) << c.instrument << "/" << c.level;
    }
    EXPECT_EQ(ChordEvent::GetSimplifiedChordName(nullptr), "");
    harmokit::ChordClass unknown("Ebm");
    EXPECT_EQ(ChordEvent::GetSimplifiedChordName(&unknown), "") << "not in the database";
}

TEST(LyricsEventTrigger, ShowsItsLine)
{
    ViewServices services({});
    LyricsEvent(0, wxString::FromUTF8("canção")).Trigger(10);
    EXPECT_EQ(services.lyricsLabel.GetLyrics(), "canção");
    // A line of a megabyte: the label gets the start it can draw, not the whole line each frame.
    LyricsEvent(0, wxString('x', 1000000)).Trigger(10);
    // Only MaxLabelBytes of the line reach the label.
    EXPECT_EQ(services.lyricsLabel.GetLyrics(), std::string(MaxLabelBytes, 'x'));
}
