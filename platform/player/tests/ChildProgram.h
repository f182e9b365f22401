#pragma once
// A program a test starts and watches: started with an argument vector (no shell), its
// standard output and error into one file, waited for with a guard time after which it is
// killed, so that a program that never ends fails the test instead of hanging it. The guard
// is a limit, never a measure: nothing asserts how fast the program was.

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace playertest {

class ChildProgram {
public:
    ChildProgram(const std::string& program, const std::vector<std::string>& arguments, std::string outputPath);
    // Kills the program if it still runs.
    ~ChildProgram();
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    bool Started() const { return m_pid > 0; }
    // Polls until the condition holds (true), or the program has ended or the guard time has
    // passed (false).
    bool WaitFor(const std::function<bool()>& condition, std::chrono::seconds guard);
    void Signal(int signal);
    // The exit code; 128 + the signal for a program ended by a signal; -1 for one that was
    // still running after the guard time (it is then killed) or never started.
    int WaitForExit(std::chrono::seconds guard);
    // What the program has printed so far.
    std::string Output() const;

private:
    bool Reap(bool wait);

    pid_t m_pid = -1;
    int m_exitCode = -1;
    bool m_ended = false;
    std::string m_outputPath;
};

} // namespace playertest
