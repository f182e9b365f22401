// The timeline canvas driven by synthetic mouse and key events: what it shows (waveform, chord
// names but no silences, verse marks), selection and the play cursor, inserting, renaming,
// moving and erasing chords and verses with the collision refusals, the popup menu, the keys,
// and the view following the play position. One pixel is one millisecond.

#include <gtest/gtest.h>

#include <wx/image.h>
#include <wx/menu.h>
#include <wx/window.h>

#include "document/Qv7.h"
#include "editor/core/AudioDocument.h"
#include "editor/core/AudioPlayer.h"
#include "editor/core/VelorinEditorCommand.h"
#include "editor/ui/ControlIds.h"
#include "editor/ui/LyricsGrid.h"
#include "editor/ui/RulerPanel.h"
#include "editor/ui/TimelineCanvas.h"
#include "editor/tests/canvas/CanvasTestKit.h"

namespace canvas_testing {
namespace {

// Client y positions inside the chord-name band, the verse-mark band and the waveform band of the
// 185-pixel-high canvas.
constexpr int kChordY = 140;
constexpr int kVerseY = 7;
constexpr int kAudioY = 60;

// Time of a chord; 0 for a non-chord or for a chord without its timestamp part.
unsigned TimeOf(const Qv7Element* element) {
    const auto* chord = dynamic_cast<const ChordQv7Element*>(element);
    return chord != nullptr && chord->GetChordTimestamp() != nullptr ? chord->GetChordTimestamp()->GetTimestamp() : 0;
}

// Name of a chord; empty for a non-chord or for a chord without its name part.
wxString NameOf(const Qv7Element* element) {
    const auto* chord = dynamic_cast<const ChordQv7Element*>(element);
    return chord != nullptr && chord->GetChordName() != nullptr ? chord->GetChordName()->GetName() : wxString();
}

// Text and marks are drawn dark: every channel is under 90.
bool IsDark(const wxImage& image, int x, int y) {
    return image.GetRed(x, y) < 90 && image.GetGreen(x, y) < 90 && image.GetBlue(x, y) < 90;
}

// Counts matching pixels in the rectangle, edges included: GetRight and GetBottom are the last
// covered column and row, hence the +1.
int CountIn(const wxImage& image, const wxRect& area, bool (*test)(const wxImage&, int, int)) {
    int count = 0;
    for (int y = area.y; y < area.GetBottom() + 1; ++y)
        for (int x = area.x; x < area.GetRight() + 1; ++x)
            if (test(image, x, y)) ++count;
    return count;
}

// Waveform pixels are bluish: blue exceeds red by more than 40.
bool IsWaveform(const wxImage& image, int x, int y) {
    return image.GetBlue(x, y) > image.GetRed(x, y) + 40;
}

using TimelineCanvasTest = CanvasTest;

// A chord named None is a silence: it gets no label and no hit box.
TEST_F(TimelineCanvasTest, ShowsWaveformChordNamesAndVerseMarksButNoSilence) {
    AddChord(100, "Am");
    AddChord(400, "None");
    AddVerse(250, "la la");
    const wxImage image = Shown();
    ASSERT_EQ(image.GetWidth(), 800);
    EXPECT_GT(CountIn(image, wxRect(0, 16, 800, 98), IsWaveform), 0) << "waveform";
    EXPECT_GT(CountIn(image, wxRect(100, 120, 40, 40), IsDark), 20) << "the chord name";
    EXPECT_EQ(CountIn(image, wxRect(395, 117, 80, 46), IsDark), 0) << "no label for a silence";
    EXPECT_GT(CountIn(image, wxRect(244, 2, 12, 12), IsDark), 20) << "the verse mark";

    // x 405 is just after the silence's time; nothing is selected there.
    Click(405, kChordY);
    EXPECT_EQ(canvas->GetSelected(), nullptr) << "a silence is never hit";
}

TEST_F(TimelineCanvasTest, AClickSelectsAndPlacesTheCursorUnlessTheSongPlays) {
    ChordQv7Element* chord = AddChord(300, "G");
    // Without this paint the chord has no box, and the click below would hit nothing.
    Shown(); // the paint gives the labels their boxes
    Click(305, kChordY);
    EXPECT_EQ(canvas->GetSelected(), chord);
    EXPECT_TRUE(chord->GetAppearance()->IsSelected());
    EXPECT_TRUE(canvas->HasFocus() || wxWindow::FindFocus() == canvas) << "a click takes the keyboard focus";

    AudioPlayer* player = AudioPlayer::GetInstance();
    // A click in the waveform band clears the selection and cues the player at the clicked pixel,
    // which is 520 ms here.
    Click(520, kAudioY);
    EXPECT_EQ(canvas->GetSelected(), nullptr);
    EXPECT_FALSE(chord->GetAppearance()->IsSelected());
    EXPECT_EQ(player->GetPositionPx(), 520);
    EXPECT_EQ(player->GetState(), Cued);

    // The state is set back to Stopped so the next test starts from a stopped player.
    player->SetState(Playing);
    Click(100, kAudioY);
    EXPECT_EQ(player->GetPositionPx(), 520) << "while playing a click leaves the cursor";
    player->SetState(Stopped);
}

TEST_F(TimelineCanvasTest, DoubleClicksInsertAndRenameChordsAndVerses) {
    ChordQv7Element* existing = AddChord(100, "C");
    Shown();
    // The first double-click lands on an empty spot of the chord band. It asks for a new chord
    // with no current name, and the new chord is appended as the second root child.
    host.chordAnswer = ConfirmChord(600, "Dm");
    DoubleClick(600, kChordY);
    ASSERT_EQ(host.chordRequests.size(), 1u);
    EXPECT_TRUE(host.chordRequests[0].current.empty());
    EXPECT_EQ(host.chordRequests[0].positionPx, 600);
    ASSERT_EQ(RootChildren().size(), 2u);
    EXPECT_EQ(NameOf(RootChildren()[1]), "Dm");

    host.chordAnswer = ConfirmChord(0, "C7");
    // x 103 hits the label of C at 100, so this is a rename. It asks with the current name C, and
    // a new element takes C's place and time.
    DoubleClick(103, kChordY);
    ASSERT_EQ(host.chordRequests.size(), 2u);
    EXPECT_EQ(host.chordRequests[1].current, "C");
    EXPECT_EQ(NameOf(RootChildren()[0]), "C7");
    EXPECT_EQ(TimeOf(RootChildren()[0]), 100u);
    EXPECT_NE(RootChildren()[0], existing);

    host.verseAnswer = ConfirmVerse(450, "first words");
    DoubleClick(450, kVerseY);
    ASSERT_EQ(host.verseRequests.size(), 1u);
    EXPECT_EQ(host.verseRequests[0].positionPx, 450);
    ASSERT_EQ(grid->GetNumberRows(), 1) << "the grid follows a new verse";
    EXPECT_EQ(grid->GetCellValue(0, 1), "first words");
    EXPECT_TRUE(host.document.IsModified());
    EXPECT_TRUE(messages->Calls().empty());
    // The rename unlinked the old chord from the tree, so the tree's teardown will not free it.
    delete existing; // unlinked by the rename
}

TEST_F(TimelineCanvasTest, InsertsTooCloseToAnotherLabelAreRefused) {
    AddChord(300, "G");
    AddVerse(700, "here");
    Shown();
    // 295 is 5 px before G's label, and any name is wider than that gap.
    host.chordAnswer = ConfirmChord(295, "Am");
    DoubleClick(295, kChordY);
    host.verseAnswer = ConfirmVerse(703, "there");
    DoubleClick(712, kVerseY); // beside the mark: no verse hit, but the new one would touch it
    EXPECT_EQ(RootChildren().size(), 2u); // G and the lyrics block
    EXPECT_EQ(LyricsChildren().size(), 1u);
    // Each refusal shows one message. Neither insert changes the tree or marks the document.
    ASSERT_EQ(messages->Calls().size(), 2u);
    EXPECT_EQ(messages->Calls()[0].text, "collision insert");
    EXPECT_FALSE(host.document.IsModified());
}

TEST_F(TimelineCanvasTest, DraggingMovesChordsAndReleasingMovesVerses) {
    ChordQv7Element* chord = AddChord(100, "C");
    ChordQv7Element* other = AddChord(500, "G");
    VerseQv7Element* verse = AddVerse(200, "words");
    Shown();

    // A chord moves only after a drag, and only when released over the chord band.
    Mouse(wxEVT_LEFT_DOWN, 103, kChordY, true);
    Mouse(wxEVT_LEFT_UP, 300, kChordY);
    EXPECT_EQ(TimeOf(chord), 100u);
    Mouse(wxEVT_LEFT_DOWN, 103, kChordY, true);
    Mouse(wxEVT_MOTION, 200, kChordY, true);
    EXPECT_TRUE(canvas->IsDragging());
    // The chord lands at the release x (300), not shifted by the 3 px where it was grabbed.
    Mouse(wxEVT_LEFT_UP, 300, kChordY);
    EXPECT_EQ(TimeOf(chord), 300u);
    EXPECT_FALSE(canvas->IsDragging());

    Mouse(wxEVT_LEFT_DOWN, 303, kChordY, true);
    Mouse(wxEVT_MOTION, 350, kAudioY, true);
    Mouse(wxEVT_LEFT_UP, 350, kAudioY);
    EXPECT_EQ(TimeOf(chord), 300u) << "released over the audio band";

    // Onto another chord's name: put back silently.
    Mouse(wxEVT_LEFT_DOWN, 303, kChordY, true);
    // The release at 502 falls on G's name at 500, so the move is undone without a message and G
    // keeps its time.
    Mouse(wxEVT_MOTION, 450, kChordY, true);
    Mouse(wxEVT_LEFT_UP, 502, kChordY);
    EXPECT_EQ(TimeOf(chord), 300u);
    EXPECT_EQ(TimeOf(other), 500u);

    // A verse moves on release over the verse band, without a drag.
    Mouse(wxEVT_LEFT_DOWN, 200, kVerseY, true);
    Mouse(wxEVT_LEFT_UP, 640, kVerseY);
    EXPECT_EQ(verse->GetTimestamp(), 640);
    ASSERT_EQ(grid->GetNumberRows(), 1);
    EXPECT_EQ(grid->GetCellValue(0, 0), LyricsGrid::FormatTime(640));
    EXPECT_TRUE(messages->Calls().empty());
}

TEST_F(TimelineCanvasTest, PopupEditsInPlaceAndRemoves) {
    ChordQv7Element* chord = AddChord(300, "G");
    VerseQv7Element* verse = AddVerse(600, "");
    Shown();

    // The popups counter stays unchanged when a right-click hits no label.
    RightClick(700, kChordY);
    EXPECT_EQ(popups, 0) << "no menu over empty space";

    RightClick(303, kChordY);
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(canvas->GetSelected(), chord);
    host.chordAnswer = ConfirmChord(0xFFFFFFFFu, "G7");
    Menu(ID_TIMELINE_EDIT);
    ASSERT_EQ(host.chordRequests.size(), 1u);
    // A popup edit passes no point, so the renamed chord keeps its time of 300 rather than taking
    // one from a click.
    EXPECT_EQ(host.chordRequests[0].positionPx, -1) << "the popup has no point";
    ASSERT_EQ(RootChildren().size(), 2u);
    EXPECT_EQ(NameOf(RootChildren()[0]), "G7");
    EXPECT_EQ(TimeOf(RootChildren()[0]), 300u);

    // A verse without text is still edited in place.
    RightClick(600, kVerseY);
    EXPECT_EQ(popups, 2);
    host.verseAnswer = ConfirmVerse(-1, "now with words");
    Menu(ID_TIMELINE_EDIT);
    ASSERT_EQ(LyricsChildren().size(), 1u);
    auto* edited = dynamic_cast<VerseQv7Element*>(LyricsChildren()[0]);
    ASSERT_NE(edited, nullptr);
    EXPECT_EQ(edited->GetTimestamp(), 600);
    EXPECT_EQ(grid->GetCellValue(0, 1), "now with words");

    // The renamed verse is a new element, so it is painted to get a mark box before the
    // right-click.
    Shown();
    RightClick(600, kVerseY);
    Menu(ID_TIMELINE_REMOVE);
    EXPECT_TRUE(LyricsChildren().empty());
    EXPECT_EQ(grid->GetNumberRows(), 0);
    // All three are outside the tree by now (two replaced, one removed), so the test frees them.
    delete chord;
    delete verse;
    delete edited;
}

TEST_F(TimelineCanvasTest, DeleteErasesTheSelectionAndSpacePlaysAndPauses) {
    ChordQv7Element* chord = AddChord(300, "G");
    Shown();
    Key(WXK_DELETE);
    // With nothing selected, Delete leaves the chord linked and the document unmodified.
    EXPECT_EQ(chord->GetParent(), DocumentQv7Element::GetInstance()) << "nothing selected, nothing erased";
    EXPECT_FALSE(host.document.IsModified());

    Click(303, kChordY);
    Key('A');
    EXPECT_EQ(chord->GetParent(), DocumentQv7Element::GetInstance()) << "other keys do nothing";
    Key(WXK_DELETE);
    // An erased chord is unlinked (its parent is null) but not freed, so the test deletes it at
    // the end.
    EXPECT_EQ(chord->GetParent(), nullptr);
    EXPECT_TRUE(host.document.IsModified());

    AudioPlayer* player = AudioPlayer::GetInstance();
    // Space toggles between Playing and Paused; Stop then resets the player for later tests.
    Key(WXK_SPACE);
    EXPECT_EQ(player->GetState(), Playing);
    Key(WXK_SPACE);
    EXPECT_EQ(player->GetState(), Paused);
    player->Stop();
    delete chord;
}

// Keys the canvas does not use go on (the canvas leaves them unhandled), so that the frame's
// menu shortcuts act with the keyboard focus in the timeline; Delete and Space are its own.
TEST_F(TimelineCanvasTest, KeysItDoesNotUseGoOnToTheMenusShortcuts) {
    AddChord(300, "G");
    Shown();
    const struct {
        int code;
        bool control;
        bool used;
        const char* what;
    } keys[] = {
        {'S', true, false, "Ctrl+S"}, {'O', true, false, "Ctrl+O"}, {'N', true, false, "Ctrl+N"},
        {'Q', true, false, "Ctrl+Q"}, {WXK_F1, false, false, "F1"},   {'A', false, false, "A"},
        {WXK_DELETE, false, true, "Delete"}, {WXK_SPACE, false, true, "Space"},
    };
    for (const auto& key : keys) {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = key.code;
        event.SetControlDown(key.control);
        event.SetEventObject(canvas);
        // ProcessEvent returns true only when the canvas handles the key. Only Delete and Space
        // are handled; the rest stay free for the frame's shortcuts.
        EXPECT_EQ(canvas->GetEventHandler()->ProcessEvent(event), key.used) << key.what;
    }
    // The Space press above started playback; stopping keeps later tests independent.
    AudioPlayer::GetInstance()->Stop();
}

// The view keeps the play cursor in sight by whole units of 100 pixels.
TEST_F(TimelineCanvasTest, ScrollToKeepsThePixelInViewAndTheRulerFollows) {
    // The expected view starts depend on an 800-pixel-wide view.
    ASSERT_EQ(canvas->GetClientSize().GetWidth(), 800);
    const struct {
        int px;
        int start;
    } steps[] = {{1250, 1200}, {500, 500}, {1299, 500}, {1300, 1300}};
    for (const auto& step : steps) {
        canvas->ScrollTo(step.px);
        EXPECT_EQ(canvas->GetViewStartPx(), step.start) << step.px;
    }
    canvas->ScrollTo(1250);
    Shown();
    // The ruler takes the canvas's view start as its offset after the paint.
    EXPECT_EQ(ruler->GetOffset(), 1200);

    // Clicks land on picture pixels, not window pixels; and the scrolled part is painted.
    AddChord(1400, "E");
    const wxImage scrolled = Shown();
    EXPECT_GT(CountIn(scrolled, wxRect(200, 120, 40, 40), IsDark), 20) << "the chord name in the scrolled view";
    EXPECT_GT(CountIn(scrolled, wxRect(0, 16, 800, 98), IsWaveform), 0) << "the waveform in the scrolled view";
    Click(203, kChordY);
    EXPECT_EQ(NameOf(canvas->GetSelected()), "E");
}

TEST_F(TimelineCanvasTest, AnEmptiedTreeLeavesNoSelectionOrDrag) {
    AddChord(300, "G");
    Shown();
    Mouse(wxEVT_LEFT_DOWN, 303, kChordY, true);
    Mouse(wxEVT_MOTION, 320, kChordY, true);
    ASSERT_NE(canvas->GetSelected(), nullptr);
    // Forgetting the elements before freeing the tree drops the canvas's selection and drag, so
    // the release and Delete below touch no freed chord.
    canvas->ForgetElements();
    Qv7Deleter().Delete();
    EXPECT_EQ(canvas->GetSelected(), nullptr);
    EXPECT_FALSE(canvas->IsDragging());
    Mouse(wxEVT_LEFT_UP, 400, kChordY); // would move the freed chord
    Key(WXK_DELETE);
    EXPECT_FALSE(host.document.IsModified());
}

} // namespace
} // namespace canvas_testing
