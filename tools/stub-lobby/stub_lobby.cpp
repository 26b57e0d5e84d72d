#include "stub_lobby.h"

#include <signal.h>
#include <spawn.h>
#include <sys/signalfd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>

#include "platform/posix/endpoint_core.h"
#include "platform/posix/window_folder.h"

// Passed to posix_spawn so the client inherits this process's environment.
extern char** environ;

namespace varlemo::stub {

StubLobby::StubLobby(LobbyOptions options)
    : options_(std::move(options)),
      caption_(LobbyCaptionOf(options_)),
      tableWindow_(TableCaptionOf(options_)) {}

StubLobby::~StubLobby() {
  for (int fd : held_) close(fd);
  StopClient();
  endpoint_.reset();
  if (signalFd_ >= 0) {
    loop_.UnwatchFd(signalFd_);
    close(signalFd_);
  }
}

void StubLobby::Log(const std::string& line) {
  // endl flushes every line, so a program reading the output sees each event as it happens.
  std::cout << line << std::endl;
}

std::string StubLobby::Describe(const WindowMessage& m) const {
  // Numbers in decimal, with the name in brackets when it has one; for example, "1 2 3" for a
  // message with no name.
  std::string text =
      std::to_string(m.msg) + " " + std::to_string(m.wParam) + " " + std::to_string(m.lParam);
  const std::string name = LobbyMessageName(m);
  return name.empty() ? text : text + " (" + name + ")";
}

bool StubLobby::Start() {
  std::string error;
  auto line = BuildCommandLine(options_, &error);
  if (!line) {
    Log("error: " + error);
    return false;
  }
  // The whole scenario is parsed before anything listens. The first wrong line aborts the start
  // and is reported by its line number, with blank and comment lines counted.
  if (!options_.scenario.empty()) {
    std::ifstream in(options_.scenario);
    if (!in) {
      Log("error: cannot read " + options_.scenario);
      return false;
    }
    int number = 0;
    for (std::string text; std::getline(in, text);) {
      ++number;
      auto command = ParseLobbyCommand(text, &error);
      if (!error.empty()) {
        Log("error: " + options_.scenario + ":" + std::to_string(number) + ": " + error);
        return false;
      }
      if (command) commands_.push_back(*command);
    }
    // A scenario has no more input to come, so Run may end once the commands and the client are
    // done.
    inputEnded_ = true;
  } else {
    fromStdin_ = true;
    loop_.WatchFd(STDIN_FILENO, [this] { ReadInput(); });
  }

  // Interrupts end the lobby in order: the client is stopped and the socket removed.
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGINT);
  sigaddset(&stops, SIGTERM);
  // Blocking the signals keeps them from ending the process and queues them for the signalfd
  // instead; the client gets an empty mask through the spawn attributes.
  sigprocmask(SIG_BLOCK, &stops, nullptr);
  signalFd_ = signalfd(-1, &stops, SFD_CLOEXEC | SFD_NONBLOCK);
  if (signalFd_ >= 0)
    loop_.WatchFd(signalFd_, [this] {
      signalfd_siginfo info{};
      while (read(signalFd_, &info, sizeof info) == sizeof info) stopRequested_ = true;
    });

  link_ = std::make_unique<posix::SocketLobbyLink>(
      loop_, [this](const std::string& l) { Log("link: " + l); },
      posix::LobbyLinkOptions{options_.sendTimeout, "/tmp"});
  // The value HandleMessage returns is the answer given to a sent message.
  endpoint_ = link_->Listen(
      caption_, [this](const WindowMessage& m, MessageDelivery d) { return HandleMessage(m, d); });
  if (!endpoint_->Reachable()) {
    Log("error: cannot listen under \"" + caption_ + "\"");
    return false;
  }
  Log("listening \"" + caption_ + "\"; table window \"" + tableWindow_ + "\"");

