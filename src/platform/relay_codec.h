#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace varlemo {

// The video relay's messages, spoken over TCP between each client and the relay. A message
// is a 4-byte big-endian length (1..kMaxRelayMessage) followed by that many bytes: a type
// byte and its fields. A name is a length byte and UTF-8 text without control characters (at
// most kMaxRelayName bytes), a channel one byte (1..kRelayChannels).
//
// Client to relay: Login name; Logout; Request channel name; Close channel; Info channel blob;
// Mode channel int16; Frame channel bytes. Relay to client: State s (2 logged in, 0 refused or
// dropped); Channel channel state name; PeerInfo, PeerMode, PeerFrame: what the peer on that
// channel sent. A Channel message with state 0 and no name acknowledges the client's Close.
enum class RelayType : uint8_t {
  Login = 1,
  Logout = 2,
  Request = 3,
  Close = 4,
  Info = 5,
  Mode = 6,
  Frame = 7,
  State = 129,
  Channel = 130,
  PeerInfo = 131,
  PeerMode = 132,
  PeerFrame = 133,
};

constexpr size_t kMaxRelayMessage = 1024 * 1024;  // type byte and fields
constexpr size_t kMaxRelayName = 64;
constexpr size_t kMaxRelayInfo = 1024;
constexpr int kRelayChannels = 3;
constexpr size_t kRelayLengthBytes = 4;
// The largest frame a Frame or PeerFrame message can carry.
constexpr size_t kMaxRelayFrame = kMaxRelayMessage - 2;

// Login states of State messages.
constexpr uint8_t kRelayStateRefused = 0;
constexpr uint8_t kRelayStateLoggedIn = 2;
// Channel states of Channel messages: free, linked while the relay's queue to the peer is
// long (the sender should slow down), linked.
constexpr uint8_t kRelayChannelFree = 0;
constexpr uint8_t kRelayChannelSlow = 14;
constexpr uint8_t kRelayChannelLinked = 15;

// One message; only the fields of its type mean anything.
struct RelayMessage {
  RelayType type = RelayType::Logout;
  uint8_t channel = 0;
  uint8_t state = 0;             // State, Channel
  std::string name;              // Login, Request, Channel
  int16_t mode = 0;              // Mode, PeerMode
  std::vector<uint8_t> payload;  // Info, Frame and their peer twins

  bool operator==(const RelayMessage&) const = default;
};

// Short readable form for logs: "Request 2 bob", "PeerFrame 1 (5120 bytes)".
std::string Describe(const RelayMessage& message);

// The message with its length prefix; throws ClientError for fields outside the limits.
std::vector<uint8_t> EncodeRelayMessage(const RelayMessage& message);

// One message body (type byte and fields, no length prefix); nothing and the reason when the
// bytes are not a well-formed message of a known type.
std::optional<RelayMessage> DecodeRelayMessage(const uint8_t* body, size_t size,
                                               std::string* error);

// Cuts a byte stream into messages. It holds at most one message and its length prefix,
// so a caller that takes every message after each Append never holds more than that and
// the bytes of one read.
class RelayReader {
 public:
  enum class Result { Message, NeedMore, Bad };
  void Append(const uint8_t* data, size_t size);
  // The next whole message. Bad for a length outside 1..kMaxRelayMessage (seen as soon as
  // the prefix has come) or a malformed body; the stream is then unusable.
  Result Next(RelayMessage& message, std::string* error);

 private:
  std::vector<uint8_t> buffer_;
  size_t start_ = 0;
  bool bad_ = false;
};

}  // namespace varlemo
