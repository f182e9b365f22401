#include "platform/win/Process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <cerrno>

extern char** environ;

namespace win {
namespace {

// The desktop's way to open a document or a web address with its default application.
const char* const kOpener = "xdg-open";

ProcessStartHook& CurrentHook()
{
    static ProcessStartHook hook;
    return hook;
}

// The program name and its arguments as the null-terminated vector that spawn takes; the
// pointers refer to the strings given.
std::vector<char*> ArgumentVector(const std::string& executable, const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(executable.c_str()));
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    return argv;
}

// Spawns the program from a short-lived intermediate child, so the started program is
// adopted by init and never left as a zombie of ours; the spawn result comes back by pipe.
bool SpawnDetached(const std::string& executable, const std::vector<std::string>& args)
{
    std::vector<char*> argv = ArgumentVector(executable, args);

    int result[2];
    if (pipe(result) != 0)
        return false;
    const pid_t intermediate = fork();
    if (intermediate < 0) {
        close(result[0]);
        close(result[1]);
        return false;
    }
    if (intermediate == 0) {
        close(result[0]);
        setsid();
        pid_t child = 0;
        const bool searchPath = executable.find('/') == std::string::npos;
        const int error = searchPath
            ? posix_spawnp(&child, executable.c_str(), nullptr, nullptr, argv.data(), environ)
            : posix_spawn(&child, executable.c_str(), nullptr, nullptr, argv.data(), environ);
        const ssize_t written = write(result[1], &error, sizeof error);
        (void)written;
        _exit(0);
    }
    close(result[1]);
    int error = -1;
    ssize_t got;
    do {
        got = read(result[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    close(result[0]);
    int status = 0;
    while (waitpid(intermediate, &status, 0) < 0 && errno == EINTR) {
    }
    return got == static_cast<ssize_t>(sizeof error) && error == 0;
}

// Spawns a child of ours with its stdin on /dev/null; its id, or -1 when it could not start.
pid_t SpawnChild(const std::string& executable, const std::vector<std::string>& args)
{
    std::vector<char*> argv = ArgumentVector(executable, args);

    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0)
        return -1;
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t child = 0;
    const bool searchPath = executable.find('/') == std::string::npos;
    const int error = searchPath
        ? posix_spawnp(&child, executable.c_str(), &actions, nullptr, argv.data(), environ)
        : posix_spawn(&child, executable.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? child : -1;
}

// A program that could not be executed after the spawn shows as exit code 127.
int ExitCodeOf(int status)
{
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// waitpid, again when a signal interrupted it.
pid_t WaitFor(pid_t child, int* status, int options)
{
    pid_t waited;
    do {
        waited = waitpid(child, status, options);
    } while (waited < 0 && errno == EINTR);
    return waited;
}

// Whether the program may be started at all: a path must name an executable file.
bool Startable(const std::string& executable)
{
    return !executable.empty() &&
        (executable.find('/') == std::string::npos || access(executable.c_str(), X_OK) == 0);
}

} // namespace

bool RunProgramAndWait(const std::string& executable, const std::vector<std::string>& args, int* exitCode)
{
    if (exitCode)
        *exitCode = -1;
    if (const ProcessStartHook& hook = CurrentHook()) {
        const bool started = hook(executable, args);
        if (started && exitCode)
            *exitCode = 0;
        return started;
    }
    if (!Startable(executable))
        return false;
    const pid_t child = SpawnChild(executable, args);
    if (child < 0)
        return false;
    int status = 0;
    if (WaitFor(child, &status, 0) != child)
        return false;
    if (exitCode)
        *exitCode = ExitCodeOf(status);
    return true;
}

bool StartProgram(const std::string& executable, const std::vector<std::string>& args)
{
    if (const ProcessStartHook& hook = CurrentHook())
        return hook(executable, args);
    if (!Startable(executable))
        return false;
    return SpawnDetached(executable, args);
}

bool OpenDocument(const std::string& pathOrUrl)
{
    return StartProgram(kOpener, {pathOrUrl});
}

RunningProgram::RunningProgram(const std::string& executable, const std::vector<std::string>& args)
{
    if (const ProcessStartHook& hook = CurrentHook()) {
        m_started = hook(executable, args);
        m_ended = true;
        m_exitCode = m_started ? 0 : -1;
        return;
    }
    m_pid = Startable(executable) ? SpawnChild(executable, args) : -1;
    m_started = m_pid >= 0;
    m_ended = !m_started;
}

bool RunningProgram::HasEnded()
{
    if (m_ended)
        return true;
    int status = 0;
    const pid_t waited = WaitFor(m_pid, &status, WNOHANG);
    if (waited == 0)
        return false;
    m_ended = true;
    // Someone else reaped it (children ignored process-wide): its outcome is unknown, and an
    // unknown outcome is no failure.
    m_exitCode = waited == m_pid ? ExitCodeOf(status) : 0;
    return true;
}

std::unique_ptr<RunningProgram> OpenDocumentWatched(const std::string& pathOrUrl)
{
    return std::make_unique<RunningProgram>(kOpener, std::vector<std::string>{pathOrUrl});
}

ProcessStartHook SetProcessStartHook(ProcessStartHook hook)
{
    ProcessStartHook previous = std::move(CurrentHook());
    CurrentHook() = std::move(hook);
    return previous;
}

ProcessStartRecorder::ProcessStartRecorder(bool result)
    : m_result(result)
{
    m_previous = SetProcessStartHook([this](const std::string& executable, const std::vector<std::string>& args) {
        m_calls.push_back({executable, args});
        return m_result;
    });
}

ProcessStartRecorder::~ProcessStartRecorder()
{
    SetProcessStartHook(std::move(m_previous));
}

} // namespace win
