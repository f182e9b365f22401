// The editor's dialogs, wizard pages and export progress dialog as windows, under a display:
// their texts and controls, and what their buttons make of the values set in them. Modal loops
// are run and ended from inside (CallAfter), never left waiting for a user.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/init.h>
#include <wx/progdlg.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include "document/ChordQv7Element.h"
#include "document/IdQv7Element.h"
#include "document/NameQv7Element.h"
#include "document/TimestampQv7Element.h"
#include "document/VerseQv7Element.h"
#include "editor/core/AudioPlayer.h"
#include "editor/ui/ControlIds.h"
#include "editor/ui/DialogEditingHost.h"
#include "editor/ui/EditingDialogs.h"
#include "editor/ui/ExportProgress.h"
#include "editor/ui/PixelTime.h"
#include "editor/ui/VideoExportChoices.h"
#include "editor/ui/VideoWizardPages.h"
#include "editor/ui/WizardExportHost.h"
#include "language/Lexicant.h"
#include "platform/win/MessageBox.h"
#include "platform/wxhooks/testkit/GuiTestKit.h"

namespace {

// A GUI application for the whole test process, with the English texts; a failed toolkit
// assertion fails the test instead of opening a box.
const ::testing::Environment* const gui =
    ::testing::AddGlobalTestEnvironment(new guitest::GuiEnvironment(VELORIN_BIN_DIR "/Language.idm"));

using guitest::Click;
using guitest::Utf8;
// Expected texts are read from the Lexicant singleton loaded by the environment above, so the
// tests compare against the loaded language file and not fixed wording.
std::string Text(const char* section, const char* key) { return Lexicant::GetInstance()->GetText(section, key); }

// Runs the dialog's modal loop with the steps done inside it; a loop the steps leave open is
// ended with wxID_ABORT so that the test sees it.
int ShowModalDoing(wxDialog& dialog, const std::function<void()>& steps) {
    // CallAfter queues the lambda; it runs only once ShowModal's own event loop is processing
    // events. The steps are copied into it, and the dialog is taken by reference because ShowModal
    // blocks until the lambda has run.
    dialog.CallAfter([&dialog, steps] {
        steps();
        // If the steps already ended the loop, for example by clicking OK, IsModal is false and
        // the dialog's own return code stands.
        if (dialog.IsModal()) dialog.EndModal(wxID_ABORT);
    });
    return dialog.ShowModal();
}

// The test deletes chords handed out by the dialogs, each child first.
void DeleteChord(ChordQv7Element* chord) {
    for (int i = 0; i < chord->GetChildrenCount(); ++i) delete chord->GetChild(i); // children are not owned
    delete chord;
}

} // namespace

