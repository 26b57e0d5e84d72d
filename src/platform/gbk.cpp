#include "platform/gbk.h"

#include <iconv.h>

#include <cerrno>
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

}  // namespace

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
