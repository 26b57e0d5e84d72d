/*
 * Carries window messages over Unix stream sockets, one connection per message. Listen wraps a new
 * EndpointCore in an endpoint that listens under the caption, and the shared LinkHub keeps only a
 * weak reference to it. PostMessage and SendMessage connect through the checked window folder,
 * write one line and close; a send first waits in AwaitAnswer for the answer line, serving sent
 * messages to this program's own windows meanwhile. ReplyMessage answers the last entry in the
 * hub's inHand list, and the hub's sendDepth counts nested sends.
 */
#include "platform/posix/socket_lobby_link.h"

#include <poll.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/posix/endpoint_core.h"
#include "platform/posix/link_line.h"
#include "platform/posix/window_folder.h"

namespace varlemo::posix {

namespace {

// Senders nested deeper than this (each serving a message that sends again) wait for their
// answer without serving, so a ring of windows that keep sending cannot grow the stack.
constexpr int kMaxServingDepth = 4;
constexpr size_t kReadChunk = 512;

double MonotonicNow() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // MSG_NOSIGNAL makes writing to a peer that has closed fail with an error instead of raising
    // SIGPIPE; a zero-byte send counts as failure so the loop cannot spin.
    const ssize_t n = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

class SocketEndpoint : public WindowEndpoint {
 public:
  SocketEndpoint(std::shared_ptr<EndpointCore> core, const std::string& caption)
      : core_(std::move(core)), caption_(caption) {
    core_->Open(caption);
  }
  ~SocketEndpoint() override { core_->Shutdown(); }

  void SetCaption(const std::string& caption) override {
    // The same caption is opened again only when its listener is gone.
    if (caption == caption_ && core_->Listening()) return;
    // Connections already open stay: they reach the window, not the caption.
    core_->CloseListener();
    caption_ = caption;
    core_->Open(caption);
  }
  const std::string& Caption() const override { return caption_; }
  bool Reachable() const override { return core_->Listening(); }