TEST(AboutDlg, ShowsTheAboutPictureUnderItsCaption) {
    AboutDlg dialog(nullptr, 1, "caption of the caller");
    // The title comes from the language file, not from the caption passed to the constructor.
    EXPECT_EQ(Utf8(dialog.GetTitle()), Text("MenuHelpAbout", "Title"));
    EXPECT_EQ(dialog.GetName(), "dialog");
    EXPECT_EQ(dialog.GetClientSize(), wxSize(250, 280));
    auto* picture = dynamic_cast<wxStaticBitmap*>(dialog.FindWindow("staticBitmap"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetBitmap().GetSize(), wxSize(250, 250));
}

// A box of a picture and no button: Escape closes it as its close box does.
TEST(AboutDlg, EscapeClosesIt) {
    AboutDlg dialog(nullptr, 1);
    EXPECT_EQ(ShowModalDoing(dialog,
                             [&dialog] {
                                 // Escape is sent as a char-hook event straight to the dialog's
                                 // handler. The dialog has no Cancel button, yet the loop ends
                                 // with wxID_CANCEL.
                                 wxKeyEvent escape(wxEVT_CHAR_HOOK);
                                 escape.m_keyCode = WXK_ESCAPE;
                                 escape.SetEventObject(&dialog);
                                 dialog.GetEventHandler()->ProcessEvent(escape);
                             }),
              wxID_CANCEL);
}

TEST(LyricsDlg, HasItsTextsControlsAndTheVerseToEdit) {
    // Arguments: parent, the verse text, the pixel the verse will be placed at, then further
    // values and a caption that does not become the title.
    LyricsDlg dialog(nullptr, wxString::FromUTF8("Ó meu amor"), 0, 1, "caption of the caller");
    EXPECT_EQ(Utf8(dialog.GetTitle()), Text("LyricsDlg", "Title"));
    EXPECT_EQ(dialog.GetClientSize(), wxSize(345, 130));
    wxTextCtrl* text = dialog.GetTextCtrl();
    EXPECT_EQ(text->GetId(), ID_VERSE_TEXT);
    EXPECT_EQ(Utf8(text->GetValue()), "Ó meu amor");
    EXPECT_EQ(text->GetPosition(), wxPoint(30, 30));
    auto* ok = dynamic_cast<wxButton*>(dialog.FindWindow(wxID_OK));
    auto* cancel = dynamic_cast<wxButton*>(dialog.FindWindow(wxID_CANCEL));
    ASSERT_TRUE(ok && cancel);
    EXPECT_EQ(ok->GetLabel(), "OK");
    EXPECT_EQ(Utf8(cancel->GetLabel()), Text("Common", "Cancel"));
    EXPECT_EQ(dialog.GetDefaultItem(), ok);
    // No verse exists until OK is pressed with a non-empty text.
    EXPECT_EQ(dialog.GetVerse(), nullptr);
}

TEST(LyricsDlg, AVerseLongerThan35CharactersCannotBeTyped) {
    LyricsDlg dialog(nullptr, wxString(), 0);
    for (int typed = 0; typed < 40; ++typed) // one key at a time, as typed
        dialog.GetTextCtrl()->WriteText("a");
    EXPECT_EQ(dialog.GetTextCtrl()->GetValue().length(), 35u);
}

TEST(LyricsDlg, ALongerVerseOfTheDocumentIsShownWhole) {
    const wxString verse = wxString::FromUTF8("Quarenta caracteres de um verso já salvo!");
    ASSERT_GT(verse.length(), 35u);
    // Text given to the constructor is not cut to the typing limit.
    LyricsDlg dialog(nullptr, verse, 0);
    EXPECT_EQ(dialog.GetTextCtrl()->GetValue(), verse);
}

TEST(LyricsDlg, OkMakesTheVerseAtThePixelsTimeUnderTheCurrentZoom) {
    LyricsDlg dialog(nullptr, wxString(), 7);
    dialog.GetTextCtrl()->SetValue(wxString::FromUTF8("Canção"));
    const int result = ShowModalDoing(dialog, [&] { Click(dialog.FindWindow(wxID_OK)); });
    EXPECT_EQ(result, wxID_OK);
    VerseQv7Element* verse = dialog.GetVerse();
    ASSERT_NE(verse, nullptr);
    EXPECT_EQ(Utf8(verse->GetText()), "Canção");
    // The timestamp is derived from pixel 7 and the player's current pixels per millisecond,
    // through the same MsAtPixel conversion.
    EXPECT_EQ(verse->GetTimestamp(), MsAtPixel(7, AudioPlayer::GetInstance()->PixelsPerMs()));
    // The verse belongs to the test once GetVerse returns it.
    delete verse;
}

TEST(LyricsDlg, AnEmptyTextEndsWithOkAndNoVerse) {
    LyricsDlg dialog(nullptr, wxString(), 0);
    EXPECT_EQ(ShowModalDoing(dialog, [&] { Click(dialog.FindWindow(wxID_OK)); }), wxID_OK);
    EXPECT_EQ(dialog.GetVerse(), nullptr);
}

TEST(LyricsDlg, CancelAndTheCloseBoxEndWithoutAVerse) {
    LyricsDlg dialog(nullptr, "la la", 0);
    EXPECT_EQ(ShowModalDoing(dialog, [&] { Click(dialog.FindWindow(wxID_CANCEL)); }), wxID_CANCEL);
    // The same dialog is shown a second time; closing it by its close box also gives wxID_CANCEL.
    EXPECT_EQ(ShowModalDoing(dialog, [&] { dialog.Close(); }), wxID_CANCEL);
    EXPECT_EQ(dialog.GetVerse(), nullptr);
}

TEST(WriteChordDlg, OffersTheNamesAndOpensWithTheChordToEdit) {
    wxArrayString names;
    names.Add("C");
    names.Add("Am7");
    // The names list fills the combo box in order; "Am7" is the chord being edited and starts as
    // its value.
    WriteChordDlg dialog(nullptr, names, "Am7", 0, 1, "caption of the caller");
    EXPECT_EQ(Utf8(dialog.GetTitle()), Text("WriteChordDlg", "Title"));
    EXPECT_EQ(dialog.GetClientSize(), wxSize(210, 140));
    wxComboBox* combo = dialog.GetComboBox();
    EXPECT_EQ(combo->GetName(), "comboBox");
    ASSERT_EQ(combo->GetCount(), 2u);
    EXPECT_EQ(combo->GetString(1), "Am7");
    EXPECT_EQ(combo->GetValue(), "Am7");
    EXPECT_FALSE(combo->HasFlag(wxCB_READONLY)) << "names not in the list can be typed";
    EXPECT_EQ(dialog.GetChord(), nullptr);
}

TEST(WriteChordDlg, TheDatabaseNamesAreOffered) {
    const wxArrayString names = WriteChordDlg::DatabaseNames();
    // The names come from the chord database, which holds more than 100 of them.
    EXPECT_GT(names.size(), 100u);
    EXPECT_NE(names.Index("Am7"), wxNOT_FOUND);
}

TEST(WriteChordDlg, ARefusedNameIsToldAndTheDialogStaysForAnotherTry) {
    WriteChordDlg dialog(nullptr, wxArrayString(), wxString(), 0);
    win::MessageBoxRecorder boxes;
    bool stayedOpen = false;
    // Both attempts run inside one modal loop. After "Xyz" is refused the dialog must still be
    // modal with no chord; "C7M" then closes it with OK.
    const int result = ShowModalDoing(dialog, [&] {
        dialog.GetComboBox()->SetValue("Xyz");
        Click(dialog.FindWindow(wxID_OK));
        stayedOpen = dialog.IsModal() && dialog.GetChord() == nullptr;
        dialog.GetComboBox()->SetValue("C7M");
        Click(dialog.FindWindow(wxID_OK));
    });
    EXPECT_TRUE(stayedOpen);
    // Only the refused name produced a message box.
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text, Text("WriteChordDlg", "erroChord"));
    EXPECT_EQ(boxes.Calls()[0].caption, Text("VelorinEditor", "Title"));
    EXPECT_EQ(result, wxID_OK);
    ChordQv7Element* chord = dialog.GetChord();
    ASSERT_NE(chord, nullptr);
    ASSERT_NE(chord->GetChordName(), nullptr);
    // The accepted spelling "C7M" is stored as the database's "Cmaj7".
    EXPECT_EQ(chord->GetChordName()->GetName(), "Cmaj7") << "stored in the database's spelling";
    ASSERT_NE(chord->GetChordTimestamp(), nullptr);
    // Pixel 0 gives timestamp 0.
    EXPECT_EQ(chord->GetChordTimestamp()->GetTimestamp(), 0u);
    ASSERT_NE(chord->GetChordId(), nullptr);
    EXPECT_NE(chord->GetChordId()->GetId(), 0);
    DeleteChord(chord);
}

