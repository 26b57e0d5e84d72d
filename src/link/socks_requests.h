#pragma once

#include <cstdint>
#include <vector>

#include "core/session_config.h"
#include "platform/host_address.h"

namespace varlemo {

// The requests of the SOCKS5 handshake (RFC 1928 with the user and password method of
// RFC 1929), byte for byte.

// Version 5 offering two methods: none (0) and user and password (2).
std::vector<uint8_t> SocksGreeting();
// Version 1, then the user and the password, each with its length in characters and one
// byte per character (a character without a one-byte code goes as 0).
std::vector<uint8_t> SocksAuthRequest(const AuthInfo& auth);
// Connect to an IPv4 address and port, the port high byte first.
std::vector<uint8_t> SocksConnectRequest(const Ipv4Address& address, int32_t port);

}  // namespace varlemo
