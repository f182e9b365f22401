// The progress dialog itself, under a display: its fixed texts, and its Cancel button
// stopping an analysis through the one-message pump.

#include <gtest/gtest.h>

#include <memory>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/init.h>
#include <wx/stattext.h>

#include "RecognitionFixtures.h"
#include "platform/sonora/AudioFile.h"
#include "platform/wxhooks/testkit/GuiTestKit.h"
#include "plugin/AudioAnalyzer.h"
#include "plugin/AudioFileFactory.h"
#include "plugin/HarmonicPerformance.h"
#include "plugin/ProgressDialog.h"
#include "plugin/ProgressManager.h"

namespace {

// A GUI application for the whole test process, as the media player provides one.
class GuiEnvironment : public ::testing::Environment
{
public:
    // Runs once for the whole process, before the first test. The application object is handed to
    // the test kit with an application name, and then its OnInit must succeed, or the
    // environment's set-up fails.
    void SetUp() override
    {
        guitest::StartToolkit(new wxApp(), "plugin-recognition-dialog");
        ASSERT_TRUE(wxTheApp->CallOnInit());
    }
    // Runs after the last test, so the wx state is torn down only once all dialogs have been used.
    void TearDown() override { wxEntryCleanup(); }
};

// gtest takes ownership of the environment. Registering it in a namespace-scope initialiser puts
// it in place before the tests run, without a custom main.
const ::testing::Environment* const gui = ::testing::AddGlobalTestEnvironment(new GuiEnvironment());

// The pump of a wxWidgets host: delivers what is queued for the windows.
bool DispatchQueued()
{
    // Delivers every event queued with wxPostEvent, such as the Cancel click posted in
    // CancelStopsTheAnalysis. It returns true after each round.
    wxTheApp->ProcessPendingEvents();
    return true;
}

} // namespace

TEST(ProgressDialog, HasItsFixedTextsBeforeAnythingIsSet)
{
    // The cancel callback is empty because this test never clicks.
    std::unique_ptr<ProgressWindow> window = CreateProgressDialogWindow([] {});
    ASSERT_NE(window, nullptr);
    // The static_cast relies on the default factory giving a ProgressDialogWindow.
    ProgressDialog* dialog = static_cast<ProgressDialogWindow*>(window.get())->GetDialog();
    EXPECT_EQ(dialog->GetTitle().utf8_str(), std::string("Processing song..."));
    EXPECT_EQ(dialog->GetLabelControl()->GetLabel().utf8_str(), std::string("Loading file..."));
    // FindWindow searches the dialog's children by id. The dynamic_cast also checks that the child
    // found is a real wxButton.
    auto* cancel = dynamic_cast<wxButton*>(dialog->FindWindow(ProgressWindow::kCancelButtonId));
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->GetLabel().utf8_str(), std::string("Cancel"));
    EXPECT_EQ(dialog->GetProgressBar()->GetId(), ProgressWindow::kProgressBarId);
    EXPECT_FALSE(dialog->IsShown()) << "created hidden";
    // The dialog is built without the system-menu style flag.
    EXPECT_FALSE(dialog->HasFlag(wxSYSTEM_MENU));
    EXPECT_FALSE(dialog->ShouldPreventAppExit()) << "the player still ends while the dialog is hidden";
}

TEST(ProgressDialog, OnlyTheCancelButtonCancels)
{
    int cancels = 0;
    std::unique_ptr<ProgressWindow> window = CreateProgressDialogWindow([&] { ++cancels; });
    ProgressDialog* dialog = static_cast<ProgressDialogWindow*>(window.get())->GetDialog();
    window->Show();
    // Close returns false when the close event is vetoed, and the dialog stays on screen.
    EXPECT_FALSE(dialog->Close()) << "closing is refused";
    EXPECT_TRUE(dialog->IsShown());
    // A button event with wxID_CANCEL, as a dialog sends for Escape, must not reach the callback:
    // only kCancelButtonId counts.
    wxCommandEvent escape(wxEVT_BUTTON, wxID_CANCEL);
    dialog->ProcessWindowEvent(escape);
    EXPECT_EQ(cancels, 0);
    wxCommandEvent click(wxEVT_BUTTON, ProgressWindow::kCancelButtonId);
    // The event is processed on the button itself, so it travels up to the dialog's handler as a
    // real click would.
    dialog->FindWindow(ProgressWindow::kCancelButtonId)->ProcessWindowEvent(click);
    EXPECT_EQ(cancels, 1);
}

