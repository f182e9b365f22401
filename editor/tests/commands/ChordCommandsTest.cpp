// The editing commands on chords, whose names are measured in a device context (run under a
// display): new and renamed chords, moves, and a move of a chord already erased.

#include <gtest/gtest.h>

#include "document/Qv7.h"
#include "editor/core/AudioDocument.h"
#include "editor/core/VelorinEditorCommand.h"
#include "editor/tests/commands/CommandTestKit.h"

namespace commands_testing {
namespace {

using ChordCommandsTest = ChordCommandTest;

// Time of a chord; 0 for a non-chord or for a chord without its timestamp part.
unsigned int TimeOf(const Qv7Element* element) {
    const auto* chord = dynamic_cast<const ChordQv7Element*>(element);
    return chord != nullptr && chord->GetChordTimestamp() != nullptr ? chord->GetChordTimestamp()->GetTimestamp() : 0;
}

// Name of a chord; empty for a non-chord or for a chord without its name part.
wxString NameOf(const Qv7Element* element) {
    const auto* chord = dynamic_cast<const ChordQv7Element*>(element);
    return chord != nullptr && chord->GetChordName() != nullptr ? chord->GetChordName()->GetName() : wxString();
}

TEST_F(ChordCommandsTest, ANewChordGoesToTheEndOfTheRootAtItsTime) {
    ChordQv7Element* existing = AddChord(1000, "G");
    // Collision checks compare name boxes, so the existing chords need boxes before any insert or
    // move is submitted.
    AudioDocument::GetInstance()->ComputeAllBoundingBoxes();
    host.chordAnswer = ConfirmChord(5000, "Am");
    // The command gets a point in pixels. At one pixel per millisecond, x 5000 asks for a chord at
    // 5000 ms, and y 140 lies in the chord band.
    Submit(VelorinEditorCommand::Chord, 5000, 140);

    ASSERT_EQ(host.chordRequests.size(), 1u);
    EXPECT_TRUE(host.chordRequests[0].current.empty());
    EXPECT_EQ(host.chordRequests[0].positionPx, 5000);
    const std::vector<Qv7Element*> children = RootChildren();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0], existing);
    EXPECT_EQ(NameOf(children[1]), "Am");
    EXPECT_EQ(TimeOf(children[1]), 5000u);
    EXPECT_TRUE(host.document.IsModified());
    EXPECT_TRUE(messages->Calls().empty());
}

TEST_F(ChordCommandsTest, ANewChordRunningIntoTheNextChordsNameIsRefused) {
    ChordQv7Element* next = AddChord(1000, "G");
    AudioDocument::GetInstance()->ComputeAllBoundingBoxes();
    // Any name is wider than the five pixels left before the next one.
    host.chordAnswer = ConfirmChord(995, "Am");
    // A new chord at 995 would end past G's name at 1000, so the insert is refused with one
    // message and the document stays unmodified.
    Submit(VelorinEditorCommand::Chord, 995, 140);

    EXPECT_EQ(RootChildren(), std::vector<Qv7Element*>{next});
    EXPECT_FALSE(host.document.IsModified());
    ASSERT_EQ(messages->Calls().size(), 1u);
    EXPECT_EQ(messages->Calls()[0].text, "collision insert");
    EXPECT_EQ(messages->Calls()[0].caption, "Velorin Editor");
}

TEST_F(ChordCommandsTest, RenamingAChordKeepsItsTimeAndItsPlace) {
    ChordQv7Element* first = AddChord(0, "C");
    ChordQv7Element* old = AddChord(2000, "G");
    ChordQv7Element* last = AddChord(4000, "F");
    host.chordAnswer = ConfirmChord(2010, "G7");
    // The click at 2010 is ignored for a rename: the new chord keeps the old time of 2000 and the
    // old index of 1 between its neighbours.
    Submit(VelorinEditorCommand::Chord, 2010, 140, old);

    ASSERT_EQ(host.chordRequests.size(), 1u);
    EXPECT_EQ(host.chordRequests[0].current, "G");
    const std::vector<Qv7Element*> children = RootChildren();
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[0], first);
    EXPECT_EQ(children[2], last);
    EXPECT_NE(children[1], old);
    EXPECT_EQ(NameOf(children[1]), "G7");
    EXPECT_EQ(TimeOf(children[1]), 2000u);
    EXPECT_EQ(old->GetParent(), nullptr);
    EXPECT_TRUE(host.document.IsModified());
    // The unlinked chord is no longer reached by the tree's teardown, so the deleter is run on it
    // before it is freed here.
    Qv7Deleter deleter;
    old->Accept(deleter);
    delete old;
}

