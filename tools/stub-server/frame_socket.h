#pragma once

#include <string>

#include <chrono>
#include <cstdint>
#include <vector>

#include "protocol/frame_codec.h"

namespace stub {

using Clock = std::chrono::steady_clock;

// A listening socket on loopback with at most one client, read in whole frames.
class FrameSocket {
 public:
  // A wait longer than the longest single poll is made of several polls.
  explicit FrameSocket(int longestPollMillis = 60'000) : longestPoll_(longestPollMillis) {}
  ~FrameSocket();
  FrameSocket(const FrameSocket&) = delete;
  FrameSocket& operator=(const FrameSocket&) = delete;

  // Listens on the IPv4 address (127.0.0.1 by default); port 0 takes any free port. Returns
  // the port, or -1.
  int Listen(int port, const std::string& address = "127.0.0.1");
  // Waits for a client until the deadline; a client still connected is closed first.
  bool Accept(Clock::time_point deadline);
  bool HasClient() const { return client_ >= 0; }
  void CloseClient();
  bool Send(const std::vector<uint8_t>& bytes);

  enum class Read { Frame, Timeout, Closed, Watched };
  // Waits for the next whole frame until the deadline, or until `watched` (a descriptor of
  // the caller's, ignored when negative) has something to read: Watched. Without a client,
  // it waits for `watched` alone.
  Read NextFrame(Clock::time_point deadline, varlemo::Frame& frame, int watched = -1);

 private:
  int MillisUntil(Clock::time_point deadline) const;

  int longestPoll_;
  int listener_ = -1;
  int client_ = -1;
  std::vector<uint8_t> pending_;
};

}  // namespace stub
