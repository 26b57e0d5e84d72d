/*
 * Parses INI bytes into an ordered list of sections with their key/value entries and answers
 * lookups by case-insensitive name. Parse splits on '\n' and trims blanks and '\r' from each line.
 * Each '[' line opens a new section, and key=value lines go to the latest one. Value finds the
 * first section with the name, then the first entry with the key inside it.
 */
#include "profile_file.h"

#include <algorithm>
#include <cctype>

namespace soundgen {
namespace {

std::string_view TrimBlanks(std::string_view text) {
  // Counting '\r' as blank makes CRLF files parse like LF files.
  const auto is_blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  return text;
}

bool SameName(std::string_view a, std::string_view b) {
  // tolower here uses the C locale, since the program sets none, so only ASCII letters are folded
  // and GBK bytes compare exactly.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

std::string_view StripQuotes(std::string_view value) {
  // Quotes come off only when both ends hold the same quote and the value is at least two bytes
  // long, so a lone '"' stays.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return value;
}

}  // namespace

ProfileFile ProfileFile::Parse(std::string_view bytes) {
  ProfileFile file;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    // substr with npos takes the rest of the text for a last line without a newline.
    const std::string_view line = TrimBlanks(bytes.substr(0, end));
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);

    if (line.starts_with('[')) {
      const std::size_t close = line.find(']');
      // A header without ']' takes the rest of the line as its name, and text after ']' is
      // ignored. Each header adds a section even when the name repeats.
      const std::string_view name =
          close == std::string_view::npos ? line.substr(1) : line.substr(1, close - 1);
      file.sections_.push_back({std::string(TrimBlanks(name)), {}});
      continue;
    }
    const std::size_t equals = line.find('=');
    // Lines before the first header, lines without '=' and ';' lines are skipped. A line splits at
    // its first '=', so "a=b=c" gives key "a" and value "b=c".
    if (file.sections_.empty() || equals == std::string_view::npos || line.starts_with(';')) {
      continue;
    }
    // Duplicate keys are all kept in order, and Value returns the first.
    file.sections_.back().entries.push_back(
        {std::string(TrimBlanks(line.substr(0, equals))),
         std::string(StripQuotes(TrimBlanks(line.substr(equals + 1))))});
  }
  return file;
}

std::optional<std::string> ProfileFile::Value(std::string_view section,
                                              std::string_view key) const {
  // A repeated section is not merged: only the first one with that name counts.
  const auto found = std::find_if(sections_.begin(), sections_.end(),
                                  [&](const Section& s) { return SameName(s.name, section); });
  if (found == sections_.end()) return std::nullopt;
  for (const Entry& entry : found->entries) {
    if (SameName(entry.key, key)) return entry.value;
  }
  return std::nullopt;
}

}  // namespace soundgen
