/*
 * Reads one phrase section out of chat.ini's bytes. The text is converted from GBK to UTF-8 and
 * split into lines. The keys of the first matching section are collected, and num and the numbered
 * keys are turned into rows. SectionKeys returns views into the converted text, so PhraseRows
 * keeps that text alive for as long as it reads them.
 */
#include "windows/chat/phrase_file.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "core/command_line.h"
#include "platform/gbk.h"
#include "platform/int_math.h"

namespace varlemo {
namespace {

constexpr size_t kValueBytes = 1023;

std::string_view Trim(std::string_view s, std::string_view blanks = " \t\r\n") {
  const size_t b = s.find_first_not_of(blanks);
  // An all-blank line trims to empty.
  if (b == std::string_view::npos) return {};
  return s.substr(b, s.find_last_not_of(blanks) - b + 1);
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return out;
}

std::optional<std::string_view> SectionName(std::string_view line) {
  const std::string_view t = Trim(line);
  if (t.size() < 2 || t.front() != '[') return std::nullopt;
  const size_t close = t.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  // Example: "  [ Phrase1 ] x" gives "Phrase1". Text after the ] is ignored, and "[abc" with no ]
  // is no section.
  return Trim(t.substr(1, close - 1));
}

// What a row shows: unquoted, cut to the bytes a profile read returns (never inside a
// character), trimmed of spaces, without NULs.
std::string RowText(std::string_view value) {
  // Quotes are dropped only when both ends carry the same one: 'hi' gives hi, while "hi' stays as
  // it is.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  std::string cut;
  size_t bytes = 0;
  for (const std::string& ch : Utf8Chars(value)) {
    const size_t width = static_cast<size_t>(GbkWidth(ch));
    // Widths count GBK bytes, so at most 1023 single-byte characters or 511 two-byte ones fit.
    if (bytes + width > kValueBytes) break;
    bytes += width;
    cut += ch;
  }
  std::string row(Trim(cut, " "));
  std::erase(row, '\0');
  return row;
}

// The keys of the first section of that name, each with its first value.
std::unordered_map<std::string, std::string_view> SectionKeys(std::string_view text,
                                                              const std::string& section) {
  std::unordered_map<std::string, std::string_view> keys;
  const std::string wanted = Lower(section);
  bool inside = false;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(at, end - at);
    at = end + 1;
    if (const auto name = SectionName(line)) {
      // The next header after the wanted section ends the search, so later sections of the same
      // name are not read.
      if (inside) break;
      inside = Lower(*name) == wanted;
      continue;
    }
    if (!inside) continue;
    const std::string_view t = Trim(line);
    if (t.empty() || t.front() == ';') continue;
    const size_t eq = t.find('=');
    if (eq == std::string_view::npos) continue;
    // emplace keeps the first value of a repeated key.
    keys.emplace(Lower(Trim(t.substr(0, eq))), Trim(t.substr(eq + 1)));
  }
  return keys;
}

}  // namespace

std::vector<std::string> PhraseRows(std::string_view fileBytes, const std::string& section) {
  const std::string text = GbkToUtf8(fileBytes);
  const auto keys = SectionKeys(text, section);
  auto value = [&keys](const std::string& key) -> std::string {
    const auto found = keys.find(key);
    return found == keys.end() ? std::string() : RowText(found->second);
  };
  // Example: num=2.5 rounds to 2 and num=3.5 to 4. A negative num leaves count below 1, so there
  // are no rows.
  const int16_t num = RoundHalfEven16(LeadingNumber(value("num")));
  const int count = std::min<int>(num, kMaxPhraseRows);
  std::vector<std::string> rows;
  // Keys "1".."count" are read in order; a row whose key is absent becomes empty.
  for (int row = 1; row <= count; ++row) rows.push_back(value(std::to_string(row)));
  return rows;
}

}  // namespace varlemo
