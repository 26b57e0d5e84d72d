#include "platform/posix/detached_program.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace varlemo::posix {
namespace {

struct Pipe {
  int read = -1;
  int write = -1;
  bool Open() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return false;
    read = fds[0];
    write = fds[1];
    return true;
  }
  ~Pipe() {
    if (read >= 0) close(read);
    if (write >= 0) close(write);
  }
};

// In the grandchild, which is about to become the program: only async-signal-safe calls.
[[noreturn]] void BecomeProgram(const char* path, char* const argv[], int inputFd, int errorFd) {
  setsid();
  if (dup2(inputFd, STDIN_FILENO) < 0) {
    const int e = errno;
    (void)!write(errorFd, &e, sizeof e);
    _exit(127);
  }
  // Every other descriptor of this process stays behind; the error pipe closes with the exec.
  close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  signal(SIGPIPE, SIG_DFL);
  execv(path, argv);
  const int e = errno;
  (void)!write(errorFd, &e, sizeof e);
  _exit(127);
}

}  // namespace

bool StartDetachedProgram(const std::string& path, const std::vector<std::string>& args,
                          const std::string& input, std::string* why) {
  if (input.size() > kMaxProgramInput) {
    *why = "the input is longer than " + std::to_string(kMaxProgramInput) + " bytes";
    return false;
  }
  std::vector<std::string> argStrings;
  argStrings.push_back(path);
  argStrings.insert(argStrings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : argStrings) argv.push_back(a.data());
  argv.push_back(nullptr);

  Pipe in, errors;
  if (!in.Open() || !errors.Open()) {
    *why = std::strerror(errno);
    return false;
  }
  // The pipe holds the whole input, so it is written before the program starts reading.
  if (write(in.write, input.data(), input.size()) != static_cast<ssize_t>(input.size())) {
    *why = std::strerror(errno);
    return false;
  }
  close(in.write);
  in.write = -1;

  const pid_t child = fork();
  if (child < 0) {
    *why = std::strerror(errno);
    return false;
  }
  if (child == 0) {
    // The middle process leaves at once, so the program is nobody's child here.
    const pid_t program = fork();
    if (program == 0) BecomeProgram(argv[0], argv.data(), in.read, errors.write);
    if (program < 0) {
      const int e = errno;
      (void)!write(errors.write, &e, sizeof e);
    }
    _exit(0);
  }
  close(errors.write);
  errors.write = -1;
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // The error pipe ends when exec succeeds; it carries errno when it fails.
  int execError = 0;
  ssize_t got;
  while ((got = read(errors.read, &execError, sizeof execError)) < 0 && errno == EINTR) {
  }
  if (got == static_cast<ssize_t>(sizeof execError)) {
    *why = std::strerror(execError);
    return false;
  }
  return true;
}

}  // namespace varlemo::posix
