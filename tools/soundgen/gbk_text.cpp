/*
 * Converts text between GBK and UTF-8 through iconv. Each call opens a fresh Converter for its
 * direction, and the destructor closes it. Convert feeds the whole input in a loop and doubles the
 * output buffer whenever iconv reports it full. Any other iconv failure throws with the byte
 * offset where conversion stopped.
 */
#include "gbk_text.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace soundgen {
namespace {

class Converter {
 public:
  Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {
    // iconv_open signals failure with (iconv_t)-1, hence the cast in the comparison.
    if (handle_ == reinterpret_cast<iconv_t>(-1)) {
      throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
  }
  ~Converter() { iconv_close(handle_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  std::string Convert(std::string_view input, const char* what) {
    // Twice the input plus 16 usually fits. When it does not, the loop resumes where iconv
    // stopped, because in and in_left already point past the converted input.
    std::string output(input.size() * 2 + 16, '\0');
    char* in = const_cast<char*>(input.data());  // iconv's signature; it does not write here
    std::size_t in_left = input.size();
    std::size_t written = 0;
    while (in_left > 0) {
      char* out = output.data() + written;
      std::size_t out_left = output.size() - written;
      const std::size_t result = iconv(handle_, &in, &in_left, &out, &out_left);
      // errno is saved at once so that later calls cannot change it.
      const int failure = errno;
      // written is updated before the checks so that a resize keeps the bytes already converted.
      written = output.size() - out_left;
      if (result != static_cast<std::size_t>(-1)) break;
      if (failure == E2BIG) {
        output.resize(output.size() * 2);
        continue;
      }
      // The offset counts the input bytes consumed before the failing character, from the start of
      // this call's input.
      const std::size_t offset = input.size() - in_left;
      throw std::runtime_error(
          std::string(what) + " at byte " + std::to_string(offset) +
          (failure == EILSEQ ? ": character cannot be converted" : ": character cut short"));
    }
    output.resize(written);
    return output;
  }

 private:
  iconv_t handle_;
};

}  // namespace

std::string GbkToUtf8(std::string_view gbk) {
  return Converter("UTF-8", "GBK").Convert(gbk, "invalid GBK text");
}

std::string Utf8ToGbk(std::string_view utf8) {
  return Converter("GBK", "UTF-8").Convert(utf8, "text not expressible in GBK");
}

}  // namespace soundgen
