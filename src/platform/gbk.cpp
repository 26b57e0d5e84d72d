#include "platform/gbk.h"

#include <iconv.h>

#include <array>
#include <atomic>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace varlemo {
namespace {

// One iconv descriptor per direction, opened on first use and kept for the process.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv_open failed");
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts one complete character; false when it has no equivalent.
  bool Convert(std::string_view in, std::string& out) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char buffer[16];
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char* dst = buffer;
    size_t dstLeft = sizeof buffer;
    if (iconv(cd_, &src, &srcLeft, &dst, &dstLeft) == static_cast<size_t>(-1) || srcLeft != 0)
      return false;
    out.append(buffer, static_cast<size_t>(dst - buffer));
    return true;
  }

 private:
  iconv_t cd_;
};

Converter& ToGbk() {
  static Converter c("GBK", "UTF-8");
  return c;
}
Converter& FromGbk() {
  static Converter c("UTF-8", "GBK");
  return c;
}

size_t Utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

// Bytes of the character starting at i: its sequence when whole, else the one byte.
size_t CharLength(std::string_view utf8, size_t i) {
  const size_t n = Utf8Length(static_cast<unsigned char>(utf8[i]));
  if (i + n > utf8.size()) return 1;
  for (size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(utf8[i + k]) & 0xC0) != 0x80) return 1;
  return n;
}

// What a byte pair that starts with a GBK lead byte comes back as after GbkToUtf8 and
// Utf8ToGbk, packed in 32 bits: the kind in the low byte, then up to two bytes, then whether
// they are the pair itself.
constexpr uint32_t kPairUnknown = 0;
constexpr uint32_t kPairNoCharacter = 1;  // the lead byte comes back as "?", the next is read again
constexpr uint32_t kPairOneByte = 2;
constexpr uint32_t kPairTwoBytes = 3;
constexpr uint32_t kPairItself = 1u << 24;
constexpr unsigned kFirstLead = 0x81;
constexpr unsigned kLastLead = 0xFE;

uint32_t ConvertPair(unsigned char lead, unsigned char trail) {
  const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
  std::string utf8;
  if (!FromGbk().Convert(std::string_view(pair, 2), utf8)) return kPairNoCharacter;
  // One GBK character comes back as one or two bytes: ASCII, "?" or a GBK pair.
  const std::string back = Utf8ToGbk(utf8);
  const auto byte = [&](size_t i) {
    return static_cast<uint32_t>(static_cast<unsigned char>(back[i]));
  };
  if (back.size() == 1) return kPairOneByte | byte(0) << 8;
  if (back.size() != 2) throw std::logic_error("a GBK character came back in more than two bytes");
  return kPairTwoBytes | byte(0) << 8 | byte(1) << 16 |
         (back == std::string_view(pair, 2) ? kPairItself : 0);
}

// Remembered per pair; relaxed atomics keep two threads from tearing an entry.
uint32_t PairFate(unsigned char lead, unsigned char trail) {
  static std::array<std::atomic<uint32_t>, (kLastLead - kFirstLead + 1) * 256> fates{};
  std::atomic<uint32_t>& fate = fates[(lead - kFirstLead) * 256 + trail];
  uint32_t known = fate.load(std::memory_order_relaxed);
  if (known == kPairUnknown) {
    known = ConvertPair(lead, trail);
    fate.store(known, std::memory_order_relaxed);
  }
  return known;
}

// How many bytes at the start of the GBK text come back unchanged.
size_t RoundTripSame(std::string_view gbk) {
  const auto* begin = reinterpret_cast<const unsigned char*>(gbk.data());
  const auto* end = begin + gbk.size();
  const auto* p = begin;
  while (p < end) {
    // ASCII comes back as it is: eight bytes at a time, up to the first byte that is not.
    if (end - p >= 8) {
      uint64_t word = 0;
      std::memcpy(&word, p, 8);
      const uint64_t high = word & 0x8080808080808080ULL;
      if (high == 0) {
        p += 8;
        continue;
      }
      p += (std::endian::native == std::endian::little ? std::countr_zero(high)
                                                       : std::countl_zero(high)) /
           8;
    } else if (*p < 0x80) {
      ++p;
      continue;
    }
    if (*p < kFirstLead || *p > kLastLead || p + 1 == end ||
        (PairFate(p[0], p[1]) & kPairItself) == 0)
      break;
    p += 2;
  }
  return static_cast<size_t>(p - begin);
}

}  // namespace

bool GbkRoundTripSame(std::string_view gbk) {
  return RoundTripSame(gbk) == gbk.size();
}

void AppendGbkRoundTrip(std::string& out, std::string_view gbk) {
  for (;;) {
    const size_t same = RoundTripSame(gbk);
    out.append(gbk.substr(0, same));
    gbk.remove_prefix(same);
    if (gbk.empty()) return;
    const auto lead = static_cast<unsigned char>(gbk[0]);
    uint32_t fate = kPairNoCharacter;
    if (lead >= kFirstLead && lead <= kLastLead && gbk.size() >= 2)
      fate = PairFate(lead, static_cast<unsigned char>(gbk[1]));
    const uint32_t kind = fate & 0xFF;
    if (kind == kPairNoCharacter) {
      out += '?';
      gbk.remove_prefix(1);
      continue;
    }
    out += static_cast<char>(fate >> 8);
    if (kind == kPairTwoBytes) out += static_cast<char>(fate >> 16);
    gbk.remove_prefix(2);
  }
}

std::vector<std::string> Utf8Chars(std::string_view utf8) {
  std::vector<std::string> chars;
  for (size_t i = 0; i < utf8.size();) {
    const size_t n = CharLength(utf8, i);
    chars.emplace_back(utf8.substr(i, n));
    i += n;
  }
  return chars;
}

std::string Utf8ToGbk(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const size_t n = CharLength(utf8, i);
    if (static_cast<unsigned char>(utf8[i]) < 0x80) {
      out += utf8[i];
    } else if (!ToGbk().Convert(utf8.substr(i, n), out)) {
      out += '?';
    }
    i += n;
  }
  return out;
}

std::string GbkToUtf8(std::string_view gbk) {
  std::string out;
  out.reserve(gbk.size() * 3 / 2);
  size_t i = 0;
  while (i < gbk.size()) {
    auto b = static_cast<unsigned char>(gbk[i]);
    if (b < 0x80) {
      out += static_cast<char>(b);
      ++i;
      continue;
    }
    if (b >= 0x81 && b <= 0xFE && i + 1 < gbk.size() && FromGbk().Convert(gbk.substr(i, 2), out)) {
      i += 2;
      continue;
    }
    out += '?';
    ++i;
  }
  return out;
}

int GbkWidth(std::string_view utf8Char) {
  return Utf8ToGbk(utf8Char).size() >= 2 ? 2 : 1;
}

}  // namespace varlemo
