#include "platform/posix/endpoint_core.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/posix/link_line.h"
#include "platform/posix/window_folder.h"

namespace varlemo::posix {

namespace {

// Connections a window keeps open at once.
constexpr size_t kMaxConnections = 32;
// While every connection open waits for the answer to its sent message, up to this many may
// be open; past it no connection is accepted until one is answered.
constexpr size_t kMaxWithWaitingSenders = 96;
// Chunks read from one connection to take its lines before room is made.
constexpr int kDrainChunks = 64;
// Connections waiting to be accepted: the system keeps them, and what their senders write,
// while the window has no room.
constexpr int kBacklog = 128;
// A connection that has completed no line is closed to make room only once it has been
// silent this long: a sender writes its line as soon as it has connected.
constexpr double kSilentBeforeClosable = 0.5;
constexpr size_t kReadChunk = 512;

sockaddr_un SocketAddress(const std::string& path) {
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::memcpy(addr.sun_path, path.data(), path.size());
  return addr;
}

timeval ToTimeval(double seconds) {
  timeval tv{};
  tv.tv_sec = static_cast<time_t>(seconds);
  tv.tv_usec = static_cast<suseconds_t>((seconds - static_cast<double>(tv.tv_sec)) * 1e6);
  if (tv.tv_sec == 0 && tv.tv_usec == 0) tv.tv_usec = 1;  // 0 would mean no limit
  return tv;
}

}  // namespace

int ConnectPath(const std::string& path, double seconds) {
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  const timeval tv = ToTimeval(seconds);
  setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
  const sockaddr_un addr = SocketAddress(path);
  if (connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
    const int saved = errno;
    close(fd);
    errno = saved;
    return -1;
  }
  return fd;
}

EndpointCore::EndpointCore(std::shared_ptr<LinkHub> hub, WindowProc proc)
    : hub_(std::move(hub)), loop_(hub_->loop), proc_(std::move(proc)) {
  sweep_ = loop_.CreateTimer();
  sweep_->onTimer = [this] { Sweep(); };
  retry_ = loop_.CreateTimer();
  retry_->onTimer = [this] {
    retry_->SetEnabled(false);
    ResumeAccepting();
  };
}

EndpointCore::~EndpointCore() {
  Shutdown();
}

void EndpointCore::Open(const std::string& caption) {
  caption_ = caption;
  if (caption.empty()) return;  // a window without a caption cannot be found
  const std::string folder = WindowFolder(hub_->options.fallbackBase);
  std::string why;
  if (!PrepareWindowFolder(folder, true, &why)) {
    hub_->Log("window link: " + why + "; the window \"" + caption + "\" cannot be reached");
    return;
  }
  auto path = EndpointPath(folder, caption);
  if (!path) {
    hub_->Log("window link: the caption \"" + caption + "\" is too long for a socket name");
    return;
  }
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    hub_->Log(std::string("window link: socket: ") + std::strerror(errno));
    return;
  }
  if (!Bind(fd, *path)) {
    close(fd);
    return;
  }
  struct stat st {};
  if (listen(fd, kBacklog) != 0 || lstat(path->c_str(), &st) != 0) {
    hub_->Log(std::string("window link: listen: ") + std::strerror(errno));
    close(fd);
    unlink(path->c_str());
    return;
  }
  if (!WatchListener(fd)) {
    hub_->Log("window link: this event loop cannot watch sockets");
    close(fd);
    unlink(path->c_str());
    return;
  }
  listenFd_ = fd;
  accepting_ = true;
  path_ = *path;
  dev_ = st.st_dev;
  ino_ = st.st_ino;
}

bool EndpointCore::Bind(int fd, const std::string& path) {
  const sockaddr_un addr = SocketAddress(path);
  auto bindOnce = [&] { return bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr); };
  if (bindOnce() == 0) return true;
  if (errno == EADDRINUSE) {
    // A socket left behind by a window that ended without closing is taken over; a live
    // window keeps its caption.
    struct stat st {};
    const bool isSocket = lstat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
    const int probe = isSocket ? ConnectPath(path, hub_->options.sendTimeoutSeconds) : -1;
    const bool stale = isSocket && probe < 0 && errno == ECONNREFUSED;
    if (probe >= 0) close(probe);
    if (stale && unlink(path.c_str()) == 0 && bindOnce() == 0) return true;
    if (!stale) {
      hub_->Log("window link: another window already has the caption \"" + caption_ + "\"");
      return false;
    }
  }
  hub_->Log("window link: bind " + path + ": " + std::strerror(errno));
  return false;
}

