/*
 * Turns host text into a four-byte IPv4 address, first as a dotted literal via inet_pton,
 * otherwise through getaddrinfo limited to IPv4 stream results. Both paths copy s_addr as stored,
 * in network order, so the first array byte is the first octet.
 */
#include "platform/host_address.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstring>

namespace varlemo {
namespace {

Ipv4Address FromInAddr(const in_addr& address) {
  Ipv4Address out{};
  std::memcpy(out.data(), &address.s_addr, out.size());  // network order: first byte first
  return out;
}

}  // namespace

std::optional<Ipv4Address> ParseIpv4(const std::string& text) {
  in_addr address{};
  if (inet_pton(AF_INET, text.c_str(), &address) != 1) return std::nullopt;
  return FromInAddr(address);
}

std::optional<Ipv4Address> ResolveHostIpv4(const std::string& host) {
  if (auto dotted = ParseIpv4(host)) return dotted;
  // An empty name that is not dotted is refused here rather than passed to the resolver.
  if (host.empty()) return std::nullopt;
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found) return std::nullopt;
  std::optional<Ipv4Address> out;
  for (const addrinfo* a = found; a && !out; a = a->ai_next)
    if (a->ai_family == AF_INET && a->ai_addr)
      out = FromInAddr(reinterpret_cast<const sockaddr_in*>(a->ai_addr)->sin_addr);
  freeaddrinfo(found);
  return out;
}

}  // namespace varlemo