  if (!options_.client.empty()) {
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK);
    // The client's argv is its path, then the one command-line argument.
    std::vector<char*> argv = {options_.client.data(), line->data(), nullptr};
    // The moment on the monotonic clock, for a benchmark timing the program's start-up.
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const int rc =
        posix_spawn(&client_, options_.client.c_str(), nullptr, &attr, argv.data(), environ);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) {
      // Marks that there is no client, so StopClient and ReapClient do nothing.
      client_ = -1;
      Log("error: cannot start " + options_.client + ": " + std::strerror(rc));
      return false;
    }
    char at[32];
    // Seconds and microseconds; for example, tv_sec 12 and tv_nsec 3456789 print as "12.003456".
    std::snprintf(at, sizeof at, "%lld.%06ld", static_cast<long long>(now.tv_sec),
                  now.tv_nsec / 1000);
    Log("started " + std::to_string(client_) + " at " + at + ": " + MaskedCommandLine(options_));
    reaper_ = loop_.CreateTimer();
    // The client is polled for its exit on a timer, not waited for.
    reaper_->onTimer = [this] { ReapClient(); };
    reaper_->SetInterval(50);
    reaper_->SetEnabled(true);
  }
  return true;
}

int32_t StubLobby::HandleMessage(const WindowMessage& m, MessageDelivery d) {
  const bool sent = d == MessageDelivery::Sent;
  Log(std::string("received ") + (sent ? "send " : "post ") + Describe(m) + (sent ? " -> 0" : ""));
  // Every message is kept, sent or posted, even before any expect asks for it.
  unexpected_.push_back(m.msg);
  if (auto reaction = reactions_.find(m.msg); reaction != reactions_.end())
    React(reaction->second, m);
  return 0;  // restore and minimise need nothing more from a lobby without a screen
}

void StubLobby::React(const LobbyCommand& reaction, const WindowMessage& received) {
  const double start = loop_.MonotonicSeconds();
  std::string outcome;
  if (reaction.sendBack) {
    auto result = link_->SendMessage(tableWindow_, reaction.message);
    outcome = "sending " + Describe(reaction.message) + " -> " +
              (result ? std::to_string(*result) : std::string("no window or no answer"));
  } else {
    const bool posted = link_->PostMessage(tableWindow_, reaction.message);
    outcome = "posting " + Describe(reaction.message) + (posted ? "" : ": no window");
  }
  const long ms = std::lround((loop_.MonotonicSeconds() - start) * 1000.0);
  Log("answered " + Describe(received) + " by " + outcome + " in " + std::to_string(ms) + " ms");
}

void StubLobby::Hold(int count) {
  // Connects straight to the table window's socket path. Each connection stays open until the
  // destructor. The loop stops at the first connect that fails, and opens nothing when the path
  // cannot be built.
  const auto path = posix::EndpointPath(posix::WindowFolder("/tmp"), tableWindow_);
  int opened = 0;
  for (; path && opened < count; ++opened) {
    const int fd = posix::ConnectPath(*path, options_.sendTimeout);
    if (fd < 0) break;
    held_.push_back(fd);
  }
  Log("holding " + std::to_string(opened) + " silent connections to \"" + tableWindow_ + "\"");
}

void StubLobby::ReadInput() {
  char chunk[4096];
  const ssize_t n = read(STDIN_FILENO, chunk, sizeof chunk);
  // Nothing was read yet, so the loop will call again; any other read error is treated like the
  // end of input.
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
  if (n > 0) partialInput_.append(chunk, static_cast<size_t>(n));
  size_t newline;
  // At the end of input, text left without a newline is parsed as a last line: substr takes all of
  // it and erasing up to npos empties the buffer.
  while ((newline = partialInput_.find('\n')) != std::string::npos ||
         (n <= 0 && !partialInput_.empty())) {
    const std::string text = partialInput_.substr(0, newline);
    partialInput_.erase(0, newline == std::string::npos ? newline : newline + 1);
    std::string error;
    auto command = ParseLobbyCommand(text, &error);
    if (!error.empty()) Log("error: " + error);  // a typo at the keyboard is not fatal
    if (command) commands_.push_back(*command);
  }
  if (n <= 0) {
    loop_.UnwatchFd(STDIN_FILENO);
    inputEnded_ = true;
  }
}

void StubLobby::ReapClient() {
  if (client_ < 0) return;
  int status = 0;
  // With WNOHANG a running client gives 0, so the exit is logged only once, when the client is
  // reaped.
  if (waitpid(client_, &status, WNOHANG) != client_) return;
  if (WIFEXITED(status))
    Log("client ended with status " + std::to_string(WEXITSTATUS(status)));
  else if (WIFSIGNALED(status))
    Log("client ended by signal " + std::to_string(WTERMSIG(status)));
  client_ = -1;
  reaper_->SetEnabled(false);
}

