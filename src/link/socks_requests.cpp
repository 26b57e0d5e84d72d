/*
 * Builds the three requests of the SOCKS5 handshake as byte vectors: the greeting, the
 * user-and-password request and the connect request. None of these functions keeps state; each
 * returns a fresh vector.
 */
#include "link/socks_requests.h"

#include <string>

#include "platform/gbk.h"

namespace varlemo {
namespace {

constexpr uint8_t kSocksVersion = 5;
constexpr uint8_t kAuthVersion = 1;
constexpr uint8_t kMethodNone = 0;
constexpr uint8_t kMethodUserPassword = 2;
constexpr uint8_t kCommandConnect = 1;
constexpr uint8_t kAddressIpv4 = 1;

// `count` bytes, one per character of the text; a character that takes two bytes in GBK, or
// none, gives 0, and missing characters give 0 too.
void AppendOneBytePerCharacter(std::vector<uint8_t>& out, const std::string& text, size_t count) {
  const std::vector<std::string> chars = Utf8Chars(text);
  for (size_t i = 0; i < count; ++i) {
    uint8_t byte = 0;
    if (i < chars.size()) {
      const std::string encoded = Utf8ToGbk(chars[i]);
      // When the GBK conversion yields a lone "?" for a character that was not "?" itself, GBK has
      // no code for that character, and it goes out as 0.
      const bool unencodable = encoded == "?" && chars[i] != "?";
      // For example, "ab" with count 3 gives 'a', 'b', 0, and a character that takes two GBK bytes
      // also gives 0.
      if (encoded.size() == 1 && !unencodable) byte = static_cast<uint8_t>(encoded[0]);
    }
    out.push_back(byte);
  }
}

}  // namespace

std::vector<uint8_t> SocksGreeting() {
  return {kSocksVersion, 2, kMethodNone, kMethodUserPassword};
}

std::vector<uint8_t> SocksAuthRequest(const AuthInfo& auth) {
  // The length bytes come from auth as given, not from the texts, and exactly that many bytes
  // follow each one, padded with 0 when the text is shorter.
  std::vector<uint8_t> out{kAuthVersion, auth.userLen};
  AppendOneBytePerCharacter(out, auth.user, auth.userLen);
  out.push_back(auth.passLen);
  AppendOneBytePerCharacter(out, auth.password.Reveal(), auth.passLen);
  return out;
}

std::vector<uint8_t> SocksConnectRequest(const Ipv4Address& address, int32_t port) {
  // Only the port's low 16 bits are sent, high byte first: port 8080 (0x1F90) gives 0x1F, then
  // 0x90.
  return {kSocksVersion,
          kCommandConnect,
          0,
          kAddressIpv4,
          address[0],
          address[1],
          address[2],
          address[3],
          static_cast<uint8_t>((port >> 8) & 0xFF),
          static_cast<uint8_t>(port & 0xFF)};
}

}  // namespace varlemo
