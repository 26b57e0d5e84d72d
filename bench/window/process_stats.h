#pragma once

#include <sys/types.h>

#include <map>

namespace varlemo::bench {

// What the scheduler has counted for a thread so far (/proc/<pid>/task/<tid>/schedstat):
// time on a processor, and how often it was put on one.
struct SchedulerCount {
  double cpuSeconds = 0;
  long long runs = 0;
};

// The counts of every thread of a process, by thread id.
using ThreadCounts = std::map<long, SchedulerCount>;
ThreadCounts CountsOf(pid_t pid);

// What the process did between two readings: the growth of each thread that was there at the
// second reading. A thread that ended in between is left out: what it did after the first
// reading is lost with it (threads of a pool that end after a while idle), and a thread's own
// totals must not count as growth.
SchedulerCount Between(const ThreadCounts& before, const ThreadCounts& after);

// The peak resident memory of a process (VmHWM), in KiB; 0 when it cannot be read.
long PeakMemoryKiB(pid_t pid);

}  // namespace varlemo::bench