bool EndpointCore::WatchListener(int fd) {
  std::weak_ptr<EndpointCore> weak = weak_from_this();
  return loop_.WatchFd(fd, [weak] {
    if (auto core = weak.lock()) core->Accept();
  });
}

void EndpointCore::CloseListener() {
  if (listenFd_ < 0) return;
  loop_.UnwatchFd(listenFd_);
  close(listenFd_);
  listenFd_ = -1;
  accepting_ = false;
  retry_->SetEnabled(false);
  // Remove the name only while it is still ours.
  struct stat st {};
  if (lstat(path_.c_str(), &st) == 0 && st.st_dev == dev_ && st.st_ino == ino_)
    unlink(path_.c_str());
}

void EndpointCore::Shutdown() {
  shutDown_ = true;
  CloseListener();
  auto connections = connections_;
  for (auto& [fd, c] : connections) Drop(c);
  queue_.clear();
  sweep_->SetEnabled(false);
  retry_->SetEnabled(false);
}

void EndpointCore::Accept() {
  while (listenFd_ >= 0 && accepting_ && !shutDown_) {
    pollfd waiting{listenFd_, POLLIN, 0};
    if (poll(&waiting, 1, 0) <= 0) break;  // room is made only for a connection that came
    if (!HasRoom()) {
      PauseAccepting();
      break;
    }
    int fd = accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) {
      if (errno == EINTR) continue;
      if (errno != EAGAIN && errno != EWOULDBLOCK)
        hub_->LogThrottled("accept", std::string("window link: accept: ") + std::strerror(errno));
      break;
    }
    auto c = std::make_shared<Connection>();
    c->fd = fd;
    c->lastLine = loop_.MonotonicSeconds();
    c->accepted = acceptedCount_++;
    connections_[fd] = c;
    Watch(c);
    // What a lookup or a post wrote before it was accepted is taken now, and its place freed.
    ReadInOrder(c);
  }
  ScheduleSweep();
}

bool EndpointCore::HasRoom() {
  if (connections_.size() < kMaxConnections || MakeRoom()) return true;
  // Every open connection's sender waits for its answer: a few more may wait with them.
  const bool allWaiting = std::all_of(connections_.begin(), connections_.end(),
                                      [](const auto& entry) { return entry.second->busy; });
  return allWaiting && connections_.size() < kMaxWithWaitingSenders;
}

void EndpointCore::PauseAccepting() {
  if (!accepting_) return;
  accepting_ = false;
  loop_.UnwatchFd(listenFd_);
  hub_->LogThrottled("full", "window link: all connections to \"" + caption_ +
                                 "\" are in use; new ones wait to be accepted");
  // A silent connection becomes closable in time; an answer or a close makes room at once.
  const double now = loop_.MonotonicSeconds();
  double due = std::numeric_limits<double>::infinity();
  for (auto& [fd, c] : connections_)
    if (!c->busy && !Spent(*c)) due = std::min(due, c->lastLine + kSilentBeforeClosable - now);
  if (std::isinf(due)) return;
  retry_->SetInterval(static_cast<int>(std::clamp(std::ceil(due * 1000.0), 1.0, 60e3)));
  retry_->SetEnabled(true);
}

void EndpointCore::RoomMayHaveCome() {
  if (accepting_ || listenFd_ < 0 || shutDown_ || retryPosted_) return;
  retryPosted_ = true;
  std::weak_ptr<EndpointCore> weak = weak_from_this();
  loop_.Post([weak] {
    if (auto core = weak.lock()) {
      core->retryPosted_ = false;
      core->ResumeAccepting();
    }
  });
}

void EndpointCore::ResumeAccepting() {
  if (accepting_ || listenFd_ < 0 || shutDown_) return;
  retry_->SetEnabled(false);
  accepting_ = true;
  WatchListener(listenFd_);
  Accept();
}

bool EndpointCore::Spent(const Connection& c) {
  return c.completedLine && !c.busy && c.pending.empty();
}

bool EndpointCore::MakeRoom() {
  // A connection whose line has arrived is not idle: what has come is taken first.
  auto connections = connections_;
  for (auto& [fd, c] : connections) ReadAll(c);
  if (connections_.size() < kMaxConnections) return true;
  // Every line that has come is taken: what is closed now loses nothing complete. A
  // connection whose lines were all taken and answered goes first, the idle longest first;
  // else one that has said nothing, or left a line unfinished, for a while. A sender whose
  // line may still be on its way is never closed.
  const double now = loop_.MonotonicSeconds();
  std::shared_ptr<Connection> chosen;
  for (auto& [fd, c] : connections_) {
    if (c->busy || !c->drained) continue;
    if (!Spent(*c) && now - c->lastLine < kSilentBeforeClosable) continue;
    if (!chosen || Spent(*c) > Spent(*chosen) ||
        (Spent(*c) == Spent(*chosen) && c->lastLine < chosen->lastLine))
      chosen = c;
  }
  if (!chosen) return false;
  hub_->LogThrottled("room", "window link: all connections to \"" + caption_ +
                                 "\" taken; one whose lines were all taken, or else the one idle "
                                 "longest, closed");
  Drop(chosen);
  return true;
}

