// The select and erase visitors on documents whose label boxes are set directly.

#include <gtest/gtest.h>

#include "document/Qv7.h"
#include "editor/core/Qv7Erase.h"
#include "editor/core/Qv7Select.h"
#include "editor/tests/commands/CommandTestKit.h"

namespace commands_testing {
namespace {

using VisitorTest = CommandTest;

// Both helpers work on the element's appearance, which the select and erase visitors read and
// change.
bool IsMarked(const Qv7Element* element) { return element->GetAppearance()->IsSelected(); }
void SetBox(Qv7Element* element, wxRect box) { element->GetAppearance()->SetBoundingBox(box); }

struct HitCase {
    const char* what;
    int x;
    int y;
    bool hit;
};

TEST_F(VisitorTest, SelectHitsABoxFromItsTopLeftPixelToItsLastRowAndColumn) {
    // The box (100, 115, 40, 50) spans x 100..139 and y 115..164, so each case probes one edge
    // pixel from inside or from just outside.
    const HitCase cases[] = {
        {"top left pixel", 100, 115, true},
        {"last column and row", 139, 164, true},
        {"just right of the box", 140, 130, false},
        {"just below the box", 120, 165, false},
        {"just left of the box", 99, 130, false},
        {"just above the box", 120, 114, false},
    };
    ChordQv7Element* chord = AddChord(100, "C");
    SetBox(chord, wxRect(100, 115, 40, 50));
    for (const HitCase& c : cases) {
        // A fresh selector for each case; the chord's mark is what carries over from the case
        // before.
        Qv7Select select;
        Qv7Element* found = select.Select(c.x, c.y);
        EXPECT_EQ(found, c.hit ? chord : nullptr) << c.what;
        // A miss also clears the mark that the previous hit left.
        EXPECT_EQ(IsMarked(chord), c.hit) << c.what;
    }
}

TEST_F(VisitorTest, SelectMarksOnlyTheElementUnderThePointAndEmptySpaceUnmarksAll) {
    ChordQv7Element* first = AddChord(0, "C");
    ChordQv7Element* second = AddChord(100, "G");
    VerseQv7Element* verse = AddVerse(50, "la");
    SetBox(first, wxRect(0, 115, 30, 50));
    SetBox(second, wxRect(100, 115, 30, 50));
    SetBox(verse, wxRect(45, 0, 10, 15));

    // (110, 120) lies inside the second box only (x 100..129); the first covers x 0..29.
    EXPECT_EQ(Qv7Select().Select(110, 120), second);
    EXPECT_FALSE(IsMarked(first));
    EXPECT_TRUE(IsMarked(second));

    // Verses inside the lyrics block are reached too.
    EXPECT_EQ(Qv7Select().Select(50, 5), verse);
    EXPECT_TRUE(IsMarked(verse));
    // Selecting the verse clears the mark on the chord, so a select resets marks across the whole
    // document.
    EXPECT_FALSE(IsMarked(second));

    EXPECT_EQ(Qv7Select().Select(60, 120), nullptr);
    EXPECT_FALSE(IsMarked(first));
    EXPECT_FALSE(IsMarked(second));
    EXPECT_FALSE(IsMarked(verse));
    // The root itself is never marked.
    EXPECT_FALSE(IsMarked(DocumentQv7Element::GetInstance()));
}

TEST_F(VisitorTest, SelectReturnsTheLastOfSeveralHitsAndNeverTheLeavesOfAChord) {
    ChordQv7Element* first = AddChord(0, "C");
    ChordQv7Element* second = AddChord(0, "G");
    SetBox(first, wxRect(0, 115, 30, 50));
    SetBox(second, wxRect(10, 115, 30, 50));
    // (15, 120) lies in both x 0..29 and x 10..39, so both chords are marked and the later one in
    // document order is returned.
    EXPECT_EQ(Qv7Select().Select(15, 120), second);
    EXPECT_TRUE(IsMarked(first));
    EXPECT_TRUE(IsMarked(second));
    // The leaves keep the box of an element never drawn.
    EXPECT_EQ(Qv7Select().Select(-1, -1), nullptr);
    // Each chord's leaves stay unmarked after the pass.
    for (int i = 0; Qv7Element* leaf = first->GetChild(i); ++i) EXPECT_FALSE(IsMarked(leaf));
}

TEST_F(VisitorTest, ASelectorAskedAgainForgetsItsEarlierFind) {
    ChordQv7Element* chord = AddChord(0, "C");
    SetBox(chord, wxRect(0, 115, 30, 50));
    Qv7Select select;
    EXPECT_EQ(select.Select(5, 120), chord);
    // The same selector, asked about empty space, returns null rather than the chord it found
    // before.
    EXPECT_EQ(select.Select(500, 120), nullptr);
}

TEST_F(VisitorTest, EraseWithNothingMarkedTakesNothingOut) {
    AddChord(0, "C");
    AddVerse(10, "la");
    const std::vector<Qv7Element*> before = RootChildren();
    // Erase returns false when it took nothing out, and the children keep their order.
    EXPECT_FALSE(Qv7Erase().Erase());
    EXPECT_EQ(RootChildren(), before);
    EXPECT_EQ(LyricsChildren().size(), 1u);
}

TEST_F(VisitorTest, EraseUnlinksEveryMarkedElementWithoutFreeingIt) {
    ChordQv7Element* first = AddChord(0, "C");
    ChordQv7Element* second = AddChord(100, "G");
    ChordQv7Element* third = AddChord(200, "Am");
    ChordQv7Element* kept = AddChord(300, "F");
    VerseQv7Element* verse = AddVerse(50, "la");
    VerseQv7Element* keptVerse = AddVerse(150, "lo");
    // Marked neighbours: the second must not slip past while the first leaves its slot.
    for (Qv7Element* element : {static_cast<Qv7Element*>(first), static_cast<Qv7Element*>(second),
                                static_cast<Qv7Element*>(third), static_cast<Qv7Element*>(verse)})
        element->GetAppearance()->SetSelected(true);

    EXPECT_TRUE(Qv7Erase().Erase());

    LyricsQv7Element* lyrics = DocumentQv7Element::GetInstance()->GetLyrics();
    // The lyrics block was appended when the first verse was added after the four chords, so it
    // stays last behind the one chord left.
    EXPECT_EQ(RootChildren(), (std::vector<Qv7Element*>{kept, lyrics}));
    EXPECT_EQ(LyricsChildren(), std::vector<Qv7Element*>{keptVerse});
    // Unlinked, still whole: the canvas may hold on to them.
    EXPECT_EQ(first->GetParent(), nullptr);
    EXPECT_EQ(verse->GetParent(), nullptr);
    ASSERT_NE(second->GetChordName(), nullptr);
    EXPECT_EQ(second->GetChordName()->GetName(), "G");
    // The erased chord still has all three leaves that MakeChord gave it.
    EXPECT_EQ(third->GetChildrenCount(), 3);
    delete verse;
    for (ChordQv7Element* chord : {first, second, third}) {
        // Put back so that Qv7Deleter frees them in TearDown.
        DocumentQv7Element::GetInstance()->Add(chord); // the deleter frees them at the end
    }
}

TEST_F(VisitorTest, AMarkedLyricsBlockLeavesWithItsVerses) {
    VerseQv7Element* marked = AddVerse(50, "la");
    VerseQv7Element* other = AddVerse(150, "lo");
    LyricsQv7Element* lyrics = DocumentQv7Element::GetInstance()->GetLyrics();
    marked->GetAppearance()->SetSelected(true);
    // The verse and its block are both marked, to test the order in which they are unlinked.
    lyrics->GetAppearance()->SetSelected(true);

    EXPECT_TRUE(Qv7Erase().Erase());

    EXPECT_TRUE(RootChildren().empty());
    // Children first: the marked verse left the block before the block left the document.
    EXPECT_EQ(lyrics->GetChildrenCount(), 1);
    EXPECT_EQ(lyrics->GetChild(0), other);
    delete marked;
    // The block is unmarked and put back, so the deleter frees it along with the verse that stayed
    // inside.
    lyrics->GetAppearance()->SetSelected(false);
    DocumentQv7Element::GetInstance()->Add(lyrics);
}

} // namespace
} // namespace commands_testing
