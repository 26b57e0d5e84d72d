#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/event_loop.h"
#include "platform/posix/log_throttle.h"

namespace varlemo::posix {

struct LobbyLinkOptions {
  // How long a sender waits for the answer to a sent message.
  double sendTimeoutSeconds = 5.0;
  // Where the per-user socket folder goes when XDG_RUNTIME_DIR is not set.
  std::string fallbackBase = "/tmp";
  // A connection to a window that completes no line for this long is closed.
  double idleSeconds = 5.0;
};

class EndpointCore;
struct SentInHand;

// What the windows of one program share on the window link: the loop, the log, the sent
// messages being handled (innermost last) and how deep senders of this program are nested.
struct LinkHub {
  using LogFunction = std::function<void(const std::string&)>;

  LinkHub(EventLoop& l, LogFunction f, LobbyLinkOptions o)
      : loop(l), log(std::move(f)), options(std::move(o)) {}

  void Log(const std::string& line) const {
    if (log) log(line);
  }
  // For what a peer can cause as often as it likes: one line of a kind a second.
  void LogThrottled(const std::string& kind, const std::string& line) {
    if (auto out = throttle.Pass(kind, line, loop.MonotonicSeconds())) Log(*out);
  }

  EventLoop& loop;
  LogFunction log;
  LobbyLinkOptions options;
  LogThrottle throttle;
  std::vector<std::weak_ptr<EndpointCore>> windows;
  std::vector<SentInHand*> inHand;
  int sendDepth = 0;
};

}  // namespace varlemo::posix
