#include "platform/win/Process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

namespace win {
namespace {

ProcessStartHook& CurrentHook()
{
    static ProcessStartHook hook;
    return hook;
}

// Spawns the program from a short-lived intermediate child, so the started program is
// adopted by init and never left as a zombie of ours; the spawn result comes back by pipe.
bool SpawnDetached(const std::string& executable, const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(executable.c_str()));
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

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

} // namespace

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
