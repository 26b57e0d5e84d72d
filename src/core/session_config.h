#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace varlemo {

// Proxy types of the command line; any other type makes no connection.
constexpr int16_t kProxyDirect = 0;
constexpr int16_t kProxySocks5 = 5;

// A host and port of the game server or the proxy.
struct HostInfo {
  std::string host;
  int32_t port = 0;
};

// A text that must never reach a log, a screen or a file: it prints as stars.
class SecretText {
 public:
  SecretText() = default;
  explicit SecretText(std::string value) : value_(std::move(value)) {}
  const std::string& Reveal() const { return value_; }
  size_t size() const { return value_.size(); }
  bool empty() const { return value_.empty(); }

 private:
  std::string value_;
};

// The proxy's user and password with their lengths.
struct AuthInfo {
  std::string user;
  SecretText password;
  uint8_t userLen = 0;
  uint8_t passLen = 0;
};

// What the lobby's command line gave and what start-up built from it.
struct SessionConfig {
  HostInfo GameServer;
  HostInfo ProxyServer;
  AuthInfo ProxyAuth;
  int16_t ProxyType = 0;
  int16_t CaptionMode = 0;
  std::string RoomName;
  // In watch mode: the user id of the player being watched.
  double WatchedPlayerId = 0;
  // The account's credential, kept for the music-box tool; never shown or logged.
  SecretText Password;
};

}  // namespace varlemo
