#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/relay_codec.h"

namespace varlemo::video_test {

// A relay client made of a plain socket and the codec, for what the component never does:
// read slowly, send a picture that is not one, break the protocol.
class RawRelayClient {
 public:
  // receiveBuffer: the socket's receive buffer in bytes (0 keeps the system's).
  RawRelayClient(const std::string& host, int port, int receiveBuffer = 0);
  ~RawRelayClient();
  RawRelayClient(const RawRelayClient&) = delete;
  RawRelayClient& operator=(const RawRelayClient&) = delete;

  void Send(const RelayMessage& message);
  void SendBytes(const std::vector<uint8_t>& bytes);
  // Reads what has arrived, without waiting; false once the relay has closed the connection.
  bool Poll();
  std::deque<RelayMessage> received;
  bool closed = false;
  void Close();

 private:
  int fd_ = -1;
  RelayReader reader_;
};

}  // namespace varlemo::video_test