TEST(WriteChordDlg, CancelAndTheCloseBoxEndWithoutAChord) {
    WriteChordDlg dialog(nullptr, wxArrayString(), "Am", 0);
    EXPECT_EQ(ShowModalDoing(dialog, [&] { Click(dialog.FindWindow(wxID_CANCEL)); }), wxID_CANCEL);
    EXPECT_EQ(ShowModalDoing(dialog, [&] { dialog.Close(); }), wxID_CANCEL);
    EXPECT_EQ(dialog.GetChord(), nullptr);
}

// The modal dialog of that class now on screen; null when there is none.
template <class Dialog>
Dialog* OpenDialog() {
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<Dialog*>(window); dialog != nullptr && dialog->IsModal()) return dialog;
    return nullptr;
}

// Does the steps inside the next modal loop; a dialog they leave open is ended with wxID_ABORT.
void InsideTheNextModalLoop(const std::function<void()>& steps) {
    // Queued on the application rather than a dialog, because the dialog does not exist yet. It
    // must be called before the code that opens the modal loop, and the lambda runs once that loop
    // handles pending calls.
    wxTheApp->CallAfter([steps] {
        steps();
        // Ends whichever dialog is still modal, so a test whose steps fail returns instead of
        // hanging.
        if (auto* dialog = OpenDialog<wxDialog>()) dialog->EndModal(wxID_ABORT);
    });
}

