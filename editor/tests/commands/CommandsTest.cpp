// The editing commands on verses, whose marks are measured without a display: the command
// processor's ownership, select and erase through commands, new, replaced and moved verses with
// the collision rule and the document's modified flag.

#include <gtest/gtest.h>

#include "document/Qv7.h"
#include "editor/core/AudioDocument.h"
#include "editor/core/VelorinEditorCommand.h"
#include "editor/tests/commands/CommandTestKit.h"

namespace commands_testing {
namespace {

using CommandsTest = CommandTest;

// Lets the test see when the processor frees a command.
class ObservedCommand : public VelorinEditorCommand {
public:
    // The destructor sets the test's flag, which shows exactly when the processor frees the
    // command.
    ObservedCommand(int kind, bool& deleted) : VelorinEditorCommand(kind), m_deleted(deleted) {}
    ~ObservedCommand() override { m_deleted = true; }

private:
    // A reference, so the flag must outlive the command; the test deletes the processor while the
    // flag is still in scope.
    bool& m_deleted;
};

TEST_F(CommandsTest, TheProcessorKeepsEachCommandUntilItIsDestroyedAndNothingCanBeUndone) {
    bool deleted = false;
    // A processor of its own rather than the host's, so the test can delete it and watch the
    // command go.
    auto* processor = new wxCommandProcessor();
    auto* command = new ObservedCommand(VelorinEditorCommand::Select, deleted);
    // A fresh Select command cannot be undone, has an empty name and holds no element.
    EXPECT_FALSE(command->CanUndo());
    EXPECT_TRUE(command->GetName().empty());
    EXPECT_EQ(command->GetElement(), nullptr);

    EXPECT_TRUE(processor->Submit(command));
    EXPECT_FALSE(deleted);
    EXPECT_EQ(processor->GetCommands().GetCount(), 1u);
    // The processor keeps the command in its list, but wxCommandProcessor's CanUndo asks the
    // current command, which refuses.
    EXPECT_FALSE(processor->CanUndo());
    EXPECT_FALSE(command->Undo());

    // Deleting the processor deletes the commands it stores, which sets the flag.
    delete processor;
    EXPECT_TRUE(deleted);
}

TEST_F(CommandsTest, ASelectCommandFindsAndMarksTheElementUnderItsPoint) {
    VerseQv7Element* verse = AddVerse(1000, "la");
    // At 1 px per ms the verse's box covers x 995..1004 and y 0..14, so the point (1000, 5) falls
    // inside it.
    verse->GetAppearance()->SetBoundingBox(wxRect(995, 0, 10, 15));
    VelorinEditorCommand* hit = Submit(VelorinEditorCommand::Select, 1000, 5);
    EXPECT_EQ(hit->GetElement(), verse);
    EXPECT_TRUE(verse->GetAppearance()->IsSelected());

    // y 50 is below the box, so nothing is found and the verse handed in loses its mark; selecting
    // never sets the modified flag.
    VelorinEditorCommand* miss = Submit(VelorinEditorCommand::Select, 1000, 50, verse);
    EXPECT_EQ(miss->GetElement(), nullptr);
    EXPECT_FALSE(verse->GetAppearance()->IsSelected());
    EXPECT_FALSE(host.document.IsModified());
}

TEST_F(CommandsTest, EraseMarksTheDocumentModifiedOnlyWhenItTookSomethingOut) {
    VerseQv7Element* verse = AddVerse(1000, "la");
    // (-1, -1) with nothing marked: the erase takes nothing out, so the flag stays clear and the
    // verse stays.
    Submit(VelorinEditorCommand::Erase, -1, -1);
    EXPECT_FALSE(host.document.IsModified());
    EXPECT_EQ(LyricsChildren().size(), 1u);

    verse->GetAppearance()->SetSelected(true);
    Submit(VelorinEditorCommand::Erase, -1, -1);
    EXPECT_TRUE(host.document.IsModified());
    EXPECT_TRUE(LyricsChildren().empty());
    // Erase unlinks the verse without freeing it, so the test deletes it.
    delete verse;
}

TEST_F(CommandsTest, ANewVerseGoesIntoTheLyricsAtItsTime) {
    host.verseAnswer = ConfirmVerse(3000, "first line");
    // The click at x 3000 reaches the dialog as position 3000, and a new verse shows empty current
    // text.
    VelorinEditorCommand* command = Submit(VelorinEditorCommand::Verse, 3000, 7);

    ASSERT_EQ(host.verseRequests.size(), 1u);
    EXPECT_TRUE(host.verseRequests[0].current.empty());
    EXPECT_EQ(host.verseRequests[0].positionPx, 3000);
    const std::vector<Qv7Element*> verses = LyricsChildren();
    ASSERT_EQ(verses.size(), 1u);
    auto* verse = dynamic_cast<VerseQv7Element*>(verses[0]);
    ASSERT_NE(verse, nullptr);
    EXPECT_EQ(verse->GetText(), "first line");
    EXPECT_EQ(verse->GetTimestamp(), 3000);
    EXPECT_TRUE(host.document.IsModified());
    EXPECT_TRUE(messages->Calls().empty());
    // The command keeps no element after inserting a new verse.
    EXPECT_EQ(command->GetElement(), nullptr);
}

struct CollisionCase {
    const char* what;
    bool modifiedBefore;
};

TEST_F(CommandsTest, ANewVerseOnAnotherVersesMarkIsRefusedAndTheModifiedFlagPutBack) {
    const CollisionCase cases[] = {{"document not modified before", false}, {"document modified before", true}};
    VerseQv7Element* existing = AddVerse(1000, "la");
    // Gives the existing verse its box 995..1004, so the collision check has a mark to compare
    // against.
    AudioDocument::GetInstance()->ComputeAllBoundingBoxes();
    for (const CollisionCase& c : cases) {
        // Both starting values are run, to show that a refused insert restores the earlier flag
        // rather than simply clearing it.
        host.document.Modify(c.modifiedBefore);
        // Counted before each try, so each pass checks that exactly one box was added.
        const std::size_t shown = messages->Calls().size();
        host.verseAnswer = ConfirmVerse(1009, "too close"); // marks 995..1004 and 1004..1013
        Submit(VelorinEditorCommand::Verse, 1009, 7);

        EXPECT_EQ(LyricsChildren(), std::vector<Qv7Element*>{existing}) << c.what;
        EXPECT_EQ(host.document.IsModified(), c.modifiedBefore) << c.what;
        ASSERT_EQ(messages->Calls().size(), shown + 1) << c.what;
        EXPECT_EQ(messages->Calls().back().text, "collision insert");
        EXPECT_EQ(messages->Calls().back().caption, "Velorin Editor");
        EXPECT_EQ(messages->Calls().back().style, win::MB_OK);
    }
    // Marks that merely touch are apart.
    host.document.Modify(false);
    // At 1010 the new mark spans 1005..1014 and shares no pixel with 995..1004, so the verse is
    // accepted.
    host.verseAnswer = ConfirmVerse(1010, "next to it");
    Submit(VelorinEditorCommand::Verse, 1010, 7);
    EXPECT_EQ(LyricsChildren().size(), 2u);
    EXPECT_TRUE(host.document.IsModified());
}

TEST_F(CommandsTest, EditingAVerseReplacesItInPlaceAndKeepsItsTime) {
    VerseQv7Element* before = AddVerse(500, "one");
    VerseQv7Element* old = AddVerse(2000, "two");
    VerseQv7Element* after = AddVerse(4000, "three");
    // The dialog computes the time from the click; the replacement takes the old verse's time.
    host.verseAnswer = ConfirmVerse(2003, "two, again");
    // Passing the old verse makes the command replace it, and the dialog is shown the old text.
    Submit(VelorinEditorCommand::Verse, 2003, 7, old);

    ASSERT_EQ(host.verseRequests.size(), 1u);
    EXPECT_EQ(host.verseRequests[0].current, "two");
    const std::vector<Qv7Element*> verses = LyricsChildren();
    ASSERT_EQ(verses.size(), 3u);
    EXPECT_EQ(verses[0], before);
    EXPECT_EQ(verses[2], after);
    auto* replacement = dynamic_cast<VerseQv7Element*>(verses[1]);
    ASSERT_NE(replacement, nullptr);
    EXPECT_NE(replacement, old);
    EXPECT_EQ(replacement->GetText(), "two, again");
    // The replacement keeps 2000, not the 2003 the dialog computed from the click.
    EXPECT_EQ(replacement->GetTimestamp(), 2000);
    // The old verse is unlinked but not freed, so the test deletes it.
    EXPECT_EQ(old->GetParent(), nullptr);
    EXPECT_TRUE(host.document.IsModified());
    delete old;
}

// See the chord case: the popup's (-1, -1) must not add a second verse at time -1.
TEST_F(CommandsTest, AVerseWithoutTextIsEditedInPlaceFromThePopup) {
    VerseQv7Element* old = AddVerse(3000, "");
    host.verseAnswer = ConfirmVerse(-1, "found words");
    // (-1, -1) is the point the popup menu sends; with the element given, the verse is replaced in
    // place at 3000.
    Submit(VelorinEditorCommand::Verse, -1, -1, old);

    const std::vector<Qv7Element*> verses = LyricsChildren();
    ASSERT_EQ(verses.size(), 1u);
    auto* replacement = dynamic_cast<VerseQv7Element*>(verses[0]);
    ASSERT_NE(replacement, nullptr);
    EXPECT_EQ(replacement->GetText(), "found words");
    EXPECT_EQ(replacement->GetTimestamp(), 3000);
    EXPECT_TRUE(host.document.IsModified());
    delete old;
}

TEST_F(CommandsTest, ACancelledVerseDialogChangesNothing) {
    // A cancelled dialog does not even create the lyrics block, so the root stays empty.
    host.verseAnswer = [](VerseQv7Element*&) { return static_cast<int>(wxID_CANCEL); };
    Submit(VelorinEditorCommand::Verse, 3000, 7);
    EXPECT_EQ(host.verseRequests.size(), 1u);
    EXPECT_TRUE(RootChildren().empty());
    EXPECT_FALSE(host.document.IsModified());
}

TEST_F(CommandsTest, AVerseDialogConfirmedWithoutAVerseStillCreatesTheLyricsBlock) {
    // Confirmed with no verse handed over: the lyrics block appears under the root, yet the
    // document is not marked modified.
    host.verseAnswer = [](VerseQv7Element*&) { return static_cast<int>(wxID_OK); };
    Submit(VelorinEditorCommand::Verse, 3000, 7);
    const std::vector<Qv7Element*> children = RootChildren();
    ASSERT_EQ(children.size(), 1u);
    auto* lyrics = dynamic_cast<LyricsQv7Element*>(children[0]);
    ASSERT_NE(lyrics, nullptr);
    EXPECT_EQ(lyrics->GetChildrenCount(), 0);
    EXPECT_FALSE(host.document.IsModified());
}

TEST_F(CommandsTest, AVerseMovesToTheTimeOfThePoint) {
    VerseQv7Element* verse = AddVerse(1000, "la");
    // The move takes its time from x 2500 and recomputes the box as 2495..2504.
    Submit(VelorinEditorCommand::Move, 2500, 7, verse);
    EXPECT_EQ(verse->GetTimestamp(), 2500);
    EXPECT_EQ(verse->GetAppearance()->GetBoundingBox(), wxRect(2495, 0, 10, 15));
    EXPECT_TRUE(host.document.IsModified());
}

TEST_F(CommandsTest, AVerseMovedOntoAnotherVersesMarkGoesBackSilently) {
    VerseQv7Element* moving = AddVerse(1000, "la");
    AddVerse(3000, "lo");
    AudioDocument::GetInstance()->ComputeAllBoundingBoxes();
    // At 3005 the mark would span 3000..3009 and overlap the other verse's 2995..3004, so the
    // verse stays at 1000; no message box appears, yet the flag is still set.
    Submit(VelorinEditorCommand::Move, 3005, 7, moving);
    EXPECT_EQ(moving->GetTimestamp(), 1000);
    // Its hit area is where it stands, not where it was refused.
    EXPECT_EQ(moving->GetAppearance()->GetBoundingBox(), wxRect(995, 0, 10, 15));
    EXPECT_TRUE(host.document.IsModified());
    EXPECT_TRUE(messages->Calls().empty());
}

TEST_F(CommandsTest, AMoveWithoutAnElementDoesNothing) {
    AddVerse(1000, "la");
    // No element: the move does nothing and the flag stays clear.
    Submit(VelorinEditorCommand::Move, 2500, 7);
    EXPECT_FALSE(host.document.IsModified());
}

TEST_F(CommandsTest, WithoutAHostTheDialogsNeverConfirmAndNoDocumentIsTouched) {
    // Installing null still leaves Get returning a host, one whose GetDocument is null.
    EditingHost* fake = EditingHost::Install(nullptr);
    EXPECT_EQ(EditingHost::Get()->GetDocument(), nullptr);
    VelorinEditorCommand command(VelorinEditorCommand::Verse);
    command.SetPoint(1000, 7);
    // Do is called directly on a stack command, with no processor; it reports success although no
    // dialog confirms anything.
    EXPECT_TRUE(command.Do());
    // The fake host goes back in, so TearDown restores the right earlier host.
    EditingHost::Install(fake);
    EXPECT_TRUE(host.verseRequests.empty());
    EXPECT_TRUE(RootChildren().empty());
}

} // namespace
} // namespace commands_testing
