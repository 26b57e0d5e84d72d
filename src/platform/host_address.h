#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace varlemo {

// An IPv4 address, most significant byte first.
using Ipv4Address = std::array<uint8_t, 4>;

// A dotted IPv4 address as it stands, without asking any name service.
std::optional<Ipv4Address> ParseIpv4(const std::string& text);
// The host's first IPv4 address from the system's resolver (a dotted address stands for
// itself); nothing when the name does not resolve to one.
std::optional<Ipv4Address> ResolveHostIpv4(const std::string& host);

}  // namespace varlemo
