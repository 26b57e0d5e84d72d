#include "platform/posix/socket_lobby_link.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <map>
#include <string_view>

#include "platform/posix/link_line.h"
#include "platform/posix/window_folder.h"

namespace varlemo::posix {

namespace {

// Connections a window keeps open at once; more are closed as they come.
constexpr size_t kMaxConnections = 32;
constexpr int kBacklog = 16;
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

// A blocking connect whose waits (a full backlog, a slow write) end after `seconds`.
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

double MonotonicNow() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// One accepted connection: a buffer of bytes not yet forming a whole line.
struct Connection {
  int fd = -1;
  std::string pending;
  bool open = true;
};

// The listening side of one window. Callbacks hold it weakly: it goes away with its window
// even while one of its messages is being handled.
class EndpointCore : public std::enable_shared_from_this<EndpointCore> {
 public:
  EndpointCore(EventLoop& loop, SocketLobbyLink::LogFunction log, LobbyLinkOptions options,
               WindowProc proc)
      : loop_(loop), log_(std::move(log)), options_(std::move(options)), proc_(std::move(proc)) {}

  void Open(const std::string& caption);
  void CloseListener();
  void Shutdown();
  bool Listening() const { return listenFd_ >= 0; }

 private:
  void Log(const std::string& line) {
    if (log_) log_(line);
  }
  bool Bind(int fd, const std::string& path);
  void Accept();
  void Read(const std::shared_ptr<Connection>& c);
  // Handles the whole lines in the buffer; false when the connection or the window went.
  bool HandleLines(const std::shared_ptr<Connection>& c);
  void Drop(const std::shared_ptr<Connection>& c);
  void Watch(const std::shared_ptr<Connection>& c);

  EventLoop& loop_;
  SocketLobbyLink::LogFunction log_;
  LobbyLinkOptions options_;
  WindowProc proc_;
  bool shutDown_ = false;
  std::string caption_;
  int listenFd_ = -1;
  std::string path_;
  dev_t dev_ = 0;
  ino_t ino_ = 0;
  std::map<int, std::shared_ptr<Connection>> connections_;
};

void EndpointCore::Open(const std::string& caption) {
  caption_ = caption;
  if (caption.empty()) return;  // a window without a caption cannot be found
  const std::string folder = WindowFolder(options_.fallbackBase);
  std::string why;
  if (!PrepareWindowFolder(folder, true, &why)) {
    Log("window link: " + why + "; the window \"" + caption + "\" cannot be reached");
    return;
  }
  auto path = EndpointPath(folder, caption);
  if (!path) {
    Log("window link: the caption \"" + caption + "\" is too long for a socket name");
    return;
  }
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    Log(std::string("window link: socket: ") + std::strerror(errno));
    return;
  }
  if (!Bind(fd, *path)) {
    close(fd);
    return;
  }
  struct stat st {};
  if (listen(fd, kBacklog) != 0 || lstat(path->c_str(), &st) != 0) {
    Log(std::string("window link: listen: ") + std::strerror(errno));
    close(fd);
    unlink(path->c_str());
    return;
  }
  std::weak_ptr<EndpointCore> weak = weak_from_this();
  if (!loop_.WatchFd(fd, [weak] {
        if (auto core = weak.lock()) core->Accept();
      })) {
    Log("window link: this event loop cannot watch sockets");
    close(fd);
    unlink(path->c_str());
    return;
  }
  listenFd_ = fd;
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
    const int probe = isSocket ? ConnectPath(path, options_.sendTimeoutSeconds) : -1;
    const bool stale = isSocket && probe < 0 && errno == ECONNREFUSED;
    if (probe >= 0) close(probe);
    if (stale && unlink(path.c_str()) == 0 && bindOnce() == 0) return true;
    if (!stale) {
      Log("window link: another window already has the caption \"" + caption_ + "\"");
      return false;
    }
  }
  Log("window link: bind " + path + ": " + std::strerror(errno));
  return false;
}

void EndpointCore::CloseListener() {
  if (listenFd_ < 0) return;
  loop_.UnwatchFd(listenFd_);
  close(listenFd_);
  listenFd_ = -1;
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
}

void EndpointCore::Accept() {
  while (listenFd_ >= 0) {
    int fd = accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) {
      if (errno == EINTR) continue;
      if (errno != EAGAIN && errno != EWOULDBLOCK)
        Log(std::string("window link: accept: ") + std::strerror(errno));
      return;
    }
    if (connections_.size() >= kMaxConnections) {
      Log("window link: too many connections to \"" + caption_ + "\"; one closed");
      close(fd);
      continue;
    }
    auto c = std::make_shared<Connection>();
    c->fd = fd;
    connections_[fd] = c;
    Watch(c);
  }
}