void EndpointCore::Watch(const std::shared_ptr<Connection>& c) {
  std::weak_ptr<EndpointCore> weakCore = weak_from_this();
  std::weak_ptr<Connection> weakConnection = c;
  loop_.WatchFd(c->fd, [weakCore, weakConnection] {
    auto core = weakCore.lock();
    auto connection = weakConnection.lock();
    if (core && connection && connection->open && !connection->busy) core->ReadInOrder(connection);
  });
}

void EndpointCore::Drop(const std::shared_ptr<Connection>& c) {
  if (!c->open) return;
  c->open = false;
  loop_.UnwatchFd(c->fd);
  close(c->fd);
  connections_.erase(c->fd);
  RoomMayHaveCome();
}

void EndpointCore::CollectReadable(std::vector<int>& fds,
                                   std::vector<std::function<void()>>& actions) {
  std::weak_ptr<EndpointCore> weak = weak_from_this();
  // A sender of this program waiting for its answer does not wait for the loop to make room.
  if (!accepting_) ResumeAccepting();
  if (listenFd_ >= 0 && accepting_) {
    fds.push_back(listenFd_);
    actions.push_back([weak] {
      if (auto core = weak.lock()) core->Accept();
    });
  }
  for (auto& [fd, c] : connections_) {
    if (c->busy) continue;  // its sender waits for the answer of a message in hand
    fds.push_back(fd);
    std::weak_ptr<Connection> connection = c;
    actions.push_back([weak, connection] {
      auto core = weak.lock();
      auto con = connection.lock();
      if (core && con && con->open && !con->busy) core->ReadInOrder(con);
    });
  }
}

void EndpointCore::ReadInOrder(const std::shared_ptr<Connection>& c) {
  std::vector<std::shared_ptr<Connection>> earlier;
  for (auto& [fd, other] : connections_)
    if (other != c && other->accepted < c->accepted) earlier.push_back(other);
  std::sort(earlier.begin(), earlier.end(),
            [](const auto& a, const auto& b) { return a->accepted < b->accepted; });
  for (auto& other : earlier)
    if (other->open && !other->busy) Read(other);
  if (c->open && !c->busy) Read(c);
}

bool EndpointCore::Read(const std::shared_ptr<Connection>& c) {
  char chunk[kReadChunk];
  ssize_t n;
  do {
    n = recv(c->fd, chunk, sizeof chunk, 0);
  } while (n < 0 && errno == EINTR);
  if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
    c->drained = true;
    return false;
  }
  c->drained = false;
  const bool ended = n <= 0;  // closed by the sender, or broken
  if (n > 0) c->pending.append(chunk, static_cast<size_t>(n));

  if (!TakeLines(c)) return false;
  // What is left of a connection that ended is an unfinished line; a connection that ended
  // without any line was a lookup.
  if (ended) Drop(c);
  return !ended;
}

void EndpointCore::ReadAll(const std::shared_ptr<Connection>& c) {
  for (int i = 0; i < kDrainChunks && c->open && !c->busy; ++i)
    if (!Read(c)) return;
}

bool EndpointCore::TakeLines(const std::shared_ptr<Connection>& c) {
  if (!HandleLines(c)) return false;
  // Whole lines may wait behind a sent message; only an unfinished one can be too long.
  if (c->pending.find('\n') == std::string::npos && c->pending.size() > kMaxLinkLineLength) {
    hub_->LogThrottled("long",
                       "window link: an over-long line to \"" + caption_ + "\"; connection closed");
    Drop(c);
    return false;
  }
  return true;
}

bool EndpointCore::HandleLines(const std::shared_ptr<Connection>& c) {
  size_t newline;
  while (c->open && !c->busy && (newline = c->pending.find('\n')) != std::string::npos) {
    const std::string line = c->pending.substr(0, newline);
    c->pending.erase(0, newline + 1);
    c->lastLine = loop_.MonotonicSeconds();
    c->completedLine = true;
    if (line.size() > kMaxLinkLineLength) {
      hub_->LogThrottled(
          "long", "window link: an over-long line to \"" + caption_ + "\"; connection closed");
      Drop(c);
      return false;
    }
    auto parsed = ParseLinkLine(line);
    if (!parsed) {
      hub_->LogThrottled("malformed",
                         "window link: malformed line to \"" + caption_ + "\" dropped");
      continue;
    }
    if (parsed->delivery == MessageDelivery::Posted) {
      Enqueue({parsed->message, nullptr});
      continue;
    }
    // The connection is not read again until the message is answered: its sender waits.
    c->busy = true;
    loop_.UnwatchFd(c->fd);
    Enqueue({parsed->message, c});
  }
  ScheduleSweep();
  return c->open;
}

