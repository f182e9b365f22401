#pragma once
// Progress of the long work on a song (loading, cutting into partitions, choosing chords):
// a list of open tasks, a small modeless dialog with a bar and a Cancel button, and one
// pending window message dispatched at every step (through the pump hook of platform/win), so
// that the media player, the dialog and the plug-in's buttons stay alive during the work.
//
// Only the first open task moves the bar; the bar's range is set when a task starts while no
// other task is open. The cancel flag is set by the dialog's Cancel button and stays set until
// the next Show. Without a dialog (none could be created, no display) the work runs on and
// IsCancelled stays false.

#include <memory>
#include <string>
#include <vector>

#include "plugin/ProgressWindow.h"

struct ProgressTask
{
    std::string label;
    int id = 0;
    int current = 0;  // steps done
    int total = 0;
};

class ProgressManager
{
public:
    static ProgressManager* Instance();

    ProgressManager(const ProgressManager&) = delete;
    ProgressManager& operator=(const ProgressManager&) = delete;

    // Creates the dialog on first use (through the window factory), shows it with this
    // caption, clears the cancel flag and dispatches one pending message.
    void Show(const std::string& caption);
    // Hides the dialog when it exists; dispatches one pending message.
    void Hide();

    // Opens a task and returns its id (unique among the open tasks).
    int BeginTask(const std::string& label, int total);
    // Advances the task by one step (never past its total); dispatches one pending message.
    void Step(int id);
    // Closes the task; an id that no open task has is ignored.
    void EndTask(int id);
    bool IsCancelled() const;

    // Probes: the open tasks in the order they were begun, one of them by id (null when none),
    // and whether the dialog exists.
    const std::vector<ProgressTask>& GetTasks() const;
    const ProgressTask* FindTask(int id) const;
    bool HasWindow() const;

private:
    ProgressManager();
    ~ProgressManager();

    ProgressTask* FindOpenTask(int id);
    void Cancel();

    std::vector<ProgressTask> tasks_;
    std::unique_ptr<ProgressWindow> window_;  // null until the first Show creates it
    bool cancelled_ = false;
};
