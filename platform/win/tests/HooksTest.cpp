/*
 * These tests check the hook points of the platform wrappers for message boxes, the message pump,
 * broadcasts and process starts. Each hook is installed either by a recorder object for the length
 * of its scope or by a setter that is cleared afterwards, so later calls can show the default
 * behaviour has returned. The process tests run real programs such as touch, sh and cat. Their
 * marker file names contain spaces and "$(x)", which would change under shell expansion, so they
 * show that arguments reach the program unchanged.
 */
#include "platform/win/Broadcast.h"
#include "platform/win/MessageBox.h"
#include "platform/win/MessagePump.h"
#include "platform/win/Process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

TEST(MessageBoxHook, RecorderRecordsAndAnswers)
{
    // With no hook installed, the test expects a yes/no box to return IDYES at once instead of
    // waiting for a user.
    EXPECT_EQ(win::ShowMessageBox("no hook", "Caption", win::MB_YESNO), win::IDYES);
    {
        // The recorder hooks ShowMessageBox only while this block runs. Its destructor at the
        // closing brace removes the hook, and the call after the block checks that.
        win::MessageBoxRecorder boxes;
        // One answer is queued, so only the first box returns IDNO. The second box has no queued
        // answer and gets IDOK, the usual answer for MB_OK.
        boxes.AnswerNext(win::IDNO);
        EXPECT_EQ(win::ShowMessageBox("Process?", "Velorin", win::MB_YESNO | win::MB_ICONQUESTION), win::IDNO);
        EXPECT_EQ(win::ShowMessageBox("Done", "Velorin", win::MB_OK), win::IDOK);
        ASSERT_EQ(boxes.Calls().size(), 2u);
        EXPECT_EQ(boxes.Calls()[0].text, "Process?");
        EXPECT_EQ(boxes.Calls()[0].caption, "Velorin");
        // The style is recorded with both flag bits still combined, compared as one unsigned
        // value.
        EXPECT_EQ(boxes.Calls()[0].style, unsigned(win::MB_YESNO | win::MB_ICONQUESTION));
    }
    EXPECT_EQ(win::ShowMessageBox("hook removed", "", win::MB_OK), win::IDOK);
}

TEST(MessagePumpHook, DispatchesThroughTheHook)
{
    // With no pump hook, there is nothing to dispatch and the call reports false.
    EXPECT_FALSE(win::DispatchOnePendingMessage());
    int dispatched = 0;
    // The hook's return value becomes the call's result. Calls one and two make dispatched 1 and
    // 2, both below 3, so they return true. Call three makes it 3, and 3 < 3 is false.
    win::SetMessagePumpHook([&] { return ++dispatched < 3; });
    EXPECT_TRUE(win::DispatchOnePendingMessage());
    EXPECT_TRUE(win::DispatchOnePendingMessage());
    EXPECT_FALSE(win::DispatchOnePendingMessage());
    // An empty function clears the hook. The next call does not reach the lambda, so dispatched
    // stays at 3.
    win::SetMessagePumpHook({});
    EXPECT_FALSE(win::DispatchOnePendingMessage());
    EXPECT_EQ(dispatched, 3);
}

TEST(Broadcast, ListenersHearUntilRemoved)
{
    std::vector<std::string> heard;
    // The returned id is the handle used to remove the listener. Only the broadcast sent before
    // removal reaches it, so heard holds exactly one message.
    const int id = win::AddBroadcastListener([&](const std::string& m) { heard.push_back(m); });
    win::BroadcastWindowMessage("WMPlayer_PluginAddRemove");
    win::RemoveBroadcastListener(id);
    win::BroadcastWindowMessage("again");
    EXPECT_EQ(heard, std::vector<std::string>{"WMPlayer_PluginAddRemove"});
}

TEST(Process, RecorderKeepsArgumentsWhole)
{
    // Constructed with false, the recorder makes StartProgram fail without running anything, but
    // it still records the call. The argument's space, semicolon and tilde stay inside one string.
    win::ProcessStartRecorder starts(false);
    EXPECT_FALSE(win::StartProgram("/opt/lyrabook", {"/tmp/a file; rm -rf ~.TMP"}));
    ASSERT_EQ(starts.Calls().size(), 1u);
    EXPECT_EQ(starts.Calls()[0].args, std::vector<std::string>{"/tmp/a file; rm -rf ~.TMP"});
}