TEST(ProgressDialog, ShowsTheCaptionTaskAndProgress)
{
    ProgressManager& progress = *ProgressManager::Instance();
    progress.Show("Song caption");
    ASSERT_TRUE(progress.HasWindow());
    // The dialog is reached as the parent of its Cancel button, because FindWindowById searches
    // every top-level window by id.
    auto* dialog = dynamic_cast<ProgressDialog*>(wxWindow::FindWindowById(ProgressWindow::kCancelButtonId)->GetParent());
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(dialog->GetTitle().utf8_str(), std::string("Song caption"));

    const int id = progress.BeginTask("Reading", 4);
    EXPECT_EQ(dialog->GetLabelControl()->GetLabel().utf8_str(), std::string("Reading"));
    // The only open task sets the bar's range to its total.
    EXPECT_EQ(dialog->GetProgressBar()->GetRange(), 4);
    progress.Step(id);
    progress.Step(id);
    EXPECT_EQ(dialog->GetProgressBar()->GetValue(), 2);
    progress.EndTask(id);
    progress.Hide();
    EXPECT_FALSE(dialog->IsShown());
}

TEST(ProgressDialog, CancelStopsTheAnalysis)
{
    // The analysis reads texts such as its task label from the loaded language.
    fixtures::LoadTestLanguage();
    fixtures::TempFolder folder;
    const std::string path = folder.Path("song.wav");
    // One part: four MIDI notes held for six seconds.
    ASSERT_TRUE(fixtures::WriteSong(path, {{{48, 60, 64, 67}, 6.0}}));
    std::unique_ptr<sonora::AudioFile> file(AudioFileFactory::Instance()->Open(path, true));
    ASSERT_NE(file, nullptr);

    ProgressManager& progress = *ProgressManager::Instance();
    progress.Show("Processing song...");
    ASSERT_TRUE(progress.HasWindow());
    wxWindow* cancel = wxWindow::FindWindowById(ProgressWindow::kCancelButtonId);
    ASSERT_NE(cancel, nullptr);

    int pumped = 0;
    // Counts every pump call the analysis makes; the click is posted on the fourth call.
    fixtures::PumpHook pump([&] {
        // A few steps into the work the user clicks Cancel; the click is queued like any
        // window message and handled by the next pump.
        if (++pumped == 4)
        {
            wxCommandEvent click(wxEVT_BUTTON, ProgressWindow::kCancelButtonId);
            click.SetEventObject(cancel);
            // wxPostEvent only queues the click, so Cancel takes effect when DispatchQueued runs
            // on this same call.
            wxPostEvent(cancel, click);
        }
        return DispatchQueued();
    });
    std::unique_ptr<HarmonicPerformance> track(AudioAnalyzer::Instance()->Analyse(file.get()));
    ASSERT_NE(track, nullptr);
    // A cancelled analysis still returns a track, but with no events, and it leaves no task open.
    EXPECT_TRUE(track->GetEvents().empty());
    EXPECT_TRUE(progress.IsCancelled());
    EXPECT_TRUE(progress.GetTasks().empty());
    // The click is made at call 4, so fewer than 10 calls in all means the work stopped within a
    // few pumps of the click.
    EXPECT_LT(pumped, 10) << "the work stopped right after the click";

    // A new Show clears the cancel flag left by the stopped analysis.
    progress.Show("Next song");
    EXPECT_FALSE(progress.IsCancelled());
}