TEST(DialogEditingHost, HandsTheConfirmedChordToTheCommand) {
    DialogEditingHost host(nullptr, WriteChordDlg::DatabaseNames());
    InsideTheNextModalLoop([] {
        WriteChordDlg* dialog = OpenDialog<WriteChordDlg>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetComboBox()->GetValue(), "Am") << "opens with the chord to edit";
        dialog->GetComboBox()->SetValue("G");
        Click(dialog->FindWindow(wxID_OK));
    });
    ChordQv7Element* chord = nullptr;
    // The host opens the chord dialog with "Am" and fills the out parameter with the chord
    // confirmed as "G", returning the dialog's result.
    EXPECT_EQ(host.ShowChordDialog("Am", 0, chord), wxID_OK);
    ASSERT_NE(chord, nullptr);
    EXPECT_EQ(chord->GetChordName()->GetName(), "G");
    DeleteChord(chord);
}

TEST(DialogEditingHost, ACancelledVerseDialogGivesNoVerse) {
    DialogEditingHost host(nullptr, wxArrayString());
    InsideTheNextModalLoop([] {
        LyricsDlg* dialog = OpenDialog<LyricsDlg>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetTextCtrl()->GetValue(), "la la");
        Click(dialog->FindWindow(wxID_CANCEL));
    });
    VerseQv7Element* verse = nullptr;
    // On cancel the host returns wxID_CANCEL and leaves the out parameter null.
    EXPECT_EQ(host.ShowVerseDialog("la la", 0, verse), wxID_CANCEL);
    EXPECT_EQ(verse, nullptr);
}

class VideoExportWizardTest : public ::testing::Test {
protected:
    // A new wizard for each test, with no parent window.
    VideoExportWizard wizard{nullptr};
};

TEST_F(VideoExportWizardTest, PagesFollowInTheirOrderForTheFretboard) {
    InstrumentWizardPage* instrument = wizard.GetInstrumentPage();
    // Selection 0, the first instrument, is the default, and its next page is the fretboard page.
    EXPECT_EQ(instrument->GetSelection(), 0);
    EXPECT_EQ(instrument->GetPrev(), nullptr);
    EXPECT_EQ(instrument->GetNext(), wizard.GetFretboardPage());
    EXPECT_EQ(wizard.GetFretboardPage()->GetNext(), wizard.GetLabelsPage());
    EXPECT_EQ(wizard.GetLabelsPage()->GetPrev(), wizard.GetFretboardPage());
    EXPECT_EQ(wizard.GetLabelsPage()->GetNext(), wizard.GetVideoTypePage());
    EXPECT_EQ(wizard.GetVideoTypePage()->GetPrev(), wizard.GetLabelsPage());
    EXPECT_EQ(wizard.GetVideoTypePage()->GetNext(), nullptr);
    EXPECT_EQ(Utf8(wizard.GetWizard()->GetTitle()), Text("MenuFile", "WizardTitle"));
}

TEST_F(VideoExportWizardTest, TheKeyboardSkipsTheFretboardPageBothWays) {
    // Choosing the keyboard changes both links, so GetNext and GetPrev follow the current
    // selection and are not fixed links.
    wizard.GetInstrumentPage()->GetRadioBox()->SetSelection(1);
    EXPECT_EQ(wizard.GetInstrumentPage()->GetNext(), wizard.GetLabelsPage());
    EXPECT_EQ(wizard.GetLabelsPage()->GetPrev(), wizard.GetInstrumentPage());
}

