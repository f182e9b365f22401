/*
 * Keeps the open tasks in a vector, in the order they were begun, and a window created lazily
 * through the installed factory. Show, Hide, BeginTask and Step each dispatch one pending message
 * so the player keeps running during the work. The window's Cancel callback sets the flag that the
 * work polls through IsCancelled.
 */
#include "plugin/ProgressManager.h"

#include <climits>
#include <cstdlib>

#include "platform/win/MessagePump.h"

ProgressManager* ProgressManager::Instance()
{
    // Never deleted, so the this captured by the window's cancel callback stays valid.
    static ProgressManager* instance = new ProgressManager();  // lives for the process
    return instance;
}

ProgressManager::ProgressManager() = default;
ProgressManager::~ProgressManager() = default;

void ProgressManager::Show(const std::string& caption)
{
    if (!window_)
    {
        const ProgressWindowFactory& factory = GetProgressWindowFactory();
        if (factory)
            window_ = factory([this] { Cancel(); });
        if (!window_)
            return;
    }
    window_->Show();
    window_->SetCaption(caption);
    // Cleared on each Show, so a cancel pressed during the previous song does not stop the next
    // one.
    cancelled_ = false;
    win::DispatchOnePendingMessage();
}

void ProgressManager::Hide()
{
    if (window_)
        window_->Hide();
    win::DispatchOnePendingMessage();
}

int ProgressManager::BeginTask(const std::string& label, int total)
{
    // Starts from a random value, then takes the next free id upward, wrapping from INT_MAX to 0;
    // the loop ends because only finitely many tasks can be open.
    int id = std::rand();
    while (FindOpenTask(id) != nullptr)
        id = (id == INT_MAX) ? 0 : id + 1;

    if (window_)
        window_->SetLabel(label);
    tasks_.push_back(ProgressTask{label, id, 0, total});
    if (tasks_.size() == 1 && window_)
        window_->SetRange(total);

    win::DispatchOnePendingMessage();
    return id;
}

void ProgressManager::Step(int id)
{
    if (ProgressTask* task = FindOpenTask(id))
    {
        // A task with a total of 0 never moves, and the count stops once it reaches the total.
        if (task->current != task->total)
            ++task->current;
        if (task == &tasks_.front() && window_)
            window_->SetPosition(task->current);
    }
    win::DispatchOnePendingMessage();
}

void ProgressManager::EndTask(int id)
{
    for (auto it = tasks_.begin(); it != tasks_.end(); ++it)
    {
        if (it->id == id)
        {
            tasks_.erase(it);
            return;
        }
    }
}

bool ProgressManager::IsCancelled() const
{
    return cancelled_;
}

const std::vector<ProgressTask>& ProgressManager::GetTasks() const
{
    return tasks_;
}

const ProgressTask* ProgressManager::FindTask(int id) const
{
    for (const ProgressTask& task : tasks_)
        if (task.id == id)
            return &task;
    return nullptr;
}

bool ProgressManager::HasWindow() const
{
    return window_ != nullptr;
}

ProgressTask* ProgressManager::FindOpenTask(int id)
{
    return const_cast<ProgressTask*>(static_cast<const ProgressManager*>(this)->FindTask(id));
}

void ProgressManager::Cancel()
{
    // The button only exists with the dialog, so a cancel without a window cannot happen.
    if (window_)
        cancelled_ = true;
}
