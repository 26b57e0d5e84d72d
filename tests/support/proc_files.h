#pragma once

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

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
// its state ('Z' a zombie) and its parent.
struct ProcStat {
  std::string name;
  char state = '?';
  long long parent = 0;
};

// Nothing when the process is gone.
inline std::optional<ProcStat> ReadProcStat(long long pid) {
  const std::optional<std::string> stat = ReadProcFile(pid, "stat");
  if (!stat) return std::nullopt;
  // The name stands in brackets and may hold anything, brackets too.
  const size_t open = stat->find('('), close = stat->rfind(')');
  if (open == std::string::npos || close == std::string::npos || close + 4 >= stat->size())
    return std::nullopt;
  return ProcStat{stat->substr(open + 1, close - open - 1), (*stat)[close + 2],
                  std::atoll(stat->c_str() + close + 4)};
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
