#pragma once

// CPU time of this process in seconds: the benchmarks measure the work of one core, which a
// busy machine does not inflate the way it inflates wall-clock time.

#include <ctime>

namespace bench {

inline double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace bench
