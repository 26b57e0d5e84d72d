#pragma once

#include <fstream>
#include <iterator>
#include <string>

namespace varlemo::testing {

// Whether the process runs, as /proc shows it: not gone, and not a zombie waiting for its
// parent to take its end.
inline bool ProcessRuns(long long pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const size_t close = stat.rfind(')');
  return close != std::string::npos && close + 2 < stat.size() && stat[close + 2] != 'Z';
}

}  // namespace varlemo::testing