TEST_F(VideoExportWizardTest, PagesShowTheirChoices) {
    wxRadioBox* instruments = wizard.GetInstrumentPage()->GetRadioBox();
    ASSERT_EQ(instruments->GetCount(), 2u);
    EXPECT_EQ(Utf8(instruments->GetString(1)), Text("InstrumentWizardPage", "Keyboard"));
    wxRadioBox* labels = wizard.GetLabelsPage()->GetRadioBox();
    ASSERT_EQ(labels->GetCount(), 3u);
    EXPECT_EQ(Utf8(labels->GetString(2)), Text("LabelsWizardPage", "Intervals"));
    labels->SetSelection(2);
    EXPECT_EQ(wizard.GetLabelsPage()->GetSelection(), 2);
    EXPECT_EQ(Utf8(wizard.GetFretboardPage()->GetFrontButton()->GetLabel()), Text("FretboardWizardPage", "Front"));
    EXPECT_EQ(Utf8(wizard.GetVideoTypePage()->GetRadioBox()->GetString(1)), Text("VideoTypeWizardPage", "Mp4"));
}

TEST_F(VideoExportWizardTest, FretboardPositionFollowsTheSelectedButton) {
    FretboardWizardPage* page = wizard.GetFretboardPage();
    // Standard is taken when no other button is set.
    EXPECT_EQ(page->GetPosition(), 1) << "Standard while nothing else is chosen";
    struct Case {
        wxRadioButton* button;
        int position;
    } const cases[] = {
        {page->GetFrontButton(), 0},
        {page->GetFrontReversedButton(), 2},
        {page->GetStandardReversedButton(), 3},
        {page->GetStandardButton(), 1},
    };
    // Standard is set last, after the others, to show the position goes back to 1.
    for (const Case& c : cases) {
        c.button->SetValue(true);
        EXPECT_EQ(page->GetPosition(), c.position);
    }
}

TEST_F(VideoExportWizardTest, AnEmptyFileNameKeepsTheLastPage) {
    VideoTypeWizardPage* page = wizard.GetVideoTypePage();
    win::MessageBoxRecorder boxes;
    // Refusing the transfer keeps the wizard on this page; the box text explains the missing name.
    EXPECT_FALSE(page->TransferDataFromWindow());
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text, Text("MenuFile", "NoFileName"));
    EXPECT_EQ(boxes.Calls()[0].caption, Text("VelorinEditor", "Title"));
    page->GetFileNameCtrl()->SetValue("/tmp/song");
    EXPECT_TRUE(page->TransferDataFromWindow());
    // A valid name passes without another message box.
    EXPECT_EQ(boxes.Calls().size(), 1u);
}

TEST_F(VideoExportWizardTest, TheFileNameGetsTheChosenTypesExtension) {
    VideoTypeWizardPage* page = wizard.GetVideoTypePage();
    page->GetFileNameCtrl()->SetValue("/tmp/song.WMV");
    // Type 0 is WMV; the upper-case ".WMV" already matches it, so the name is kept as typed.
    EXPECT_EQ(page->GetFileName(), "/tmp/song.WMV");
    page->GetRadioBox()->SetSelection(1);
    EXPECT_EQ(page->GetSelection(), 1);
    // For MP4 the extension is appended to the whole name, not swapped.
    EXPECT_EQ(page->GetFileName(), "/tmp/song.WMV.mp4");
    EXPECT_NE(page->FindWindow(ID_VIDEO_FILE_BROWSE), nullptr);
}

// The browse button's "..." shows: the button is at least as large as its label needs, and the
// file name row sits inside its group box.
TEST_F(VideoExportWizardTest, TheBrowseButtonShowsItsLabel) {
    VideoTypeWizardPage* page = wizard.GetVideoTypePage();
    wxWindow* browse = page->FindWindow(ID_VIDEO_FILE_BROWSE);
    ASSERT_NE(browse, nullptr);
    // The button's size must reach its best size in both directions, or its label is cut.
    EXPECT_GE(browse->GetSize().x, browse->GetBestSize().x);
    EXPECT_GE(browse->GetSize().y, browse->GetBestSize().y);
    const wxRect row = browse->GetRect().Union(page->GetFileNameCtrl()->GetRect());
    wxWindow* box = nullptr;
    for (wxWindow* child : page->GetChildren())
        if (child->GetName() == "groupBox") box = child;
    ASSERT_NE(box, nullptr);
    // The browse button and the text field together form the row, which must fit inside the
    // "groupBox" child and with no overlap between the two.
    EXPECT_TRUE(box->GetRect().Contains(row)) << "the row inside its box";
    EXPECT_FALSE(browse->GetRect().Intersects(page->GetFileNameCtrl()->GetRect()));
}

