#pragma once
// Starting programs and opening documents. Programs are started with an argument vector,
// never through a shell, so paths and names from outside cannot change what is run. Start
// requests go through a process-wide hook so that tests can record them instead.

#include <sys/types.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace win {

// Starts the program (a path, or a name looked up in PATH) with the arguments and does not
// wait for it. False when it could not be started (missing, not executable, spawn failure).
bool StartProgram(const std::string& executable, const std::vector<std::string>& args);
// Starts the program like StartProgram, with its standard input on /dev/null so that it never
// waits for an answer, and waits until it ends. False when it could not be started; otherwise
// true with its exit code in *exitCode (-1 when it was ended by a signal). Through the start
// hook, when one is installed: its answer is the result and the exit code is then 0.
bool RunProgramAndWait(const std::string& executable, const std::vector<std::string>& args, int* exitCode);
// Opens a document or a web address with the desktop's default application.
bool OpenDocument(const std::string& pathOrUrl);

// A program started without waiting whose end is looked for later, without blocking: the
// desktop's opener, say, which soon ends with an exit code saying whether it found a way to
// open the document (3: none available).
class RunningProgram {
public:
    // Starts the program like RunProgramAndWait does, but returns at once. Through the start
    // hook, when one is installed, nothing runs: the program counts as ended at once, with exit
    // code 0 when the hook says it started.
    RunningProgram(const std::string& executable, const std::vector<std::string>& args);
    // A program still running is left to run.
    ~RunningProgram() = default;
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    bool Started() const { return m_started; }
    // True once the program has ended, or when it never started; never waits.
    bool HasEnded();
    // Its exit code once ended: -1 when it never started or was ended by a signal.
    int ExitCode() const { return m_exitCode; }

private:
    pid_t m_pid = -1;
    bool m_started = false;
    bool m_ended = false;
    int m_exitCode = -1;
};

// Opens a document like OpenDocument, keeping an eye on the opener.
std::unique_ptr<RunningProgram> OpenDocumentWatched(const std::string& pathOrUrl);

using ProcessStartHook = std::function<bool(const std::string& executable, const std::vector<std::string>& args)>;
// Installs a hook that replaces real starts (an empty one restores them); returns the previous.
ProcessStartHook SetProcessStartHook(ProcessStartHook hook);

// Records every start while it lives instead of starting anything; answers `result`.
class ProcessStartRecorder {
public:
    struct Call {
        std::string executable;
        std::vector<std::string> args;
    };

    explicit ProcessStartRecorder(bool result = true);
    ~ProcessStartRecorder();
    ProcessStartRecorder(const ProcessStartRecorder&) = delete;
    ProcessStartRecorder& operator=(const ProcessStartRecorder&) = delete;

    void SetResult(bool result) { m_result = result; }
    const std::vector<Call>& Calls() const { return m_calls; }

private:
    std::vector<Call> m_calls;
    bool m_result;
    ProcessStartHook m_previous;
};

} // namespace win