void StubLobby::StopClient() {
  if (client_ < 0) return;
  kill(client_, SIGTERM);
  // Up to 40 × 0.05 s = 2 s of grace after SIGTERM, then SIGKILL and a blocking wait.
  for (int i = 0; i < 40 && client_ >= 0; ++i) {
    loop_.Sleep(0.05);
    ReapClient();
  }
  if (client_ >= 0) {
    kill(client_, SIGKILL);
    waitpid(client_, nullptr, 0);
    Log("client killed");
    client_ = -1;
  }
}

// The loop is pumped in slices of at most 50 ms, so done is checked at least that often, and an
// interrupt ends the wait early. The final done() lets a success that arrived in the last slice
// still count.
bool StubLobby::ServeUntil(const std::function<bool()>& done, double seconds) {
  const double deadline = loop_.MonotonicSeconds() + seconds;
  while (!done() && !stopRequested_) {
    const double left = deadline - loop_.MonotonicSeconds();
    if (left <= 0) break;
    loop_.PumpEventsFor(std::min(left, 0.05));
  }
  return done();
}

bool StubLobby::Execute(const LobbyCommand& c) {
  switch (c.kind) {
    case CommandKind::Post:
      if (link_->PostMessage(tableWindow_, c.message))
        Log("posted " + Describe(c.message));
      else
        Log("post " + Describe(c.message) + ": no window \"" + tableWindow_ + "\"");
      return true;
    case CommandKind::Send: {
      auto result = link_->SendMessage(tableWindow_, c.message);
      Log("sent " + Describe(c.message) + " -> " +
          (result ? std::to_string(*result) : std::string("no window or no answer")));
      return true;
    }
    case CommandKind::Wait:
      // Never done, so this serves the whole time unless interrupted.
      ServeUntil([] { return false; }, c.seconds);
      return true;
    case CommandKind::WaitWindow:
      if (ServeUntil([&] { return link_->FindWindow(tableWindow_); }, c.seconds)) {
        Log("table window \"" + tableWindow_ + "\" found");
        return true;
      }
      Log("FAIL: no table window \"" + tableWindow_ + "\"");
      return false;
    case CommandKind::Expect: {
      auto match = [&] {
        return std::find(unexpected_.begin(), unexpected_.end(), c.message.msg) !=
               unexpected_.end();
      };
      if (ServeUntil(match, c.seconds)) {
        // Only the first matching copy is removed, so two expects of one message need two
        // arrivals; messages that arrived before the expect also match.
        unexpected_.erase(std::find(unexpected_.begin(), unexpected_.end(), c.message.msg));
        Log("expected " + std::to_string(c.message.msg) + " arrived");
        return true;
      }
      Log("FAIL: expected " + std::to_string(c.message.msg) + " did not arrive");
      return false;
    }
    case CommandKind::WaitExit:
      // client_ is also -1 when no client was started, so this passes at once.
      if (ServeUntil([&] { return client_ < 0; }, c.seconds)) return true;
      Log("FAIL: the client is still running");
      return false;
    case CommandKind::Hold:
      Hold(c.count);
      return true;
    case CommandKind::On:
      // A later on for the same trigger replaces the earlier one.
      reactions_[c.trigger] = c;
      return true;
    case CommandKind::Quit:
      return true;
  }
  return true;
}

int StubLobby::Run() {
  int status = 0;
  while (!stopRequested_) {
    if (!commands_.empty()) {
      const LobbyCommand c = commands_.front();
      commands_.pop_front();
      // Quit ends with status 0; any remaining commands are dropped.
      if (c.kind == CommandKind::Quit) break;
      if (!Execute(c)) {
        status = 1;
        // The first failed wait or expectation ends the run with status 1.
        break;
      }
      continue;
    }
    // Out of commands: keep serving while the client runs.
    if (inputEnded_ && client_ < 0) break;
    loop_.PumpEventsFor(0.05);
  }
  if (stopRequested_) Log("interrupted");
  // Reached on every way out of the loop; a client still running gets SIGTERM, then SIGKILL.
  StopClient();
  return status;
}

}  // namespace varlemo::stub
