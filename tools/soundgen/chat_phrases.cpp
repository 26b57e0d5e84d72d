/*
 * Reads the canned phrase rows of one section of a GBK profile file and returns them as UTF-8.
 * PhraseCount turns the section's `num` value into a row count through LeadingNumber. ReadPhrases
 * then fetches keys 1 to that count, drops NUL bytes, cuts each row to kMaxValueBytes with
 * CutToLimit so no double-byte character is split, and converts it with GbkToUtf8. ReadPhraseFile
 * is the entry from a path: it loads the raw bytes and parses them with ProfileFile first.
 */
#include "chat_phrases.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "gbk_text.h"

namespace soundgen {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The longest prefix that reads as a decimal number, with blanks anywhere in it ignored.
std::string LeadingNumber(std::string_view text) {
  // Blanks are removed before scanning, so " 1 2" reads as "12", and a blank between sign and
  // digits does not end the number.
  std::string compact;
  for (char c : text) {
    if (c != ' ' && c != '\t') compact.push_back(c);
  }
  std::size_t end = 0;
  // At most one sign, then digits, then an optional point and fraction; no exponent is taken, so
  // "3e2" yields "3" and " -4.5x" yields "-4.5".
  if (end < compact.size() && (compact[end] == '+' || compact[end] == '-')) ++end;
  while (end < compact.size() && IsDigit(compact[end])) ++end;
  if (end < compact.size() && compact[end] == '.') {
    ++end;
    while (end < compact.size() && IsDigit(compact[end])) ++end;
  }
  return compact.substr(0, end);
}

// Cuts to the byte limit without leaving half of a double-byte character behind.
std::string_view CutToLimit(std::string_view gbk) {
  std::size_t end = 0;
  while (end < gbk.size()) {
    // Any byte from 0x81 up is taken as a lead byte, so it and the byte after it count together
    // against the limit.
    const bool lead = static_cast<unsigned char>(gbk[end]) >= 0x81;
    const std::size_t width = lead ? 2 : 1;
    // Stops before a character that would cross the limit: after 1022 single bytes, a lead byte
    // would reach 1024, so end stays at 1022.
    if (end + width > kMaxValueBytes) break;
    end += width;
  }
  // The min matters when the text ends in a lone lead byte, because end can then step one past the
  // size.
  return gbk.substr(0, std::min(end, gbk.size()));
}

}  // namespace

int PhraseCount(std::string_view num) {
  const std::string number = LeadingNumber(num);
  const double value = std::strtod(number.c_str(), nullptr);  // "" and "-" read as 0
  // Under the default rounding mode "2.5" gives 2 and "3.5" gives 4.
  const double rounded = std::nearbyint(value);               // half to even
  if (rounded < 0 || rounded > 32767) return 0;               // negative or past 16 bits
  return static_cast<int>(rounded);
}

std::vector<std::string> ReadPhrases(const ProfileFile& file, std::string_view section) {
  const int count = PhraseCount(file.Value(section, "num").value_or(""));
  std::vector<std::string> rows;
  rows.reserve(static_cast<std::size_t>(count));
  for (int row = 1; row <= count; ++row) {
    std::string raw = file.Value(section, std::to_string(row)).value_or("");
    // NULs are removed before cutting, so they do not use up the byte limit.
    std::erase(raw, '\0');
    try {
      rows.push_back(GbkToUtf8(CutToLimit(raw)));
    } catch (const std::runtime_error& error) {
      // The conversion error is rethrown with its section and row, for example "[Phrase2] row 3:
      // invalid GBK text at byte 5: ...".
      throw std::runtime_error("[" + std::string(section) + "] row " + std::to_string(row) + ": " +
                               error.what());
    }
  }
  return rows;
}

std::vector<std::string> ReadPhraseFile(const std::filesystem::path& path,
                                        std::string_view section) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  // Binary mode passes the GBK bytes and line endings to the parser unchanged.
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return ReadPhrases(ProfileFile::Parse(bytes), section);
}

}  // namespace soundgen