 private:
  std::shared_ptr<EndpointCore> core_;
  std::string caption_;
};

}  // namespace

SocketLobbyLink::SocketLobbyLink(EventLoop& loop, LogFunction log, LobbyLinkOptions options)
    : hub_(std::make_shared<LinkHub>(loop, std::move(log), std::move(options))) {}

SocketLobbyLink::~SocketLobbyLink() = default;

std::unique_ptr<WindowEndpoint> SocketLobbyLink::Listen(const std::string& caption,
                                                        WindowProc proc) {
  auto core = std::make_shared<EndpointCore>(hub_, std::move(proc));
  auto& windows = hub_->windows;
  // Dropping the cores of closed windows first keeps the list from growing with each Listen.
  windows.erase(
      std::remove_if(windows.begin(), windows.end(), [](const auto& w) { return w.expired(); }),
      windows.end());
  windows.push_back(core);
  return std::make_unique<SocketEndpoint>(std::move(core), caption);
}

int SocketLobbyLink::Connect(const std::string& caption) {
  const std::string folder = WindowFolder(hub_->options.fallbackBase);
  std::string why;
  // A lookup never creates the folder; a missing folder refuses with an empty reason and logs
  // nothing.
  if (!PrepareWindowFolder(folder, false, &why)) {
    // Said once per reason: lookups repeat every tick while the link is down.
    if (!why.empty() && why != lastRefusal_) hub_->Log("window link: " + why);
    lastRefusal_ = why;
    return -1;
  }
  // Cleared on success, so the same reason is logged again if the link goes down once more.
  lastRefusal_.clear();
  auto path = EndpointPath(folder, caption);
  if (!path) return -1;
  return ConnectPath(*path, hub_->options.sendTimeoutSeconds);
}

bool SocketLobbyLink::FindWindow(const std::string& caption) {
  int fd = Connect(caption);
  if (fd < 0) return false;
  close(fd);  // a connection closed without a line is a lookup
  return true;
}

bool SocketLobbyLink::PostMessage(const std::string& caption, const WindowMessage& message) {
  int fd = Connect(caption);
  if (fd < 0) return false;
  const bool written = WriteAll(fd, FormatLinkLine({MessageDelivery::Posted, message}));
  close(fd);
  return written;
}

std::optional<int32_t> SocketLobbyLink::SendMessage(const std::string& caption,
                                                    const WindowMessage& message) {
  int fd = Connect(caption);
  if (fd < 0) return std::nullopt;
  std::optional<int32_t> result;
  if (WriteAll(fd, FormatLinkLine({MessageDelivery::Sent, message}))) {
    // Raises sendDepth for the wait and lowers it on every way out of this block.
    struct Nesting {
      LinkHub& hub;
      explicit Nesting(LinkHub& h) : hub(h) { ++hub.sendDepth; }
      ~Nesting() { --hub.sendDepth; }
    } nesting(*hub_);
    // The outermost send runs at depth 1 and serves; a fifth nested send, at depth 5, only waits
    // for its answer.
    result = AwaitAnswer(fd, hub_->sendDepth <= kMaxServingDepth);
  }
  close(fd);
  if (!result)
    hub_->Log("window link: no answer from \"" + caption + "\" to message " +
              std::to_string(message.msg));
  return result;
}

std::optional<int32_t> SocketLobbyLink::AwaitAnswer(int fd, bool serve) {
  const double deadline = MonotonicNow() + hub_->options.sendTimeoutSeconds;
  std::string answer;
  // Also stops once more than kMaxLinkLineLength bytes arrive without a newline; such an answer
  // yields nothing.
  while (answer.find('\n') == std::string::npos && answer.size() <= kMaxLinkLineLength) {
    const double left = deadline - MonotonicNow();
    const bool lastLook = left <= 0;  // an answer already there still counts
    std::vector<int> fds = {fd};
    std::vector<std::function<void()>> serving;
    if (serve && !lastLook) {
      // Locked copies keep each core alive while it is served, even if serving closes its window.
      std::vector<std::shared_ptr<EndpointCore>> windows;
      for (const auto& weak : hub_->windows)
        if (auto core = weak.lock()) windows.push_back(std::move(core));
      // A sent message to one of this program's windows is handled here, nested; a posted
      // one waits in its window's queue until the event loop runs again.
      for (const auto& core : windows) core->ServeSent();
      // Each fd added here gets its callback at the same position in serving, one index below its
      // place in fds, where the answer fd sits first.
      for (const auto& core : windows) core->CollectReadable(fds, serving);
    }
    std::vector<pollfd> polled;
    for (int each : fds) polled.push_back({each, POLLIN, 0});
    // Rounded up, so the wait does not end just before the deadline.
    const int wait = lastLook ? 0 : static_cast<int>(std::ceil(left * 1000.0));
    const int ready = poll(polled.data(), polled.size(), wait);
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0 || (ready == 0 && lastLook)) break;
    if (ready == 0) continue;
    // The answer fd is read before any window is served, and the loop checks for a newline again
    // before waiting.
    if (polled[0].revents != 0) {
      char chunk[kReadChunk];
      const ssize_t n = recv(fd, chunk, sizeof chunk, 0);
      if (n < 0 && errno == EINTR) continue;
      // Zero means the receiver closed before a full answer line came.
      if (n <= 0) break;
      answer.append(chunk, static_cast<size_t>(n));
      continue;
    }
    if (lastLook) break;
    for (size_t i = 1; i < polled.size(); ++i)
      if (polled[i].revents != 0) serving[i - 1]();
  }
  const size_t newline = answer.find('\n');
  if (newline == std::string::npos) return std::nullopt;
  // Only the text before the first newline is parsed; "17\n" gives 17.
  return ParseLinkNumber(answer.substr(0, newline));
}

void SocketLobbyLink::ReplyMessage(int32_t result) {
  // With no sent message in hand there is nothing to answer.
  if (hub_->inHand.empty()) return;
  SentInHand& sent = *hub_->inHand.back();
  sent.core->Answer(sent, result);
}

}  // namespace varlemo::posix
