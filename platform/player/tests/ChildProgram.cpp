/*
 * Starts a program with posix_spawn, sending its standard output and error to one file, then polls
 * for its end or waits for it with waitpid. Reap records the exit status once. WaitForExit and the
 * destructor rely on Reap, and each kills and reaps a program still running so none is left
 * behind.
 */
#include "platform/player/tests/ChildProgram.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <thread>

extern char** environ;

namespace playertest {

namespace {

constexpr std::chrono::milliseconds kPollInterval(50);

} // namespace

ChildProgram::ChildProgram(const std::string& program, const std::vector<std::string>& arguments,
                           std::string outputPath)
    : m_outputPath(std::move(outputPath))
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, m_outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Standard error shares the file just opened as output.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    // On failure m_pid stays -1 and Started is false; every other method then does nothing.
    if (posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) m_pid = child;
    posix_spawn_file_actions_destroy(&actions);
}

ChildProgram::~ChildProgram()
{
    if (Started() && !Reap(false)) {
        kill(m_pid, SIGKILL);
        Reap(true);
    }
}

bool ChildProgram::Reap(bool wait)
{
    if (m_ended) return true;
    int status = 0;
    if (waitpid(m_pid, &status, wait ? 0 : WNOHANG) != m_pid) return false;
    m_ended = true;
    // A program ended by SIGTERM (15) gives 143.
    m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return true;
}

bool ChildProgram::WaitFor(const std::function<bool()>& condition, std::chrono::seconds guard)
{
    const auto end = std::chrono::steady_clock::now() + guard;
    while (Started()) {
        if (condition()) return true;
        // The condition is asked once more, so one that held just as the program ended still
        // counts.
        if (Reap(false) || std::chrono::steady_clock::now() > end) return condition();
        std::this_thread::sleep_for(kPollInterval);
    }
    return false;
}

void ChildProgram::Signal(int signal)
{
    if (Started() && !m_ended) kill(m_pid, signal);
}

int ChildProgram::WaitForExit(std::chrono::seconds guard)
{
    if (!Started()) return -1;
    WaitFor([this] { return Reap(false); }, guard);
    if (!m_ended) {
        kill(m_pid, SIGKILL);
        // Reaped after the kill so that no zombie remains.
        Reap(true);
        return -1;
    }
    return m_exitCode;
}

std::string ChildProgram::Output() const
{
    std::ifstream in(m_outputPath);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace playertest
