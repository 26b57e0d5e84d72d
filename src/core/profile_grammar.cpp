/*
 * The line grammar for private-profile files. Trimming removes space, tab, CR and LF. Name
 * matching ignores ASCII case only. The rules cover "[name]" headers, "key=value" lines, ";"
 * comment lines and matching outer quotes. Values are cut to a buffer size counted in GBK bytes.
 */
#include "core/profile_grammar.h"

#include <algorithm>

#include "platform/gbk.h"

namespace varlemo::profile {
namespace {

constexpr const char* kSpace = " \t\r\n";

char Lower(char c) {
  // Only ASCII letters fold, so the bytes of multibyte characters must match exactly.
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

}  // namespace

std::string_view TrimView(std::string_view s) {
  size_t b = s.find_first_not_of(kSpace);
  if (b == std::string_view::npos) return {};
  size_t e = s.find_last_not_of(kSpace);
  return s.substr(b, e - b + 1);
}

std::string Trim(std::string_view s) {
  return std::string(TrimView(s));
}

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string FoldedName(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) c = Lower(c);
  return folded;
}

std::optional<std::string> SectionName(const std::string& line) {
  std::string t = Trim(line);
  // A header needs at least "[" and one more character after trimming.
  if (t.size() < 2 || t.front() != '[') return std::nullopt;
  size_t close = t.find(']');
  if (close == std::string::npos) return std::nullopt;
  // Text after the first "]" is ignored, so "[ Game ] x" gives "Game".
  return Trim(std::string_view(t).substr(1, close - 1));
}

bool MayStartSection(std::string_view line) {
  // Spaces are single bytes in both encodings, so the first byte after them starts a
  // character, and that character is "[" only when the byte is.
  const size_t first = line.find_first_not_of(kSpace);
  return first != std::string_view::npos && line[first] == '[';
}

bool IsSectionHeader(const std::string& line) {
  return MayStartSection(line) && SectionName(line);
}

std::optional<std::string_view> KeyName(std::string_view line) {
  const std::string_view t = TrimView(line);
  // A line whose first non-space character is ";" is a comment, even if it holds "=".
  if (t.empty() || t[0] == ';') return std::nullopt;
  const size_t eq = t.find('=');
  // The first "=" splits the line, so "a=b=c" has key "a" and value "b=c".
  if (eq == std::string_view::npos) return std::nullopt;
  return TrimView(t.substr(0, eq));
}

std::optional<KeyLine> ParseKey(const std::string& line) {
  const std::optional<std::string_view> key = KeyName(line);
  if (!key) return std::nullopt;
  const std::string_view t = TrimView(line);
  // KeyName succeeding guarantees an "=", so find never returns npos here.
  return KeyLine{std::string(*key), Trim(t.substr(t.find('=') + 1))};
}

std::string Unquote(const std::string& v) {
  // Both ends must be the same quote: "'x'" gives x, but "\"x'" is left as it is.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

std::string CutToBuffer(const std::string& value, size_t bufferSize) {
  if (bufferSize == 0) return "";
  std::string out;
  size_t bytes = 0;
  for (const std::string& ch : Utf8Chars(value)) {
    size_t width = static_cast<size_t>(GbkWidth(ch));
    // One byte of the buffer is kept for the terminator. With bufferSize 5, "ab中文" counts 1+1+2 =
    // 4 and stops before 文, which would make 6. The result is "ab中".
    if (bytes + width > bufferSize - 1) break;
    bytes += width;
    out += ch;
  }
  return out;
}

}  // namespace varlemo::profile
