#include "window/process_stats.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace varlemo::bench {

SchedulerCount CountOf(pid_t pid) {
  SchedulerCount count;
  std::error_code error;
  const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
  for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
    std::ifstream in(task.path() / "schedstat");
    long long runNanoseconds = 0, waitNanoseconds = 0, runs = 0;
    if (in >> runNanoseconds >> waitNanoseconds >> runs) {
      count.cpuSeconds += static_cast<double>(runNanoseconds) / 1e9;
      count.runs += runs;
    }
  }
  return count;
}

long PeakMemoryKiB(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("VmHWM:", 0) != 0) continue;
    std::istringstream fields(line.substr(6));
    long kib = 0;
    fields >> kib;
    return kib;
  }
  return 0;
}

}  // namespace varlemo::bench
