// The progress manager: tasks and their ids, the bar, the cancel flag, the message pump, and
// the work without a dialog. Each test runs in its own process: the manager is process-wide.

#include <gtest/gtest.h>

#include <cstdlib>

#include "RecognitionFixtures.h"
#include "plugin/ProgressManager.h"

namespace {

// Shorthand for the process-wide manager. State left by one test does not reach another only
// because each test runs in its own process.
ProgressManager& Progress()
{
    return *ProgressManager::Instance();
}

} // namespace

TEST(ProgressManager, GivesEachOpenTaskItsOwnIdAndFindsItByIt)
{
    std::srand(42);
    const int first = Progress().BeginTask("first", 3);
    std::srand(42);  // the same pseudo-random number again: the next higher id is taken
    const int second = Progress().BeginTask("second", 5);
    // With the same draw, the id that clashes with the open first task is moved to first + 1, so
    // open tasks never share an id.
    EXPECT_EQ(second, first + 1);

    ASSERT_NE(Progress().FindTask(first), nullptr);
    EXPECT_EQ(Progress().FindTask(first)->label, "first");
    EXPECT_EQ(Progress().FindTask(second)->total, 5);
    EXPECT_EQ(Progress().FindTask(second)->current, 0);
    ASSERT_EQ(Progress().GetTasks().size(), 2u);
    // Tasks are listed in the order they began.
    EXPECT_EQ(Progress().GetTasks()[0].id, first);

    Progress().EndTask(first);
    // Ending one task removes only that id; the other task stays findable.
    EXPECT_EQ(Progress().FindTask(first), nullptr);
    EXPECT_NE(Progress().FindTask(second), nullptr);
}

TEST(ProgressManager, StepStopsAtTheTotal)
{
    const int id = Progress().BeginTask("two steps", 2);
    // Four steps on a total of 2: current stops at 2 instead of reaching 4.
    for (int i = 0; i < 4; ++i)
        Progress().Step(id);
    EXPECT_EQ(Progress().FindTask(id)->current, 2);
}

TEST(ProgressManager, EndTaskWithAnUnknownIdDoesNothing)
{
    const int id = Progress().BeginTask("open", 1);
    // id + 12345 can never equal the only open id, so both calls must leave that task untouched.
    Progress().EndTask(id + 12345);
    Progress().Step(id + 12345);
    ASSERT_EQ(Progress().GetTasks().size(), 1u);
    EXPECT_EQ(Progress().GetTasks()[0].current, 0);
}

TEST(ProgressManager, OnlyTheFirstTaskMovesTheBarAndSetsItsRange)
{
    // The factory must be installed before Show, because Show creates the window through it.
    fixtures::RecordingWindowFactory windows;
    Progress().Show("Processing song");
    fixtures::WindowLog& log = windows.Log();

    const int outer = Progress().BeginTask("outer", 4);
    EXPECT_EQ(log.label, "outer");
    // Each SetRange call appends to ranges, so one element means exactly one call.
    EXPECT_EQ(log.ranges, std::vector<int>{4}) << "the only open task sets the range";

    const int inner = Progress().BeginTask("inner", 10);
    EXPECT_EQ(log.label, "inner") << "the text shows the latest task";
    // The label follows the newest task, but beginning a second task makes no SetRange call.
    EXPECT_EQ(log.ranges, std::vector<int>{4}) << "a second open task leaves the range alone";

    Progress().Step(inner);
    Progress().Step(inner);
    EXPECT_TRUE(log.positions.empty()) << "the second task does not move the bar";
    // Only the first open task reaches SetPosition: outer's first step sends 1.
    Progress().Step(outer);
    EXPECT_EQ(log.positions, std::vector<int>{1});

    // Ending outer makes inner the first task. Beginning next while inner is open still makes no
    // SetRange call.
    Progress().EndTask(outer);
    const int next = Progress().BeginTask("next", 7);
    EXPECT_EQ(log.ranges, std::vector<int>{4}) << "inner is still open";
    Progress().Step(inner);
    // inner already had two steps, so its third step sends 3, and positions becomes {1, 3}.
    EXPECT_EQ(log.positions, (std::vector<int>{1, 3})) << "inner is now the first task";
    Progress().EndTask(inner);
    Progress().EndTask(next);
    Progress().BeginTask("alone", 9);
    // With every other task ended, alone is the only open task and appends its range 9.
    EXPECT_EQ(log.ranges, (std::vector<int>{4, 9}));
}

TEST(ProgressManager, TheCancelFlagStaysUntilTheNextShow)
{
    fixtures::RecordingWindowFactory windows;
    Progress().Show("Processing song");
    EXPECT_EQ(windows.Log().caption, "Processing song");
    EXPECT_FALSE(Progress().IsCancelled());

    // Calls the callback that the manager handed to the window factory, just as a click on Cancel
    // would.
    windows.Log().cancel();
    EXPECT_TRUE(Progress().IsCancelled());
    Progress().Hide();
    const int id = Progress().BeginTask("later", 2);
    Progress().Step(id);
    EXPECT_TRUE(Progress().IsCancelled()) << "hiding and new tasks keep the flag";

    Progress().Show("Next song");
    EXPECT_FALSE(Progress().IsCancelled());
    // Two Shows reuse the one window: created once, shown twice, hidden once.
    EXPECT_EQ(windows.Log().created, 1) << "the dialog is created once";
    EXPECT_EQ(windows.Log().shown, 2);
    EXPECT_EQ(windows.Log().hidden, 1);
}

TEST(ProgressManager, DispatchesOneMessageForEachShowHideBeginAndStep)
{
    int pumped = 0;
    fixtures::PumpHook pump([&] {
        ++pumped;
        return true;
    });
    fixtures::RecordingWindowFactory windows;
    Progress().Show("caption");
    // Show dispatches one message.
    EXPECT_EQ(pumped, 1);
    const int id = Progress().BeginTask("task", 1);
    EXPECT_EQ(pumped, 2);
    Progress().Step(id);
    Progress().Step(id);  // at the total: still one message
    Progress().Step(id + 1);  // unknown task: still one message
    // 2 + 3 = 5: every Step pumps once, even when it is clamped at the total or its id is unknown.
    EXPECT_EQ(pumped, 5);
    Progress().EndTask(id);
    // EndTask dispatches no message.
    EXPECT_EQ(pumped, 5);
    Progress().Hide();
    EXPECT_EQ(pumped, 6);
}

TEST(ProgressManager, WithoutADialogTheWorkGoesOnAndIsNeverCancelled)
{
    // With refuse set, the factory returns nullptr and the manager works without a window.
    fixtures::RecordingWindowFactory windows(/*refuse=*/true);
    Progress().Show("caption");
    EXPECT_FALSE(Progress().HasWindow());
    const int id = Progress().BeginTask("task", 2);
    Progress().Step(id);
    // Steps are still counted without a window.
    EXPECT_EQ(Progress().FindTask(id)->current, 1);
    Progress().Hide();
    // With no window there is no Cancel button to raise the flag.
    EXPECT_FALSE(Progress().IsCancelled());
}

TEST(ProgressManager, WithNoDisplayTheDefaultDialogIsNotCreated)
{
    // No GUI application runs in this process, as on a machine without a display.
    Progress().Show("caption");
    // No RecordingWindowFactory is installed here, so Show goes to the default dialog factory,
    // which yields no window in this process.
    EXPECT_FALSE(Progress().HasWindow());
    EXPECT_FALSE(Progress().IsCancelled());
}
