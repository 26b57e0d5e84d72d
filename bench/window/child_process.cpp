/*
 * Starts a program with its standard output and error joined into one pipe, and keeps what it
 * prints in a buffer. The constructor builds the environment and spawns the process.
 * `WaitForLine`, `ReadFor` and `Reap` all take in output through `ReadAvailable`, so the child
 * never blocks on a full pipe. `Stop` and the destructor end the process through `Reap`, which
 * records that the child was waited for.
 */
#include "window/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

extern char** environ;

namespace varlemo::bench {

// The steady clock's epoch is unspecified, so only differences between two calls mean anything.
double Now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

ChildProcess::ChildProcess(const std::vector<std::string>& argv,
                           const std::vector<std::string>& extraEnv) {
  int pipeFds[2];
  // If the pipe cannot be made, `pid_` and `out_` stay -1, so `Started()` is false and reads just
  // sleep.
  if (pipe2(pipeFds, O_CLOEXEC) != 0) return;
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('='));
    bool replaced = false;
    // An inherited entry is dropped when an extra has the same name: `VARLEMO_CAMERA=pattern`
    // replaces any inherited `VARLEMO_CAMERA`.
    for (const std::string& extra : extraEnv) replaced |= extra.substr(0, extra.find('=')) == name;
    if (!replaced) env.push_back(entry);
  }
  env.insert(env.end(), extraEnv.begin(), extraEnv.end());
  std::vector<char*> envp, args;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  // The copy gives non-const buffers for the `char*` array that `posix_spawn` takes.
  std::vector<std::string> argCopy = argv;
  for (std::string& a : argCopy) args.push_back(a.data());
  args.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
  // `posix_spawn` does not search PATH, so `argv[0]` must be a path.
  if (posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), envp.data()) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
  // The parent keeps no write end, so `read` returns 0 once the child and its heirs close theirs.
  close(pipeFds[1]);
  out_ = pipeFds[0];
}

ChildProcess::~ChildProcess() {
  if (Started() && !ended_) {
    kill(pid_, SIGKILL);
    Reap(5);
  }
  if (out_ >= 0) close(out_);
}

void ChildProcess::ReadAvailable(double seconds) {
  if (out_ < 0) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    return;
  }
  pollfd p{out_, POLLIN, 0};
  // One read of at most 4096 bytes per call; a timeout or poll error reads nothing.
  if (poll(&p, 1, static_cast<int>(seconds * 1000)) <= 0) return;
  char chunk[4096];
  const ssize_t n = read(out_, chunk, sizeof chunk);
  if (n > 0) {
    output_.append(chunk, static_cast<size_t>(n));
  } else if (n == 0) {
    close(out_);
    out_ = -1;
  }
}

std::optional<std::string> ChildProcess::WaitForLine(const std::string& text, double seconds) {
  const double until = Now() + seconds;
  for (;;) {
    size_t end;
    // `scanned_` persists across calls, so each complete line is tested once; a line without its
    // newline waits for it.
    while ((end = output_.find('\n', scanned_)) != std::string::npos) {
      const std::string line = output_.substr(scanned_, end - scanned_);
      scanned_ = end + 1;
      if (line.find(text) != std::string::npos) return line;
    }
    const double left = until - Now();
    if (left <= 0) return std::nullopt;
    ReadAvailable(std::min(left, 0.1));
  }
}

void ChildProcess::ReadFor(double seconds) {
  const double until = Now() + seconds;
  for (double left = seconds; left > 0; left = until - Now()) ReadAvailable(left);
}

bool ChildProcess::Reap(double seconds) {
  const double until = Now() + seconds;
  while (!ended_) {
    int status = 0;
    const pid_t got = waitpid(pid_, &status, WNOHANG);
    // `ECHILD` means there is no such child to wait for any more, which counts as ended.
    if (got == pid_ || (got < 0 && errno == ECHILD)) {
      ended_ = true;
      break;
    }
    if (Now() > until) return false;
    ReadAvailable(0.01);  // keeps the pipe from filling up
  }
  return true;
}

bool ChildProcess::Stop(int signal, double seconds) {
  // Never started or already reaped counts as stopped.
  if (!Started() || ended_) return true;
  kill(pid_, signal);
  return Reap(seconds);
}

}  // namespace varlemo::bench
