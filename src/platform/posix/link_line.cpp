/*
 * Reads and writes the text form of window-link messages. A message line is the verb post or send
 * followed by three signed 32-bit decimal numbers, each after a single space; an answer line is
 * one number. Each formatted line ends with the newline that the reader splits on.
 */
#include "platform/posix/link_line.h"

#include <charconv>
#include <limits>
#include <vector>

namespace varlemo::posix {

std::optional<int32_t> ParseLinkNumber(std::string_view text) {
  std::string_view digits = text;
  // A bare "-" leaves no digits and is rejected; a leading plus is never accepted.
  if (!digits.empty() && digits.front() == '-') digits.remove_prefix(1);
  // Capping the digits at ten keeps from_chars inside int64. The int32 range is checked
  // afterwards, so "2147483648" passes this test but is rejected below.
  if (digits.empty() || digits.size() > 10) return std::nullopt;
  for (char c : digits)
    if (c < '0' || c > '9') return std::nullopt;
  int64_t value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
    return std::nullopt;
  return static_cast<int32_t>(value);
}

std::optional<LinkLine> ParseLinkLine(std::string_view line) {
  if (line.size() > kMaxLinkLineLength) return std::nullopt;
  std::vector<std::string_view> words;
  size_t start = 0;
  // Splitting on every single space keeps empty words. A doubled, leading or trailing space
  // therefore changes the word count or leaves an empty number, e.g. "post 1 2 3 " gives five
  // words and is rejected.
  while (true) {
    const size_t space = line.find(' ', start);
    words.push_back(line.substr(start, space == std::string_view::npos ? space : space - start));
    if (space == std::string_view::npos) break;
    start = space + 1;
  }
  if (words.size() != 4) return std::nullopt;
  LinkLine parsed{};
  if (words[0] == "post")
    parsed.delivery = MessageDelivery::Posted;
  else if (words[0] == "send")
    parsed.delivery = MessageDelivery::Sent;
  else
    return std::nullopt;
  auto msg = ParseLinkNumber(words[1]);
  auto wParam = ParseLinkNumber(words[2]);
  auto lParam = ParseLinkNumber(words[3]);
  if (!msg || !wParam || !lParam) return std::nullopt;
  parsed.message = {*msg, *wParam, *lParam};
  return parsed;
}

std::string FormatLinkLine(const LinkLine& line) {
  const char* verb = line.delivery == MessageDelivery::Posted ? "post " : "send ";
  return verb + std::to_string(line.message.msg) + " " + std::to_string(line.message.wParam) + " " +
         std::to_string(line.message.lParam) + "\n";
}

std::string FormatResultLine(int32_t result) {
  return std::to_string(result) + "\n";
}

}  // namespace varlemo::posix
