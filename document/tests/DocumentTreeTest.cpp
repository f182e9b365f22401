// The document tree: child bookkeeping, lookups by class, sorted views, the latest time and
// the visitor protocol.

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "document/Qv7.h"

namespace {

// Frees whatever a test left below the process's document root.
class DocumentTreeTest : public ::testing::Test {
protected:
    // The root outlives every test, so its children are freed and its child array emptied here.
    // Elements a test builds on the stack must stay out of the root, because the deleter frees
    // whatever it finds there.
    void TearDown() override { Qv7Deleter().Delete(); }

    // The same singleton in every test; its version, once set, stays for the rest of the process,
    // since TearDown frees only what lies below it.
    DocumentQv7Element& document = *DocumentQv7Element::GetInstance();
};

// Heap chord with leaves in id, timestamp, name order. Once added to the root, it and its leaves
// are freed by TearDown.
ChordQv7Element* NewChord(unsigned int time, long long id = 1, const char* name = "C")
{
    auto* chord = new ChordQv7Element();
    auto* idLeaf = new IdQv7Element();
    idLeaf->SetId(id);
    auto* timestamp = new TimestampQv7Element();
    timestamp->SetTimestamp(time);
    auto* nameLeaf = new NameQv7Element();
    nameLeaf->SetName(name);
    chord->Add(idLeaf);
    chord->Add(timestamp);
    chord->Add(nameLeaf);
    return chord;
}

VerseQv7Element* NewVerse(int time, const char* text = "")
{
    auto* verse = new VerseQv7Element();
    verse->SetTimestamp(time);
    verse->SetText(wxString::FromUTF8(text));
    return verse;
}

// Times in list order, with 0 for a chord that has no timestamp leaf.
std::vector<unsigned int> ChordTimes(const wxList& chords)
{
    std::vector<unsigned int> times;
    for (ChordQv7Element* chord : Qv7ListToVector<ChordQv7Element>(chords))
        times.push_back(chord->GetChordTimestamp() ? chord->GetChordTimestamp()->GetTimestamp() : 0u);
    return times;
}

// A fold over every listed type: true only if none can be copy-constructed or copy-assigned.
template <class... T>
constexpr bool NoneCopyable = (!std::is_copy_constructible_v<T> && ...) &&
                              (!std::is_copy_assignable_v<T> && ...);
static_assert(NoneCopyable<TimestampQv7Element, IdQv7Element, NameQv7Element, VerseQv7Element,
                           ChordQv7Element, LyricsQv7Element, DocumentQv7Element>,
              "an element owns its appearance and must not be copied");

// Relies on no earlier test having set the version; SetVersion here is seen through a fresh
// GetInstance call because both name the same root.
TEST_F(DocumentTreeTest, NewRootHasVersionZeroAndNoChildren)
{
    EXPECT_EQ(document.GetVersion(), "0.0");
    EXPECT_EQ(document.GetChildrenCount(), 0);
    EXPECT_EQ(DocumentQv7Element::GetInstance(), &document);
    document.SetVersion("2.0");
    EXPECT_EQ(DocumentQv7Element::GetInstance()->GetVersion(), "2.0");
}

TEST_F(DocumentTreeTest, AppearanceStartsUndrawnAndUnselected)
{
    VerseQv7Element verse;
    ASSERT_NE(verse.GetAppearance(), nullptr);
    EXPECT_EQ(verse.GetAppearance()->GetBoundingBox(), wxRect(-1, -1, -1, -1));
    EXPECT_FALSE(verse.GetAppearance()->IsSelected());
    verse.GetAppearance()->SetBoundingBox(wxRect(1, 2, 3, 4));
    verse.GetAppearance()->SetSelected(true);
    EXPECT_EQ(verse.GetAppearance()->GetBoundingBox(), wxRect(1, 2, 3, 4));
    EXPECT_TRUE(verse.GetAppearance()->IsSelected());
}

// All elements here are on the stack and never reach the root, so TearDown leaves them alone.
TEST_F(DocumentTreeTest, ChildIndexesOutOfRangeGiveNothing)
{
    LyricsQv7Element lyrics;
    VerseQv7Element verse;
    lyrics.Add(&verse);
    EXPECT_EQ(lyrics.GetChild(-1), nullptr);
    EXPECT_EQ(lyrics.GetChild(1), nullptr);
    EXPECT_EQ(lyrics.GetChild(0), &verse);
    EXPECT_EQ(verse.GetParent(), &lyrics);

    VerseQv7Element other;
    EXPECT_EQ(verse.GetChild(0), nullptr);
    EXPECT_EQ(verse.GetChildIndex(&other), -1);
    EXPECT_EQ(verse.GetChildrenCount(), 0);
    // A leaf ignores Add: its count stays 0 and the would-be child keeps a null parent.
    verse.Add(&other);
    EXPECT_EQ(verse.GetChildrenCount(), 0);
    EXPECT_EQ(other.GetParent(), nullptr);
    lyrics.Remove(&verse);
}

TEST_F(DocumentTreeTest, RemoveTakesFirstOccurrenceAndAlwaysClearsParent)
{
    LyricsQv7Element lyrics;
    VerseQv7Element a, b;
    lyrics.Add(&a);
    lyrics.Add(&b);
    // Add does not check for duplicates, so a fills slots 0 and 2.
    lyrics.Add(&a);
    EXPECT_EQ(lyrics.GetChildrenCount(), 3);
    EXPECT_EQ(lyrics.GetChildIndex(&a), 0);

    // The first a goes and the second stays at index 1, yet its parent is cleared.
    lyrics.Remove(&a);
    ASSERT_EQ(lyrics.GetChildrenCount(), 2);
    EXPECT_EQ(lyrics.GetChild(0), &b);
    EXPECT_EQ(lyrics.GetChild(1), &a);
    EXPECT_EQ(a.GetParent(), nullptr);

    // Not a child: the list stays, the element's parent is cleared all the same.
    VerseQv7Element stranger;
    // SetParent alone does not add the stranger to the child array.
    stranger.SetParent(&lyrics);
    lyrics.Remove(&stranger);
    EXPECT_EQ(lyrics.GetChildrenCount(), 2);
    EXPECT_EQ(stranger.GetParent(), nullptr);
}

TEST_F(DocumentTreeTest, ReplaceByListPutsElementsInReverseOrderAtOldIndex)
{
    LyricsQv7Element lyrics;
    VerseQv7Element v0, v1, old, v3, a, b, c;
    for (VerseQv7Element* verse : {&v0, &v1, &old, &v3})
        lyrics.Add(verse);
    wxList replacements;
    Qv7ListAppend(replacements, &a);
    Qv7ListAppend(replacements, &b);
    Qv7ListAppend(replacements, &c);

    // old sits at index 2. After its removal a, b and c are each inserted at 2, each pushing the
    // one before it right, which gives c, b, a.
    lyrics.ReplaceElement(&old, &replacements);

    std::vector<Qv7Element*> expected = {&v0, &v1, &c, &b, &a, &v3};
    ASSERT_EQ(lyrics.GetChildrenCount(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(lyrics.GetChild(i), expected[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(old.GetParent(), nullptr);
    EXPECT_EQ(a.GetParent(), &lyrics);
    EXPECT_EQ(c.GetParent(), &lyrics);
}

TEST_F(DocumentTreeTest, ReplaceOfAbsentElementInsertsNothingButSetsParents)
{
    LyricsQv7Element lyrics;
    VerseQv7Element kept, absent, a, single;
    lyrics.Add(&kept);
    wxList replacements;
    Qv7ListAppend(replacements, &a);

    // absent has index -1, so neither call inserts anything, yet both set the parent of what they
    // were given.
    lyrics.ReplaceElement(&absent, &replacements);
    lyrics.ReplaceElement(&absent, &single);

    ASSERT_EQ(lyrics.GetChildrenCount(), 1);
    EXPECT_EQ(lyrics.GetChild(0), &kept);
    EXPECT_EQ(a.GetParent(), &lyrics);
    EXPECT_EQ(single.GetParent(), &lyrics);
}

// old's index 1 is taken before removal and the replacement goes back into that slot.
TEST_F(DocumentTreeTest, ReplaceBySingleElementKeepsPosition)
{
    LyricsQv7Element lyrics;
    VerseQv7Element first, old, last, replacement;
    for (VerseQv7Element* verse : {&first, &old, &last})
        lyrics.Add(verse);
    lyrics.ReplaceElement(&old, &replacement);
    EXPECT_EQ(lyrics.GetChild(1), &replacement);
    EXPECT_EQ(lyrics.GetChildrenCount(), 3);
    EXPECT_EQ(replacement.GetParent(), &lyrics);
    EXPECT_EQ(old.GetParent(), nullptr);
}

TEST_F(DocumentTreeTest, NextElementFollowsInParent)
{
    LyricsQv7Element lyrics;
    VerseQv7Element a, b, orphan, disowned;
    lyrics.Add(&a);
    lyrics.Add(&b);
    EXPECT_EQ(a.GetNextQv7Element(), &b);
    EXPECT_EQ(b.GetNextQv7Element(), nullptr);
    EXPECT_EQ(orphan.GetNextQv7Element(), nullptr);
    // disowned names lyrics as parent without being in its array; the index lookup gives -1, so
    // the answer is null.
    disowned.SetParent(&lyrics);
    EXPECT_EQ(disowned.GetNextQv7Element(), nullptr);
}

// The verse at index 0 and the second name are skipped: each finder wants an exact class and stops
// at its first match, and no id leaf exists.
TEST_F(DocumentTreeTest, ChordFindsLeavesByExactClassInAnyOrder)
{
    ChordQv7Element chord;
    NameQv7Element name, secondName;
    TimestampQv7Element timestamp;
    VerseQv7Element verse;
    chord.Add(&verse);
    chord.Add(&name);
    chord.Add(&timestamp);
    chord.Add(&secondName);
    EXPECT_EQ(chord.GetChordName(), &name);
    EXPECT_EQ(chord.GetChordTimestamp(), &timestamp);
    EXPECT_EQ(chord.GetChordId(), nullptr);
}

// The chord takes index 0, so the new block is appended at 1, and the second call finds it instead
// of adding another.
TEST_F(DocumentTreeTest, GetLyricsAppendsOneBlockOnlyOnce)
{
    document.Add(NewChord(1000));
    LyricsQv7Element* lyrics = document.GetLyrics();
    ASSERT_NE(lyrics, nullptr);
    EXPECT_EQ(document.GetChildrenCount(), 2);
    EXPECT_EQ(document.GetChild(1), lyrics);
    EXPECT_EQ(lyrics->GetChildrenCount(), 0);
    EXPECT_EQ(document.GetLyrics(), lyrics);
    EXPECT_EQ(document.GetChildrenCount(), 2);
}

TEST_F(DocumentTreeTest, ChordsComeSortedWhileTreeKeepsInsertionOrder)
{
    for (unsigned int time : {3000u, 1000u, 2000u})
        document.Add(NewChord(time));
    document.GetLyrics()->Add(NewVerse(500));

    EXPECT_EQ(ChordTimes(document.GetChords()), (std::vector<unsigned int>{1000, 2000, 3000}));
    // Sorting works on a copy of the pointers, so the first child is still the 3000 chord.
    auto* first = static_cast<ChordQv7Element*>(document.GetChild(0));
    EXPECT_EQ(first->GetChordTimestamp()->GetTimestamp(), 3000u);
}

// Read as signed, 0x80000000 is INT_MIN, UINT_MAX is -1 and 5 stays 5, so the order is INT_MIN,
// -1, 5.
TEST_F(DocumentTreeTest, ChordTimesCompareAsSignedValues)
{
    document.Add(NewChord(5));
    document.Add(NewChord(0x80000000u));
    document.Add(NewChord(UINT_MAX));
    EXPECT_EQ(ChordTimes(document.GetChords()),
              (std::vector<unsigned int>{0x80000000u, UINT_MAX, 5}));
}

// The damaged chord has only a name leaf, so it sorts and scans as time 0.
TEST_F(DocumentTreeTest, ChordWithoutTimestampSortsAsTimeZero)
{
    document.Add(NewChord(100));
    auto* damaged = new ChordQv7Element();
    damaged->Add(new NameQv7Element());
    document.Add(damaged);
    // Stored as 4294967246, read back as -50, so the sorted times are -50, 0, 100 and the damaged
    // chord lands at index 1. The maximum is 100.
    document.Add(NewChord(static_cast<unsigned int>(-50)));

    std::vector<ChordQv7Element*> sorted = Qv7ListToVector<ChordQv7Element>(document.GetChords());
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[1], damaged);
    EXPECT_EQ(document.GetMaxTimestamp(), 100);
}

TEST_F(DocumentTreeTest, VersesComeSortedAndOnlyVerses)
{
    LyricsQv7Element* lyrics = document.GetLyrics();
    lyrics->Add(NewVerse(7000, "c"));
    lyrics->Add(NewVerse(-20, "a"));
    // The name leaf is left out by the exact class filter, so only three verses come back, ordered
    // -20, 300, 7000.
    lyrics->Add(new NameQv7Element());
    lyrics->Add(NewVerse(300, "b"));
    wxString texts;
    for (VerseQv7Element* verse : Qv7ListToVector<VerseQv7Element>(lyrics->GetVerses()))
        texts += verse->GetText();
    EXPECT_EQ(texts, "abc");
}

TEST_F(DocumentTreeTest, MaxTimestampTakesLatestOfChordsAndVerses)
{
    EXPECT_EQ(document.GetMaxTimestamp(), 0);
    document.GetLyrics()->Add(NewVerse(-400));
    // A negative verse time cannot raise the result above its starting 0.
    EXPECT_EQ(document.GetMaxTimestamp(), 0);
    document.GetLyrics()->Add(NewVerse(7000));
    document.Add(NewChord(5000));
    EXPECT_EQ(document.GetMaxTimestamp(), 7000);
    document.Add(NewChord(9000));
    EXPECT_EQ(document.GetMaxTimestamp(), 9000);
}

// Records which overload each Accept calls.
class RecordingVisitor : public Qv7ElementVisitor {
public:
    void Visit(VerseQv7Element&) override { calls.push_back("verse"); }
    void Visit(LyricsQv7Element&) override { calls.push_back("lyrics"); }
    void Visit(NameQv7Element&) override { calls.push_back("name"); }
    void Visit(IdQv7Element&) override { calls.push_back("id"); }
    void Visit(TimestampQv7Element&) override { calls.push_back("timestamp"); }
    void Visit(ChordQv7Element&) override { calls.push_back("chord"); }
    void Visit(DocumentQv7Element&) override { calls.push_back("document"); }
    std::vector<std::string> calls;
};

// Each element gets its own fresh visitor, so a walk into children would show up as extra entries.
TEST_F(DocumentTreeTest, AcceptCallsOwnOverloadOnceWithoutWalkingChildren)
{
    document.Add(NewChord(10));
    document.GetLyrics()->Add(NewVerse(10));
    auto* chord = static_cast<ChordQv7Element*>(document.GetChild(0));
    // The GetLyrics calls below find the existing block, so building the cases adds no child.
    struct Case {
        Qv7Element* element;
        const char* overload;
    } cases[] = {
        {&document, "document"},
        {chord, "chord"},
        {document.GetLyrics(), "lyrics"},
        {document.GetLyrics()->GetChild(0), "verse"},
        {chord->GetChordId(), "id"},
        {chord->GetChordTimestamp(), "timestamp"},
        {chord->GetChordName(), "name"},
    };
    for (const Case& c : cases) {
        RecordingVisitor visitor;
        c.element->Accept(visitor);
        EXPECT_EQ(visitor.calls, std::vector<std::string>{c.overload});
    }
}

// Readers keep what they work out from the tree (the editor's label layout) until the revision
// moves: every change that can move or rename a label must move it, and reading must not.
TEST_F(DocumentTreeTest, EveryChangeOfTheTreeMovesTheRevisionAndReadingDoesNot)
{
    // Building this setup moves the revision itself, so each case takes its own baseline just
    // before its change.
    ChordQv7Element* chord = NewChord(10);
    document.Add(chord);
    VerseQv7Element* verse = NewVerse(20, "la");
    document.GetLyrics()->Add(verse);
    ChordQv7Element* spare = NewChord(30);
    VerseQv7Element* doomed = NewVerse(1);
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"chord added", [&] { document.Add(spare); }},
        {"chord removed", [&] { document.Remove(spare); }},
        {"chord replaced", [&] { document.ReplaceElement(chord, spare); }},
        {"and back", [&] { document.ReplaceElement(spare, chord); }},
        {"time set", [&] { chord->GetChordTimestamp()->SetTimestamp(99); }},
        {"name set", [&] { chord->GetChordName()->SetName("Am"); }},
        {"verse time set", [&] { verse->SetTimestamp(5); }},
        {"verse text set", [&] { verse->SetText("lá"); }},
        {"element freed", [&] { delete doomed; }},
    };
    // The order matters: spare is added and removed, then swapped in for chord and back, so chord
    // ends at index 0 again and spare ends outside the tree.
    for (const auto& c : cases) {
        const std::uint64_t before = Qv7Element::GetTreeRevision();
        c.change();
        EXPECT_NE(Qv7Element::GetTreeRevision(), before) << c.what;
    }
    // Reads and a selection change must leave the count alone, since appearances do not count.
    const std::uint64_t before = Qv7Element::GetTreeRevision();
    (void)document.GetMaxTimestamp();
    (void)ChordTimes(document.GetChords());
    chord->GetAppearance()->SetSelected(true);
    EXPECT_EQ(Qv7Element::GetTreeRevision(), before) << "reading and selecting";
    // After "and back", spare is no longer under the root, so TearDown would miss it. Accepting
    // the deleter frees its three leaves and then the chord itself is deleted.
    Qv7Deleter deleter;
    spare->Accept(deleter);
    delete spare;
}

}