TEST(Process, StartsRealProgramsWithoutAShell)
{
    // The process id keeps concurrent runs apart. If a shell split or expanded this name, touch
    // would create a different file and the check below would fail.
    const fs::path marker = fs::temp_directory_path() / ("started $(x) " + std::to_string(getpid()));
    fs::remove(marker);
    ASSERT_TRUE(win::StartProgram("touch", {marker.string()}));
    // StartProgram does not wait for the child, so this polls for up to 100 × 20 ms = 2 s.
    for (int i = 0; i < 100 && !fs::exists(marker); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(fs::exists(marker)) << "the name reached the program as one argument, unexpanded";
    fs::remove(marker);

    // A missing absolute path, a name found on no search path and an empty name are all expected
    // to fail when the call is made.
    EXPECT_FALSE(win::StartProgram("/no/such/program", {}));
    EXPECT_FALSE(win::StartProgram("no-such-program-anywhere", {}));
    EXPECT_FALSE(win::StartProgram("", {}));
}

// The opener of a document is watched without waiting: its end, and how it ended, come to
// light when asked for.
TEST(Process, ARunningProgramTellsItsEndWithoutBlocking)
{
    const fs::path marker = fs::temp_directory_path() / ("go on " + std::to_string(getpid()));
    fs::remove(marker);
    // sh takes the marker path as $0, the first argument after the -c script. The script loops
    // until that file exists and then exits with 4.
    win::RunningProgram waiting("/bin/sh", {"-c", "while [ ! -e \"$0\" ]; do sleep 0.01; done; exit 4", marker.string()});
    ASSERT_TRUE(waiting.Started());
    // HasEnded returns at once without waiting; the child is still looping because the marker has
    // not been created yet.
    EXPECT_FALSE(waiting.HasEnded()) << "it waits for the marker";
    std::ofstream(marker) << "go";
    // This polls for up to 1000 × 10 ms = 10 s for the child to notice the marker and exit.
    for (int i = 0; i < 1000 && !waiting.HasEnded(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(waiting.HasEnded());
    EXPECT_EQ(4, waiting.ExitCode());
    fs::remove(marker);

    // A program that never started reports Started false, HasEnded true and ExitCode -1.
    win::RunningProgram missing("/no/such/opener", {});
    EXPECT_FALSE(missing.Started());
    EXPECT_TRUE(missing.HasEnded());
    EXPECT_EQ(-1, missing.ExitCode());

    // A default-constructed recorder lets starts succeed, unlike the false recorders elsewhere.
    // The watched opener therefore reports started, already ended, exit code 0, and records the
    // document path as a single argument.
    win::ProcessStartRecorder starts;
    const std::unique_ptr<win::RunningProgram> opener = win::OpenDocumentWatched("/tmp/a page; rm -rf ~.html");
    EXPECT_TRUE(opener->Started());
    EXPECT_TRUE(opener->HasEnded()) << "through the hook nothing runs";
    EXPECT_EQ(0, opener->ExitCode());
    ASSERT_EQ(starts.Calls().size(), 1u);
    EXPECT_EQ(starts.Calls()[0].args, std::vector<std::string>{"/tmp/a page; rm -rf ~.html"});
}

TEST(Process, RunAndWaitGivesTheExitCodeAndKeepsArgumentsWhole)
{
    const fs::path marker = fs::temp_directory_path() / ("waited $(x) " + std::to_string(getpid()));
    fs::remove(marker);
    // The value 99 makes sure the 0 checked below was written by the call.
    int exitCode = 99;
    ASSERT_TRUE(win::RunProgramAndWait("touch", {marker.string()}, &exitCode));
    EXPECT_EQ(0, exitCode);
    // RunProgramAndWait returns only after the child has exited, so the file can be checked
    // without polling.
    EXPECT_TRUE(fs::exists(marker)) << "the program had ended before the call returned";
    fs::remove(marker);

    EXPECT_TRUE(win::RunProgramAndWait("/bin/sh", {"-c", "exit 3"}, &exitCode));
    EXPECT_EQ(3, exitCode);
    // Standard input is empty, so a program that reads it never waits for an answer.
    EXPECT_TRUE(win::RunProgramAndWait("cat", {}, &exitCode));
    EXPECT_EQ(0, exitCode);

    // Start failures make the call return false, as they do for StartProgram.
    EXPECT_FALSE(win::RunProgramAndWait("/no/such/program", {}, &exitCode));
    EXPECT_FALSE(win::RunProgramAndWait("no-such-program-anywhere", {}, &exitCode));
    EXPECT_FALSE(win::RunProgramAndWait("", {}, &exitCode));
}

TEST(Process, RunAndWaitGoesThroughTheStartHook)
{
    // RunProgramAndWait goes through the same start hook. A false result sets exitCode to -1.
    // After SetResult(true) the call succeeds with code 0, and both calls are recorded with their
    // arguments as given.
    win::ProcessStartRecorder starts(false);
    int exitCode = 0;
    EXPECT_FALSE(win::RunProgramAndWait("/opt/ffmpeg", {"-i", "a b.wmv"}, &exitCode));
    EXPECT_EQ(-1, exitCode);
    starts.SetResult(true);
    EXPECT_TRUE(win::RunProgramAndWait("/opt/ffmpeg", {"x"}, &exitCode));
    EXPECT_EQ(0, exitCode);
    ASSERT_EQ(2u, starts.Calls().size());
    EXPECT_EQ((std::vector<std::string>{"-i", "a b.wmv"}), starts.Calls()[0].args);
}
