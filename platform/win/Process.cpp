#include "platform/win/Process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <cerrno>

extern char** environ;

namespace win {
namespace {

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

// A spawned child that we wait for ourselves; stdin comes from /dev/null.
bool SpawnAndWait(const std::string& executable, const std::vector<std::string>& args, int* exitCode)
{
    std::vector<char*> argv = ArgumentVector(executable, args);

    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0)
        return false;
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t child = 0;
    const bool searchPath = executable.find('/') == std::string::npos;
    const int error = searchPath
        ? posix_spawnp(&child, executable.c_str(), &actions, nullptr, argv.data(), environ)
        : posix_spawn(&child, executable.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        return false;
    int status = 0;
    pid_t waited;
    do {
        waited = waitpid(child, &status, 0);
    } while (waited < 0 && errno == EINTR);
    if (waited != child)
        return false;
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // A program that could not be executed after the spawn shows as exit code 127.
    if (exitCode)
        *exitCode = code;
    return true;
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
    if (executable.empty())
        return false;
    if (executable.find('/') != std::string::npos && access(executable.c_str(), X_OK) != 0)
        return false;
    return SpawnAndWait(executable, args, exitCode);
}

bool StartProgram(const std::string& executable, const std::vector<std::string>& args)
{
    if (const ProcessStartHook& hook = CurrentHook())
        return hook(executable, args);
    if (executable.empty())
        return false;
    if (executable.find('/') != std::string::npos && access(executable.c_str(), X_OK) != 0)
        return false;
    return SpawnDetached(executable, args);
}

bool OpenDocument(const std::string& pathOrUrl)
{
    return StartProgram("xdg-open", {pathOrUrl});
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
