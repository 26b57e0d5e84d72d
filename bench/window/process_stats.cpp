#include "window/process_stats.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace varlemo::bench {

ThreadCounts CountsOf(pid_t pid) {
  ThreadCounts counts;
  // With the error_code overload, a process that is gone gives an empty map instead of an
  // exception.
  std::error_code error;
  const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
  for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
    std::ifstream in(task.path() / "schedstat");
    long long runNanoseconds = 0, waitNanoseconds = 0, runs = 0;
    // A thread whose file cannot be read, for example one that ended meanwhile, is left out.
    if (in >> runNanoseconds >> waitNanoseconds >> runs)
      counts[std::stol(task.path().filename().string())] = {
          static_cast<double>(runNanoseconds) / 1e9, runs};
  }
  return counts;
}

SchedulerCount Between(const ThreadCounts& before, const ThreadCounts& after) {
  SchedulerCount growth;
  // A thread present only in `before` adds nothing.
  for (const auto& [thread, now] : after) {
    const auto then = before.find(thread);
    const SchedulerCount start = then == before.end() ? SchedulerCount{} : then->second;
    growth.cpuSeconds += now.cpuSeconds - start.cpuSeconds;
    growth.runs += now.runs - start.runs;
  }
  return growth;
}

long PeakMemoryKiB(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(in, line);) {
    // `rfind` at position 0 is a prefix test; this returns 0 when no such line exists.
    if (line.rfind("VmHWM:", 0) != 0) continue;
    std::istringstream fields(line.substr(6));
    long kib = 0;
    fields >> kib;
    return kib;
  }
  return 0;
}

}  // namespace varlemo::bench
