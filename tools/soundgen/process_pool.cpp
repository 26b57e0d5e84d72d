/*
 * Runs a list of commands as child processes with posix_spawnp, keeping up to a limit running and
 * filling each freed slot with the next command. A map from child pid to command index ties every
 * waitpid result to its slot in the outcome vector, which keeps the input order. UsableCores gives
 * a default limit from the process's CPU affinity.
 */
#include "process_pool.h"

#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <thread>

extern char** environ;

namespace soundgen {
namespace {

pid_t Start(const std::vector<std::string>& command) {
  // An empty command or a failed spawn returns -1, leaving that outcome as not started.
  if (command.empty()) return -1;
  std::vector<char*> argv;
  argv.reserve(command.size() + 1);
  // posix_spawnp wants non-const char pointers; the strings stay owned by `command` for the whole
  // call.
  for (const std::string& argument : command) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  // The p variant searches PATH for argv[0], and passing environ gives the child this process's
  // environment.
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  return pid;
}

}  // namespace

std::vector<ProcessOutcome> RunProcesses(const std::vector<std::vector<std::string>>& commands,
                                         int parallel) {
  std::vector<ProcessOutcome> outcomes(commands.size());
  std::map<pid_t, std::size_t> running;
  std::size_t next = 0;
  // A parallel of 0 or less still runs one command at a time.
  const auto limit = static_cast<std::size_t>(std::max(1, parallel));
  while (next < commands.size() || !running.empty()) {
    while (next < commands.size() && running.size() < limit) {
      const pid_t pid = Start(commands[next]);
      if (pid > 0) {
        outcomes[next].started = true;
        running.emplace(pid, next);
      }
      ++next;
    }
    // Reached only once every command has been tried; the outer condition then ends the loop.
    if (running.empty()) continue;
    // Takes whichever child ends first; the caller has no other children to lose this way.
    int status = 0;
    const pid_t ended = waitpid(-1, &status, 0);
    if (ended < 0) {
      if (errno == EINTR) continue;
      // On any other error, such as ECHILD, children still in the map keep exit_code -1.
      break;  // no children left to wait for: nothing more will finish
    }
    const auto it = running.find(ended);
    // A pid not in the map is a child this pool did not start; it is reaped and ignored.
    if (it == running.end()) continue;
    // Only a normal exit records a code; death by a signal leaves -1.
    if (WIFEXITED(status)) outcomes[it->second].exit_code = WEXITSTATUS(status);
    running.erase(it);
  }
  return outcomes;
}

int UsableCores() {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  if (sched_getaffinity(0, sizeof cores, &cores) == 0) return std::max(1, CPU_COUNT(&cores));
  // hardware_concurrency may report 0, hence the floor of 1.
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace soundgen
