#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace varlemo::bench {

// Seconds on the monotonic clock.
double Now();

// A program the benchmark starts, with what it prints (standard output and error together)
// read line by line. The process is killed when the object goes, if it still runs.
class ChildProcess {
 public:
  // Starts argv[0] with the arguments and the environment, plus the given NAME=VALUE pairs.
  ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t Pid() const { return pid_; }
  bool Started() const { return pid_ > 0; }
  // Reads until a line holds the text or the time is up; the line, or none.
  std::optional<std::string> WaitForLine(const std::string& text, double seconds);
  // Reads what the process prints for the time given, so that a full pipe never holds it up.
  void ReadFor(double seconds);
  // Sends the signal and waits for the end; true when the process ended in time.
  bool Stop(int signal, double seconds);
  // Everything printed so far.
  const std::string& Output() const { return output_; }

 private:
  void ReadAvailable(double seconds);
  bool Reap(double seconds);

  pid_t pid_ = -1;
  int out_ = -1;
  std::string output_;
  size_t scanned_ = 0;
  bool ended_ = false;
};

}  // namespace varlemo::bench
