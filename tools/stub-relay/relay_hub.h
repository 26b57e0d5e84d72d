#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <string>

#include "platform/relay_codec.h"

namespace stub {

// One connection of the relay: a client's socket or a simulated peer.
class RelayEndpoint {
 public:
  virtual ~RelayEndpoint() = default;
  virtual void Deliver(const varlemo::RelayMessage& message) = 0;
  // Bytes delivered that have not yet gone out to it.
  virtual size_t Queued() const = 0;
  // The relay is done with it: what was delivered goes out, then the connection closes.
  virtual void Disconnect() = 0;
};

// The relay's rules, apart from sockets. Accounts log in under unique names; a request links
// the requester's channel with the lowest free channel of the requested account, one link
// per pair of accounts; what one end of a link sends goes to the other. While more than
// kSlowAbove bytes wait to go to an account, the peers linked with it see state 14, until
// fewer than kFastBelow wait (15 again); frames to an account with more than kDropFramesAbove
// waiting are dropped.
class RelayHub {
 public:
  static constexpr size_t kSlowAbove = 256 * 1024;
  static constexpr size_t kFastBelow = 64 * 1024;
  static constexpr size_t kDropFramesAbove = 1024 * 1024;

  explicit RelayHub(std::function<void(const std::string&)> print) : print_(std::move(print)) {}

  int Attach(RelayEndpoint* endpoint);
  // A message from a connection. One that breaks the protocol ends the connection.
  void Receive(int id, const varlemo::RelayMessage& message);
  // The connection sent bytes that are not a message: it is ended.
  void Malformed(int id, const std::string& why);
  // The connection closed by itself.
  void Detach(int id);
  // The connection's queue changed: the slow state of its links follows.
  void QueueChanged(int id);

 private:
  struct Link {
    int peer = -1;  // -1: the channel is free
    uint8_t peerChannel = 0;
  };
  struct Connection {
    RelayEndpoint* endpoint = nullptr;
    std::string name;                                        // empty until logged in
    std::array<Link, varlemo::kRelayChannels + 1> channels;  // 1..3
    bool slow = false;
  };

  Connection* Find(int id);
  int FindByName(const std::string& name) const;
  void Send(int id, const varlemo::RelayMessage& message);
  void SendChannel(int id, uint8_t channel, uint8_t state, const std::string& name);
  uint8_t LinkedState(int to) const;
  void Login(int id, const std::string& name);
  void Request(int id, uint8_t channel, const std::string& name);
  void Unlink(int id, uint8_t channel, const char* why);
  void Forward(int id, const varlemo::RelayMessage& message);
  void Drop(int id, const std::string& why);
  std::string Label(int id, uint8_t channel) const;

  std::function<void(const std::string&)> print_;
  std::map<int, Connection> connections_;
  int nextId_ = 1;
};

}  // namespace stub