// The "..." button's save dialog has the wizard's caption and opens in the document's folder
// with its name and the video type's extension, or, once a name is typed, with that one.
TEST(VideoTypePage, TheBrowseDialogProposesTheDocumentsFolderAndName) {
    // The document path gives the folder and base name the browse dialog proposes when no name is
    // typed.
    VideoExportWizard wizard(nullptr, wxString::FromUTF8("/home/ana/músicas/My Song.qv7"));
    VideoTypeWizardPage* page = wizard.GetVideoTypePage();
    struct Seen {
        std::string message, folder, name, wildcard;
    };
    const auto browse = [page](int type, const char* typed) {
        page->GetRadioBox()->SetSelection(type);
        page->GetFileNameCtrl()->SetValue(wxString::FromUTF8(typed));
        // ModalAnswers answers the next modal dialog with the function. Cancel is returned for the
        // file dialog so nothing is chosen; any other dialog is aborted.
        guitest::ModalAnswers dialogs;
        Seen seen;
        dialogs.Add([&seen](wxDialog& dialog) {
            auto* files = dynamic_cast<wxFileDialog*>(&dialog);
            if (files == nullptr) return static_cast<int>(wxID_ABORT);
            seen = {Utf8(files->GetMessage()), Utf8(files->GetDirectory()), Utf8(files->GetFilename()),
                    Utf8(files->GetWildcard())};
            return static_cast<int>(wxID_CANCEL);
        });
        Click(page->FindWindow(ID_VIDEO_FILE_BROWSE));
        // No answer left pending means the click really opened a modal dialog.
        EXPECT_EQ(dialogs.Pending(), 0u);
        return seen;
    };
    const struct {
        int type;
        const char* typed;
        const char* folder;
        const char* name;
    } cases[] = {
        {VIDEO_TYPE_WMV, "", "/home/ana/músicas", "My Song.wmv"},
        {VIDEO_TYPE_MP4, "", "/home/ana/músicas", "My Song.mp4"},
        {VIDEO_TYPE_MP4, "/tmp/clips/take.two.wmv", "/tmp/clips", "take.two.mp4"},
    };
    for (const auto& c : cases) {
        const Seen seen = browse(c.type, c.typed);
        EXPECT_EQ(seen.message, Text("MenuFile", "WizardTitle")) << c.name;
        EXPECT_EQ(seen.folder, c.folder) << c.name;
        EXPECT_EQ(seen.name, c.name);
        EXPECT_EQ(seen.wildcard, Utf8(VideoExportChoices::FileWildcard(c.type))) << c.name;
        EXPECT_EQ(Utf8(page->GetFileNameCtrl()->GetValue()), c.typed) << "Cancel keeps what was there";
    }
}

TEST_F(VideoExportWizardTest, CancellingTheWizardEndsTheRunWithoutFinish) {
    wizard.GetWizard()->CallAfter([this] {
        // Clicking Cancel ends the wizard's loop. The fallback only runs if it did not, so a
        // failure cannot hang the test.
        Click(wizard.GetWizard()->FindWindow(wxID_CANCEL));
        if (wizard.GetWizard()->IsModal()) wizard.GetWizard()->EndModal(wxID_ABORT);
    });
    // Run returns false for a run ended without Finish.
    EXPECT_FALSE(wizard.Run());
}

