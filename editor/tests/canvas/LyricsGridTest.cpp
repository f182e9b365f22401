// The lyrics grid: rows in time order, an edit of a text through the grid's own editor, a
// double-click on a row, and an empty document (an empty table must never be asked to delete
// rows: the assert handler fails the test).

#include <gtest/gtest.h>

#include <wx/textctrl.h>

#include "document/Qv7.h"
#include "editor/core/AudioDocument.h"
#include "editor/core/AudioPlayer.h"
#include "editor/ui/LyricsGrid.h"
#include "editor/ui/TimelineCanvas.h"
#include "editor/tests/canvas/CanvasTestKit.h"

namespace canvas_testing {
namespace {

using LyricsGridTest = CanvasTest;

TEST_F(LyricsGridTest, RowsFollowTheVersesInTimeOrder) {
    grid->Refill(); // nothing to show, nothing to delete
    EXPECT_EQ(grid->GetNumberRows(), 0);
    AddVerse(65430, "third");
    AddVerse(0, "first");
    AddVerse(1500, "second");
    grid->Refill();
    grid->Refill();
    ASSERT_EQ(grid->GetNumberRows(), 3);
    const char* texts[] = {"first", "second", "third"};
    const char* times[] = {"00:00.000", "00:01.500", "01:05.430"};
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(grid->GetCellValue(row, 1), texts[row]);
        EXPECT_EQ(grid->GetCellValue(row, 0), times[row]);
        EXPECT_TRUE(grid->IsReadOnly(row, 0));
        EXPECT_FALSE(grid->IsReadOnly(row, 1));
    }
    grid->Forget();
    EXPECT_EQ(grid->GetNumberRows(), 0);
    EXPECT_EQ(grid->GetVerse(0), nullptr);
}

TEST_F(LyricsGridTest, AnEditChangesTheVerseMovesTheCursorAndMarksTheDocument) {
    AddVerse(500, "one");
    AddVerse(2000, "two");
    VerseQv7Element* third = AddVerse(9000, "three");
    grid->Refill();
    ASSERT_FALSE(host.document.IsModified());

    grid->SetGridCursor(2, 1);
    grid->EnableCellEditControl();
    ASSERT_TRUE(grid->IsCellEditControlShown());
    auto* editor = dynamic_cast<wxTextCtrl*>(grid->GetCellEditor(2, 1)->GetControl());
    ASSERT_NE(editor, nullptr);
    editor->SetValue("three, sung again");
    grid->DisableCellEditControl();

    EXPECT_EQ(third->GetText(), "three, sung again");
    EXPECT_EQ(AudioPlayer::GetInstance()->GetPositionPx(), 9000);
    EXPECT_EQ(canvas->GetViewStartPx(), 9000) << "the canvas shows the verse";
    EXPECT_TRUE(host.document.IsModified());
}

// The text column's editor takes 35 characters; what is typed beyond them never reaches the verse.
TEST_F(LyricsGridTest, AVerseTextCannotBeTypedPast35Characters) {
    VerseQv7Element* verse = AddVerse(500, "one");
    grid->Refill();
    grid->SetGridCursor(0, 1);
    grid->EnableCellEditControl();
    auto* editor = dynamic_cast<wxTextCtrl*>(grid->GetCellEditor(0, 1)->GetControl());
    ASSERT_NE(editor, nullptr);
    editor->SelectAll();
    // Typed one character at a time at the insertion point, as the keyboard does.
    const wxString typed = wxString::FromUTF8("Ó, a line far too long to sing in one breath");
    ASSERT_GT(typed.length(), 35u);
    for (const wxUniChar c : typed) editor->WriteText(wxString(c));
    EXPECT_EQ(editor->GetValue(), typed.Left(LyricsGrid::kMaxVerseLength));
    grid->DisableCellEditControl();
    EXPECT_EQ(verse->GetText(), typed.Left(35));
    EXPECT_EQ(grid->GetCellValue(0, 1), typed.Left(35));
}

TEST_F(LyricsGridTest, ADoubleClickOnARowPlacesTheCursorThere) {
    AddVerse(500, "one");
    AddVerse(4400, "two");
    grid->Refill();
    wxGridEvent event(grid->GetId(), wxEVT_GRID_CELL_LEFT_DCLICK, grid, 1, 1);
    grid->GetEventHandler()->ProcessEvent(event);
    EXPECT_EQ(AudioPlayer::GetInstance()->GetPositionPx(), 4400);
    EXPECT_EQ(canvas->GetViewStartPx(), 4400);
    EXPECT_FALSE(host.document.IsModified());
}

// A verse of a megabyte, read from a file: the cell shows its start (measuring and drawing all
// of it at every paint froze the editor), and the verse keeps all of it unless the cell is edited.
TEST_F(LyricsGridTest, AVeryLongVerseShowsItsStartAndKeepsItsText) {
    const std::string text = std::string(AudioDocument::kShownCharacters, 'i') + std::string(1000000, 'W');
    VerseQv7Element* verse = AddVerse(500, text.c_str());
    grid->Refill();
    EXPECT_EQ(grid->GetCellValue(0, 1), wxString('i', AudioDocument::kShownCharacters));
    EXPECT_EQ(verse->GetText(), wxString(text));
}

} // namespace
} // namespace canvas_testing