void EndpointCore::HandleSent(const std::shared_ptr<Connection>& c, const WindowMessage& message) {
  if (!c->open) return;  // its sender is gone
  SentInHand sent{c, this};
  hub_->inHand.push_back(&sent);
  struct Release {
    LinkHub& hub;
    ~Release() { hub.inHand.pop_back(); }
  };
  int32_t result = 0;
  {
    Release release{*hub_};
    WindowProc proc = proc_;  // the window may close inside its own procedure
    result = proc(message, MessageDelivery::Sent);
  }
  if (!shutDown_ && !sent.answered) Answer(sent, result);
}

void EndpointCore::Answer(SentInHand& sent, int32_t result) {
  if (sent.answered) return;
  sent.answered = true;
  const std::shared_ptr<Connection>& c = sent.connection;
  if (!c->open || shutDown_) return;
  const std::string answer = FormatResultLine(result);
  if (send(c->fd, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT) !=
      static_cast<ssize_t>(answer.size())) {
    Drop(c);  // the sender gave up, or reads no answers
    return;
  }
  c->busy = false;
  c->lastLine = loop_.MonotonicSeconds();
  Watch(c);
  RoomMayHaveCome();
  // Lines the sender wrote after its message are read on the loop's next look.
  if (c->pending.find('\n') != std::string::npos) {
    std::weak_ptr<EndpointCore> weak = weak_from_this();
    std::weak_ptr<Connection> connection = c;
    loop_.Post([weak, connection] {
      auto core = weak.lock();
      auto con = connection.lock();
      if (core && con && con->open && !con->busy) core->TakeLines(con);
    });
  }
  ScheduleSweep();
}

void EndpointCore::Enqueue(Queued queued) {
  queue_.push_back(std::move(queued));
  std::weak_ptr<EndpointCore> weak = weak_from_this();
  loop_.Post([weak] {
    if (auto core = weak.lock()) core->DeliverNext();
  });
}

void EndpointCore::DeliverNext() {
  if (shutDown_ || queue_.empty()) return;  // a waiting sender may have taken it already
  const Queued next = queue_.front();
  queue_.pop_front();
  Deliver(next);
}

void EndpointCore::Deliver(const Queued& queued) {
  auto self = shared_from_this();  // the window may close inside its own procedure
  if (queued.sender) {
    HandleSent(queued.sender, queued.message);
    return;
  }
  WindowProc proc = proc_;
  proc(queued.message, MessageDelivery::Posted);
}

void EndpointCore::ServeSent() {
  for (;;) {
    if (shutDown_) return;
    // Looked for afresh each time: a procedure may change the queue.
    auto sent = std::find_if(queue_.begin(), queue_.end(),
                             [](const Queued& q) { return q.sender != nullptr; });
    if (sent == queue_.end()) return;
    const Queued next = *sent;
    queue_.erase(sent);
    Deliver(next);
  }
}

void EndpointCore::Sweep() {
  const double now = loop_.MonotonicSeconds();
  std::vector<std::shared_ptr<Connection>> silent;
  for (auto& [fd, c] : connections_)
    if (!c->busy && now - c->lastLine >= hub_->options.idleSeconds) silent.push_back(c);
  for (auto& c : silent) {
    hub_->LogThrottled("idle", "window link: a connection to \"" + caption_ +
                                   "\" completed no line in time; closed");
    Drop(c);
  }
  ScheduleSweep();
}

void EndpointCore::ScheduleSweep() {
  double oldest = std::numeric_limits<double>::infinity();
  for (auto& [fd, c] : connections_)
    if (!c->busy) oldest = std::min(oldest, c->lastLine);
  if (std::isinf(oldest)) {
    sweep_->SetEnabled(false);
    return;
  }
  const double due = oldest + hub_->options.idleSeconds - loop_.MonotonicSeconds();
  const double ms = std::ceil(std::max(due, 0.0) * 1000.0);
  sweep_->SetInterval(static_cast<int>(std::clamp(ms, 1.0, 3600e3)));
  sweep_->SetEnabled(true);
}

}  // namespace varlemo::posix
