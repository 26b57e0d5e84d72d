#pragma once

#include <sys/types.h>

namespace varlemo::bench {

// What the scheduler has counted for every thread of a process so far
// (/proc/<pid>/task/*/schedstat): time on a processor, and how often a thread was put on one.
struct SchedulerCount {
  double cpuSeconds = 0;
  long long runs = 0;
};
SchedulerCount CountOf(pid_t pid);

// The peak resident memory of a process (VmHWM), in KiB; 0 when it cannot be read.
long PeakMemoryKiB(pid_t pid);

}  // namespace varlemo::bench
