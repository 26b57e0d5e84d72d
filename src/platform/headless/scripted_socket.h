#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/virtual_loop.h"
#include "platform/tcp_client.h"

namespace varlemo::headless {

class ScriptedSocket;

// The far end of one in-memory socket, driven by a test: it accepts or refuses the
// connect, delivers bytes as arrivals on the virtual clock, and records what was sent.
class SocketPeer {
 public:
  explicit SocketPeer(VirtualLoop& loop) : loop_(loop) {}

  // Connect requests answer by themselves after this delay unless refused.
  bool autoAccept = true;
  double connectDelay = 0.01;

  void AcceptConnect();
  void RefuseConnect();
  // Delivers bytes as one arrival, now or after a delay.
  void Deliver(std::vector<uint8_t> bytes, double delay = 0);
  // The server closes the connection.
  void CloseFromPeer();

  // Everything the client sent since the last call, in order.
  std::vector<uint8_t> TakeSent();
  // Each SendData call of the client as one chunk.
  const std::vector<std::vector<uint8_t>>& SentChunks() const { return chunks_; }
  const std::vector<std::pair<std::string, int>>& ConnectRequests() const { return connects_; }
  bool Connected() const;

  // Runs after each SendData call of the client with what it sent, so a test can answer it
  // (with Deliver, which arrives later on the clock).
  std::function<void(const std::vector<uint8_t>& chunk)> onChunk;

 private:
  friend class ScriptedSocket;
  void Attach(ScriptedSocket* socket) { socket_ = socket; }

  VirtualLoop& loop_;
  ScriptedSocket* socket_ = nullptr;
  std::vector<uint8_t> sent_;
  std::vector<std::vector<uint8_t>> chunks_;
  std::vector<std::pair<std::string, int>> connects_;
  uint64_t generation_ = 0;  // bumps on every connect and close, so stale events drop
};

class ScriptedSocket : public TcpClient {
 public:
  ScriptedSocket(VirtualLoop& loop, std::shared_ptr<SocketPeer> peer);
  ~ScriptedSocket() override;

  int State() const override { return state_; }
  void Connect(const std::string& host, int port) override;
  void Close() override;
  void SendData(const std::vector<uint8_t>& bytes) override;
  std::vector<uint8_t> GetData() override;
  std::vector<uint8_t> GetData(size_t maxBytes) override;
  size_t BytesAvailable() const override { return inbox_.size(); }

 private:
  friend class SocketPeer;
  VirtualLoop& loop_;
  std::shared_ptr<SocketPeer> peer_;
  int state_ = kTcpClosed;
  std::deque<uint8_t> inbox_;
};

}  // namespace varlemo::headless