TEST_F(ChordCommandsTest, ARenameRunningIntoTheNextChordsNameIsRefused) {
    ChordQv7Element* old = AddChord(1000, "G");
    ChordQv7Element* next = AddChord(1040, "C");
    AudioDocument::GetInstance()->ComputeAllBoundingBoxes();
    // G and C, 40 ms apart, do not overlap before the rename; this makes the refusal below due
    // only to the longer name.
    ASSERT_FALSE(AudioDocument::GetInstance()->AnyChordOverlap());
    host.chordAnswer = ConfirmChord(1000, "G7(9,11,13)");
    Submit(VelorinEditorCommand::Chord, 1005, 140, old);

    // The refused rename leaves the old chord linked, in its place, with its name, and with no
    // overlap introduced.
    EXPECT_EQ(RootChildren(), (std::vector<Qv7Element*>{old, next}));
    EXPECT_EQ(old->GetParent(), DocumentQv7Element::GetInstance());
    EXPECT_EQ(NameOf(old), "G");
    EXPECT_FALSE(host.document.IsModified());
    ASSERT_EQ(messages->Calls().size(), 1u);
    EXPECT_EQ(messages->Calls()[0].text, "collision insert");
    EXPECT_FALSE(AudioDocument::GetInstance()->AnyChordOverlap());
}

// The popup's Edit gives no point: (-1, -1). A chord that has no name yet is still renamed in
// place, not doubled by a new chord at pixel -1.
TEST_F(ChordCommandsTest, AChordWithoutANameIsEditedInPlaceFromThePopup) {
    ChordQv7Element* old = AddChord(2000, "");
    host.chordAnswer = ConfirmChord(0xFFFFFFFFu, "Am");
    // A point of (-1, -1) with a chord given means an edit from the popup. The chord is replaced
    // where it stands, keeping 2000 and a single root child.
    Submit(VelorinEditorCommand::Chord, -1, -1, old);

    const std::vector<Qv7Element*> children = RootChildren();
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(NameOf(children[0]), "Am");
    EXPECT_EQ(TimeOf(children[0]), 2000u);
    EXPECT_TRUE(host.document.IsModified());
    // The rename unlinked the old chord, so the tree's teardown will not free it.
    delete old;
}

TEST_F(ChordCommandsTest, ACancelledOrEmptyChordDialogChangesNothing) {
    ChordQv7Element* chord = AddChord(2000, "G");
    // The first answer cancels. The second confirms without filling in a chord, which the command
    // treats as nothing to apply.
    const FakeEditingHost::ChordAnswer answers[] = {
        [](ChordQv7Element*&) { return static_cast<int>(wxID_CANCEL); },
        [](ChordQv7Element*&) { return static_cast<int>(wxID_OK); },
    };
    for (const FakeEditingHost::ChordAnswer& answer : answers) {
        host.chordAnswer = answer;
        Submit(VelorinEditorCommand::Chord, 2000, 140, chord);
        Submit(VelorinEditorCommand::Chord, 6000, 140);
    }
    // Each answer was tried once as a rename and once as a new chord: four dialog requests and no
    // change.
    EXPECT_EQ(host.chordRequests.size(), 4u);
    EXPECT_EQ(RootChildren(), std::vector<Qv7Element*>{chord});
    EXPECT_EQ(NameOf(chord), "G");
    EXPECT_FALSE(host.document.IsModified());
}

TEST_F(ChordCommandsTest, AChordMovesToAFreePlaceAndBackFromAnotherChordsName) {
    ChordQv7Element* moving = AddChord(1000, "C");
    AddChord(3000, "G");
    AudioDocument::GetInstance()->ComputeAllBoundingBoxes();

    Submit(VelorinEditorCommand::Move, 6000, 140, moving);
    EXPECT_EQ(TimeOf(moving), 6000u);

    // 3002 falls on G's name at 3000, so the chord returns to 6000 without a message. Its box
    // moves back too.
    Submit(VelorinEditorCommand::Move, 3002, 140, moving);
    EXPECT_EQ(TimeOf(moving), 6000u);
    EXPECT_EQ(moving->GetAppearance()->GetBoundingBox().x, 6000);
    // The document is marked modified by the first, successful move.
    EXPECT_TRUE(host.document.IsModified());
    EXPECT_TRUE(messages->Calls().empty());
}

TEST_F(ChordCommandsTest, AnErasedChordStaysValidAndAMoveChangesOnlyIt) {
    ChordQv7Element* erased = AddChord(1000, "C");
    ChordQv7Element* other = AddChord(3000, "G");
    AudioDocument::GetInstance()->ComputeAllBoundingBoxes();
    erased->GetAppearance()->SetSelected(true);
    // Erase uses the selected chord and ignores the point.
    Submit(VelorinEditorCommand::Erase, -1, -1);
    EXPECT_EQ(RootChildren(), std::vector<Qv7Element*>{other});

    // The canvas still points to it and may drag it, even onto another chord's place.
    Submit(VelorinEditorCommand::Move, 3000, 140, erased);
    EXPECT_EQ(TimeOf(erased), 3000u);
    EXPECT_EQ(NameOf(erased), "C");
    EXPECT_EQ(RootChildren(), std::vector<Qv7Element*>{other});
    EXPECT_EQ(TimeOf(other), 3000u);
    // Relinking the erased chord lets the tree's teardown free it.
    DocumentQv7Element::GetInstance()->Add(erased); // freed with the document
}

} // namespace
} // namespace commands_testing
