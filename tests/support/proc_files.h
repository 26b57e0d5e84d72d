#pragma once

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace varlemo::testing {

// A file of a process under /proc, read with plain system calls: nothing when it cannot be
// opened or read, as when the process is gone or goes while it is read.
inline std::optional<std::string> ReadProcFile(long long pid, const std::string& name) {
  const std::string path = "/proc/" + std::to_string(pid) + "/" + name;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      close(fd);
      return std::nullopt;
    }
    if (got == 0) break;
    text.append(buffer, static_cast<size_t>(got));
  }
  close(fd);
  return text;
}

// What /proc/<pid>/stat tells of a process: its name (the first 15 bytes of its program's),
// its state ('Z' a zombie), its parent and the CPU time it has used.
struct ProcStat {
  std::string name;
  char state = '?';
  long long parent = 0;
  double cpuSeconds = 0;
};

// Nothing when the process is gone.
inline std::optional<ProcStat> ReadProcStat(long long pid) {
  const std::optional<std::string> stat = ReadProcFile(pid, "stat");
  if (!stat) return std::nullopt;
  // The name stands in brackets and may hold anything, brackets too; the fields after it
  // start with the state, the parent eight fields before the user and system times.
  const size_t open = stat->find('('), close = stat->rfind(')');
  if (open == std::string::npos || close == std::string::npos) return std::nullopt;
  std::vector<std::string> fields;
  for (size_t at = close + 2; at < stat->size();) {
    const size_t end = std::min(stat->find(' ', at), stat->size());
    fields.push_back(stat->substr(at, end - at));
    at = end + 1;
  }
  if (fields.size() < 13 || fields[0].size() != 1) return std::nullopt;
  const double ticks = std::atof(fields[11].c_str()) + std::atof(fields[12].c_str());
  return ProcStat{stat->substr(open + 1, close - open - 1), fields[0][0],
                  std::atoll(fields[1].c_str()), ticks / static_cast<double>(sysconf(_SC_CLK_TCK))};
}

// Whether the process runs: not gone, and not a zombie waiting for its parent to take its end.
inline bool ProcessRuns(long long pid) {
  const std::optional<ProcStat> stat = ReadProcStat(pid);
  return stat && stat->state != 'Z';
}

// Whether the process is gone from /proc: ended and reaped.
inline bool ProcessGone(long long pid) {
  return !ReadProcFile(pid, "stat");
}

// A process that ought to end now, such as a reader that was killed or whose table ended,
// looked at until it does: how much CPU time it used meanwhile tells one that ended from one
// that ran on, however busy the machine. Left running, a reader runs on to its CPU limit.
class EndWatch {
 public:
  explicit EndWatch(long long pid) : pid_(pid) {
    const std::optional<ProcStat> stat = ReadProcStat(pid);
    first_ = last_ = stat ? stat->cpuSeconds : 0;
  }
  // Whether it no longer runs (a zombie, or gone).
  bool Stopped() { return Look() != Running; }
  // Whether it is gone from /proc: ended and reaped.
  bool Gone() { return Look() == Reaped; }
  // The CPU time it had used when the watch began, and what it used after.
  double CpuAtStart() const { return first_; }
  double CpuSince() const { return last_ - first_; }

 private:
  enum State { Running, Zombie, Reaped };
  State Look() {
    const std::optional<ProcStat> stat = ReadProcStat(pid_);
    if (!stat) return Reaped;
    last_ = stat->cpuSeconds;
    return stat->state == 'Z' ? Zombie : Running;
  }
  long long pid_;
  double first_ = 0, last_ = 0;
};

// The processes /proc lists now.
inline std::vector<long long> ProcessIds() {
  std::vector<long long> pids;
  DIR* folder = opendir("/proc");
  if (!folder) return pids;
  while (const dirent* entry = readdir(folder)) {
    const std::string name = entry->d_name;
    if (!name.empty() && name.find_first_not_of("0123456789") == std::string::npos)
      pids.push_back(std::atoll(name.c_str()));
  }
  closedir(folder);
  return pids;
}

}  // namespace varlemo::testing