void EndpointCore::Watch(const std::shared_ptr<Connection>& c) {
  std::weak_ptr<EndpointCore> weakCore = weak_from_this();
  std::weak_ptr<Connection> weakConnection = c;
  loop_.WatchFd(c->fd, [weakCore, weakConnection] {
    auto core = weakCore.lock();
    auto connection = weakConnection.lock();
    if (core && connection && connection->open) core->Read(connection);
  });
}

void EndpointCore::Drop(const std::shared_ptr<Connection>& c) {
  if (!c->open) return;
  c->open = false;
  loop_.UnwatchFd(c->fd);
  close(c->fd);
  connections_.erase(c->fd);
}

void EndpointCore::Read(const std::shared_ptr<Connection>& c) {
  char chunk[kReadChunk];
  ssize_t n;
  do {
    n = recv(c->fd, chunk, sizeof chunk, 0);
  } while (n < 0 && errno == EINTR);
  if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
  const bool ended = n <= 0;  // closed by the sender, or broken
  if (n > 0) c->pending.append(chunk, static_cast<size_t>(n));

  // A handler may run events; this connection is not read again until it returns.
  auto self = shared_from_this();
  loop_.UnwatchFd(c->fd);
  if (!HandleLines(c)) return;
  if (c->pending.size() > kMaxLinkLineLength) {
    Log("window link: an over-long line to \"" + caption_ + "\"; connection closed");
    Drop(c);
    return;
  }
  // What is left of a connection that ended is an unfinished line; a connection that ended
  // without any line was a lookup.
  if (ended)
    Drop(c);
  else
    Watch(c);
}

bool EndpointCore::HandleLines(const std::shared_ptr<Connection>& c) {
  size_t newline;
  while ((newline = c->pending.find('\n')) != std::string::npos) {
    const std::string line = c->pending.substr(0, newline);
    c->pending.erase(0, newline + 1);
    if (line.size() > kMaxLinkLineLength) {
      Log("window link: an over-long line to \"" + caption_ + "\"; connection closed");
      Drop(c);
      return false;
    }
    auto parsed = ParseLinkLine(line);
    if (!parsed) {
      Log("window link: malformed line to \"" + caption_ + "\" dropped");
      continue;
    }
    WindowProc proc = proc_;  // the window may close inside its own procedure
    const int32_t result = proc(parsed->message, parsed->delivery);
    if (shutDown_ || !c->open) return false;
    if (parsed->delivery == MessageDelivery::Sent) {
      const std::string answer = FormatResultLine(result);
      if (send(c->fd, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT) !=
          static_cast<ssize_t>(answer.size())) {
        Drop(c);  // the sender gave up, or reads no answers
        return false;
      }
    }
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
    : loop_(loop), log_(std::move(log)), options_(std::move(options)) {}

SocketLobbyLink::~SocketLobbyLink() = default;

std::unique_ptr<WindowEndpoint> SocketLobbyLink::Listen(const std::string& caption,
                                                        WindowProc proc) {
  auto core = std::make_shared<EndpointCore>(loop_, log_, options_, std::move(proc));
  return std::make_unique<SocketEndpoint>(std::move(core), caption);
}

int SocketLobbyLink::Connect(const std::string& caption) {
  const std::string folder = WindowFolder(options_.fallbackBase);
  std::string why;
  if (!PrepareWindowFolder(folder, false, &why)) {
    // Said once per reason: lookups repeat every tick while the link is down.
    if (!why.empty() && why != lastRefusal_ && log_) log_("window link: " + why);
    lastRefusal_ = why;
    return -1;
  }
  lastRefusal_.clear();
  auto path = EndpointPath(folder, caption);
  if (!path) return -1;
  return ConnectPath(*path, options_.sendTimeoutSeconds);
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
    const double deadline = MonotonicNow() + options_.sendTimeoutSeconds;
    std::string answer;
    while (answer.find('\n') == std::string::npos && answer.size() <= kMaxLinkLineLength) {
      const double left = deadline - MonotonicNow();
      if (left <= 0) break;
      pollfd p{fd, POLLIN, 0};
      const int ready = poll(&p, 1, static_cast<int>(std::ceil(left * 1000.0)));
      if (ready < 0 && errno == EINTR) continue;
      if (ready <= 0) break;
      char chunk[kReadChunk];
      const ssize_t n = recv(fd, chunk, sizeof chunk, 0);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      answer.append(chunk, static_cast<size_t>(n));
    }
    const size_t newline = answer.find('\n');
    if (newline != std::string::npos) result = ParseLinkNumber(answer.substr(0, newline));
  }
  close(fd);
  if (!result && log_)
    log_("window link: no answer from \"" + caption + "\" to message " +
         std::to_string(message.msg));
  return result;
}

}  // namespace varlemo::posix
