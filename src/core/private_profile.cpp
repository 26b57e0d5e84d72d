#include "core/private_profile.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/gbk.h"

namespace varlemo {
namespace {

std::string Trim(std::string_view s) {
  const char* ws = " \t\r\n";
  size_t b = s.find_first_not_of(ws);
  if (b == std::string_view::npos) return "";
  size_t e = s.find_last_not_of(ws);
  return std::string(s.substr(b, e - b + 1));
}

// ASCII case folding only: GBK and UTF-8 multi-byte characters compare exactly.
bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
           return lower(x) == lower(y);
         });
}

// The file as lines of UTF-8 text; empty when it cannot be read.
std::vector<std::string> ReadLines(const std::string& path, bool& exists) {
  std::ifstream in(path, std::ios::binary);
  exists = static_cast<bool>(in);
  std::vector<std::string> lines;
  if (!in) return lines;
  std::stringstream buffer;
  buffer << in.rdbuf();
  std::string text = GbkToUtf8(buffer.str());
  std::string line;
  std::istringstream stream(text);
  while (std::getline(stream, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Writes beside the file and renames over it, so a reader never sees half a file. The file
// keeps its permissions; one that may not be written stays as it is.
bool WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::file_status target = fs::status(path, error);
  error.clear();
  const bool exists = fs::exists(target);
  if (exists && ::access(path.c_str(), W_OK) != 0) return false;
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  const std::string bytes = Utf8ToGbk(text);

  static unsigned counter = 0;
  const std::string beside =
      path + ".new-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
  std::FILE* out = std::fopen(beside.c_str(), "wbx");
  if (!out) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  const bool closed = std::fclose(out) == 0;
  if (exists) fs::permissions(beside, target.permissions(), error);
  if (written && closed && !error) {
    fs::rename(beside, path, error);
    if (!error) return true;
  }
  fs::remove(beside, error);
  return false;
}

std::optional<std::string> SectionName(const std::string& line) {
  std::string t = Trim(line);
  if (t.size() < 2 || t.front() != '[') return std::nullopt;
  size_t close = t.find(']');
  if (close == std::string::npos) return std::nullopt;
  return Trim(std::string_view(t).substr(1, close - 1));
}

struct KeyLine {
  std::string key;
  std::string value;
};

std::optional<KeyLine> ParseKey(const std::string& line) {
  std::string t = Trim(line);
  if (t.empty() || t[0] == ';') return std::nullopt;
  size_t eq = t.find('=');
  if (eq == std::string::npos) return std::nullopt;
  return KeyLine{Trim(std::string_view(t).substr(0, eq)), Trim(std::string_view(t).substr(eq + 1))};
}

// Index range [begin, end) of the section's body lines, or nothing when it is missing.
std::optional<std::pair<size_t, size_t>> FindSection(const std::vector<std::string>& lines,
                                                     const std::string& section) {
  for (size_t i = 0; i < lines.size(); ++i) {
    auto name = SectionName(lines[i]);
    if (!name || !SameName(*name, section)) continue;
    size_t end = i + 1;
    while (end < lines.size() && !SectionName(lines[end])) ++end;
    return std::make_pair(i + 1, end);
  }
  return std::nullopt;
}

// Cuts a value to the bytes a buffer holds in the file's encoding, never inside a character.
std::string CutToBuffer(const std::string& value, size_t bufferSize) {
  if (bufferSize == 0) return "";
  std::string out;
  size_t bytes = 0;
  for (const std::string& ch : Utf8Chars(value)) {
    size_t width = static_cast<size_t>(GbkWidth(ch));
    if (bytes + width > bufferSize - 1) break;
    bytes += width;
    out += ch;
  }
  return out;
}

std::string Unquote(const std::string& v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

}  // namespace

std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, size_t bufferSize,
                                    const std::string& path) {
  bool exists = false;
  std::vector<std::string> lines = ReadLines(path, exists);
  std::string value = defaultValue;
  if (auto range = FindSection(lines, section)) {
    for (size_t i = range->first; i < range->second; ++i) {
      auto kv = ParseKey(lines[i]);
      if (kv && SameName(kv->key, key)) {
        value = Unquote(kv->value);
        break;
      }
    }
  }
  return CutToBuffer(value, bufferSize);
}

ProfileLines ProfileLines::Read(const std::string& path) {
  bool exists = false;
  ProfileLines profile;
  profile.lines_ = ReadLines(path, exists);
  return profile;
}

std::optional<std::pair<size_t, size_t>> ProfileLines::Find(const std::string& section) {
  // Edits insert lines only in or after the section they write, so the section of the last
  // edit stays where it was found: the keys of one section cost no search of the whole file.
  if (foundHeader_ >= lines_.size() || !SameName(foundName_, section)) {
    auto range = FindSection(lines_, section);
    if (!range) return std::nullopt;
    foundName_ = section;
    foundHeader_ = range->first - 1;
    return range;
  }
  size_t end = foundHeader_ + 1;
  while (end < lines_.size() && !SectionName(lines_[end])) ++end;
  return std::make_pair(foundHeader_ + 1, end);
}

bool ProfileLines::Write(const std::string& section, const std::optional<std::string>& key,
                         const std::optional<std::string>& value) {
  auto range = Find(section);

  if (!key) {
    if (!range) return false;
    lines_.erase(lines_.begin() + static_cast<long>(range->first) - 1,
                 lines_.begin() + static_cast<long>(range->second));
    foundHeader_ = kNotFound;
    return true;
  }

  if (!range) {
    if (!value) return false;
    if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.emplace_back();
    lines_.push_back("[" + section + "]");
    foundName_ = section;
    foundHeader_ = lines_.size() - 1;
    Put(lines_.size(), *key + "=" + *value);
    return true;
  }

  for (size_t i = range->first; i < range->second; ++i) {
    auto kv = ParseKey(lines_[i]);
    if (!kv || !SameName(kv->key, *key)) continue;
    lines_.erase(lines_.begin() + static_cast<long>(i));
    if (value) Put(i, *key + "=" + *value);
    if (!value) foundHeader_ = kNotFound;
    return true;
  }
  if (!value) return false;
  // A new key goes after the section's last key, before any blank lines that end it.
  size_t at = range->second;
  while (at > range->first && Trim(lines_[at - 1]).empty()) --at;
  Put(at, *key + "=" + *value);
  return true;
}

void ProfileLines::Put(size_t at, const std::string& line) {
  // A line break inside a value makes more lines once the file is read again, so it makes
  // them here too: the next edit finds what it would find in the file.
  std::vector<std::string> pieces;
  size_t start = 0;
  for (size_t nl = line.find('\n'); nl != std::string::npos; nl = line.find('\n', start)) {
    std::string piece = line.substr(start, nl - start);
    if (!piece.empty() && piece.back() == '\r') piece.pop_back();
    pieces.push_back(std::move(piece));
    start = nl + 1;
  }
  pieces.push_back(line.substr(start));
  lines_.insert(lines_.begin() + static_cast<long>(at), std::make_move_iterator(pieces.begin()),
                std::make_move_iterator(pieces.end()));
}

bool ProfileLines::Save(const std::string& path) const {
  return WriteLines(path, lines_);
}

bool WritePrivateProfileString(const std::string& section, const std::optional<std::string>& key,
                               const std::optional<std::string>& value, const std::string& path) {
  ProfileLines profile = ProfileLines::Read(path);
  if (!profile.Write(section, key, value)) return true;
  return profile.Save(path);
}

}  // namespace varlemo
