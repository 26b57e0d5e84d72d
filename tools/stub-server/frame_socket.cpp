/*
 * Serves one TCP client at a time with blocking POSIX calls bounded by deadlines: Listen binds the
 * listening socket, Accept waits for a client and replaces any previous one, Send writes whole
 * buffers, and NextFrame gathers received bytes in pending_ until a full fixed-size frame is
 * there. Every wait goes through poll with a timeout from MillisUntil and is retried on EINTR and
 * on early wakeups until the deadline passes. CloseClient also drops unread bytes, so a new client
 * never gets the last one's leftovers.
 */
#include "frame_socket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace stub {
int FrameSocket::MillisUntil(Clock::time_point deadline) const {
  // Rounded up, so that a poll that times out has reached the deadline.
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
  // The clamp makes a past deadline poll without waiting and splits a far one into several polls.
  return static_cast<int>(std::clamp<long long>(left.count(), 0, longestPoll_));
}

FrameSocket::~FrameSocket() {
  CloseClient();
  if (listener_ >= 0) ::close(listener_);
}

// Returns the bound port, which for port 0 is the one the system chose, or -1 on failure.
int FrameSocket::Listen(int port, const std::string& address) {
  listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  if (listener_ < 0) return -1;
  int on = 1;
  ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  if (::inet_pton(AF_INET, address.c_str(), &addr.sin_addr) != 1) return -1;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) return -1;
  // A backlog of 1 matches serving one client at a time.
  if (::listen(listener_, 1) != 0) return -1;
  socklen_t len = sizeof addr;
  ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
  return ntohs(addr.sin_port);
}

bool FrameSocket::Accept(Clock::time_point deadline) {
  CloseClient();
  for (;;) {
    pollfd p{listener_, POLLIN, 0};
    const int ready = ::poll(&p, 1, MillisUntil(deadline));
    if (ready < 0 && errno == EINTR) continue;
    // poll may wake early, so the wait goes on until the clock has reached the deadline.
    if (ready == 0 && Clock::now() < deadline) continue;
    if (ready <= 0) return false;
    client_ = ::accept(listener_, nullptr, nullptr);
    return client_ >= 0;
  }
}

void FrameSocket::CloseClient() {
  if (client_ >= 0) ::close(client_);
  client_ = -1;
  pending_.clear();
}

bool FrameSocket::Send(const std::vector<uint8_t>& bytes) {
  size_t sent = 0;
  while (sent < bytes.size()) {
    // MSG_NOSIGNAL turns a send to a closed peer into an error return instead of SIGPIPE; partial
    // sends go on from where they stopped.
    const ssize_t n = ::send(client_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    sent += static_cast<size_t>(n);
  }
  return true;
}

FrameSocket::Read FrameSocket::NextFrame(Clock::time_point deadline, varlemo::Frame& frame,
                                         int watched) {
  while (pending_.size() < frame.size()) {
    // Closed only when neither a client nor a watched descriptor is left; with just the watched
    // one, the call still waits on it.
    if (client_ < 0 && watched < 0) return Read::Closed;
    // poll() passes over a negative descriptor.
    pollfd p[2] = {{client_, POLLIN, 0}, {watched, POLLIN, 0}};
    const int ready = ::poll(p, 2, MillisUntil(deadline));
    if (ready < 0 && errno == EINTR) continue;
    if (ready == 0 && Clock::now() < deadline) continue;
    if (ready == 0) return Read::Timeout;
    // The watched descriptor wins over client data that arrives at the same time.
    if (ready > 0 && p[1].revents != 0) return Read::Watched;
    uint8_t buffer[4096];
    // A poll that failed other than by EINTR yields -1 here and so ends the client as well.
    const ssize_t n = ready > 0 ? ::recv(client_, buffer, sizeof buffer, 0) : -1;
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      CloseClient();
      return Read::Closed;
    }
    pending_.insert(pending_.end(), buffer, buffer + n);
  }
  // Exactly one frame is taken; later bytes wait in pending_, and the next call returns without
  // polling when a whole frame is already there.
  std::copy_n(pending_.begin(), frame.size(), frame.begin());
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<long>(frame.size()));
  return Read::Frame;
}

}  // namespace stub