TEST_F(VideoExportWizardTest, NextAndBackSkipTheFretboardForTheKeyboardAndFinishNeedsAFileName) {
    wxWizard* window = wizard.GetWizard();
    std::vector<wxWizardPage*> visited;
    win::MessageBoxRecorder boxes;
    window->CallAfter([&] {
        // Each press records the page shown after the click.
        auto press = [&](wxWindowID id) {
            Click(window->FindWindow(id));
            visited.push_back(window->GetCurrentPage());
        };
        visited.push_back(window->GetCurrentPage());
        wizard.GetInstrumentPage()->GetRadioBox()->SetSelection(1);
        press(wxID_FORWARD); // to the labels
        press(wxID_BACKWARD); // back to the instrument
        press(wxID_FORWARD);
        press(wxID_FORWARD); // to the video type
        // Forward on the last page with no file name triggers the message box and the wizard stays
        // on that page.
        press(wxID_FORWARD); // no file name: stays
        wizard.GetVideoTypePage()->GetFileNameCtrl()->SetValue("/tmp/clip");
        press(wxID_FORWARD); // finishes
        // Reached only if Finish did not end the run; Run then returns false and the test fails.
        if (window->IsModal()) window->EndModal(wxID_CANCEL); // not finished: fail, do not wait
    });
    EXPECT_TRUE(wizard.Run());
    // Expected trail: instrument, labels, back to instrument, labels again, video type, and video
    // type once more after the refused Forward.
    const std::vector<wxWizardPage*> expected = {
        wizard.GetInstrumentPage(), wizard.GetLabelsPage(), wizard.GetInstrumentPage(), wizard.GetLabelsPage(),
        wizard.GetVideoTypePage(), wizard.GetVideoTypePage()};
    ASSERT_GE(visited.size(), expected.size());
    EXPECT_EQ(std::vector<wxWizardPage*>(visited.begin(), visited.begin() + expected.size()), expected);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text, Text("MenuFile", "NoFileName"));
    // The default WMV type adds ".wmv" to the typed name.
    EXPECT_EQ(wizard.GetVideoTypePage()->GetFileName(), "/tmp/clip.wmv");
}

TEST(ExportProgress, ShowsFromBeginToEnd) {
    ExportProgress progress("Exporting", "Making the video frames", nullptr);
    // No window exists until Begin.
    EXPECT_EQ(progress.GetDialog(), nullptr);
    progress.Begin(65000);
    wxProgressDialog* dialog = progress.GetDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetTitle(), "Exporting");
    EXPECT_EQ(dialog->GetRange(), 65000);
    EXPECT_EQ(dialog->GetMessage(), "Making the video frames");
    wxWindow* cancel = dialog->FindWindow(wxID_CANCEL);
    ASSERT_NE(cancel, nullptr);
    // The Cancel button's centre must lie within 2 pixels of the dialog's centre.
    const int middle = cancel->GetPosition().x + cancel->GetSize().x / 2;
    EXPECT_NEAR(middle, dialog->GetClientSize().x / 2, 2) << "Cancel centred";
    progress.End();
    EXPECT_EQ(progress.GetDialog(), nullptr);
    // End destroys the window and resets the range to 0.
    EXPECT_EQ(progress.GetRange(), 0);
}

TEST(ExportProgress, ValuesOutsideTheRangeAreIgnoredButRefresh) {
    ExportProgress progress("Exporting", "Frames", nullptr);
    progress.Begin(1000);
    progress.SetValue(400);
    EXPECT_EQ(progress.GetDialog()->GetValue(), 400);
    progress.SetValue(-5);
    progress.SetValue(1001);
    // -5 and 1001 fall outside 0..1000, so the value stays 400.
    EXPECT_EQ(progress.GetValue(), 400);
    EXPECT_EQ(progress.GetDialog()->GetValue(), 400);
    progress.SetMessage("Converting");
    EXPECT_EQ(progress.GetDialog()->GetMessage(), "Converting");
    progress.SetValue(500);
    // SetValue refreshes the bar but does not replace the message set before.
    EXPECT_EQ(progress.GetDialog()->GetMessage(), "Converting") << "the text stays";
}

TEST(ExportProgress, CancelStopsTheVideoGenerator) {
    ExportProgress progress("Exporting", "Frames", nullptr);
    progress.Begin(1000);
    // The callback returns true to keep the export going and false once Cancel has been pressed.
    const VideoProgress report = progress.AsVideoProgress();
    EXPECT_TRUE(report(67));
    EXPECT_EQ(progress.GetValue(), 67);
    Click(progress.GetDialog()->FindWindow(wxID_CANCEL));
    EXPECT_FALSE(report(134));
    EXPECT_TRUE(progress.IsCancelled());
    // Even an ignored value still reads the cancel state.
    progress.SetValue(5000); // out of range: still reads the cancel state
    EXPECT_TRUE(progress.IsCancelled());
    progress.Begin(1000);
    // Begin clears an earlier cancel.
    EXPECT_FALSE(progress.IsCancelled()) << "a new run starts afresh";
}

TEST(WizardExportHost, TheWizardsAnswersBecomeTheRequest) {
    WizardExportHost host(nullptr, wxString());
    InsideTheNextModalLoop([] {
        auto* wizard = OpenDialog<wxWizard>();
        ASSERT_NE(wizard, nullptr);
        auto* instrument = dynamic_cast<InstrumentWizardPage*>(wizard->GetCurrentPage());
        ASSERT_NE(instrument, nullptr);
        // The default instrument is 0, so Forward leads to the fretboard page.
        Click(wizard->FindWindow(wxID_FORWARD));
        auto* fretboard = dynamic_cast<FretboardWizardPage*>(wizard->GetCurrentPage());
        ASSERT_NE(fretboard, nullptr);
        // Front reversed is position 2.
        fretboard->GetFrontReversedButton()->SetValue(true);
        Click(wizard->FindWindow(wxID_FORWARD));
        auto* labels = dynamic_cast<LabelsWizardPage*>(wizard->GetCurrentPage());
        ASSERT_NE(labels, nullptr);
        labels->GetRadioBox()->SetSelection(1);
        Click(wizard->FindWindow(wxID_FORWARD));
        auto* videoType = dynamic_cast<VideoTypeWizardPage*>(wizard->GetCurrentPage());
        ASSERT_NE(videoType, nullptr);
        videoType->GetRadioBox()->SetSelection(1);
        // MP4 (type 1) with "/tmp/clip" yields "/tmp/clip.mp4" in the request.
        videoType->GetFileNameCtrl()->SetValue("/tmp/clip");
        Click(wizard->FindWindow(wxID_FORWARD));
    });
    VideoExportRequest request;
    ASSERT_TRUE(host.AskChoices(request));
    EXPECT_EQ(request.instrument, 0);
    EXPECT_EQ(request.fretboardPosition, 2);
    EXPECT_EQ(request.labelType, 1);
    EXPECT_EQ(request.videoType, 1);
    EXPECT_EQ(request.fileName, "/tmp/clip.mp4");
}

TEST(WizardExportHost, ACancelledWizardAsksNothingMore) {
    WizardExportHost host(nullptr, wxString());
    InsideTheNextModalLoop([] {
        auto* wizard = OpenDialog<wxWizard>();
        ASSERT_NE(wizard, nullptr);
        Click(wizard->FindWindow(wxID_CANCEL));
    });
    VideoExportRequest request;
    // AskChoices returns false when the wizard is cancelled.
    EXPECT_FALSE(host.AskChoices(request));
}

TEST(WizardExportHost, ShowsProgressFromBeginToEndAndPassesCancelOn) {
    WizardExportHost host(nullptr, wxString());
    // A null callback means no progress is watched outside an export.
    EXPECT_TRUE(host.FrameProgress() == nullptr) << "nothing watches outside an export";
    host.BeginProgress(1000);
    ASSERT_NE(host.GetProgress(), nullptr);
    wxProgressDialog* dialog = host.GetProgress()->GetDialog();
    ASSERT_NE(dialog, nullptr);
    // The title comes from the language file.
    EXPECT_EQ(Utf8(dialog->GetTitle()), Text("VideoProgressDlg", "Title"));
    const VideoProgress frames = host.FrameProgress();
    EXPECT_TRUE(frames(500));
    EXPECT_EQ(dialog->GetValue(), 500);
    host.SetProgressMessage("Converting");
    EXPECT_EQ(dialog->GetMessage(), "Converting");
    ASSERT_NE(dialog->FindWindow(wxID_CANCEL), nullptr);
    EXPECT_TRUE(dialog->FindWindow(wxID_CANCEL)->IsEnabled());
    Click(dialog->FindWindow(wxID_CANCEL));
    // After Cancel is clicked in the host's dialog, the frame callback asks the export to stop.
    EXPECT_FALSE(frames(567));
    host.EndProgress();
    EXPECT_EQ(host.GetProgress(), nullptr);
    // After EndProgress the callback kept from before reports true, so it no longer reads the
    // ended run's cancel state.
    EXPECT_TRUE(frames(600)) << "a callback kept past the end cancels nothing";

    // A step that cannot be stopped shows Cancel greyed out.
    host.BeginProgress(1000);
    host.DisableCancel();
    // DisableCancel greys out the Cancel button in the current progress dialog.
    EXPECT_FALSE(host.GetProgress()->GetDialog()->FindWindow(wxID_CANCEL)->IsEnabled());
    host.EndProgress();
}
