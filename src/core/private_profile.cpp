#include "core/private_profile.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "core/beside_write.h"
#include "core/profile_grammar.h"
#include "platform/gbk.h"

namespace varlemo {
namespace {

using profile::CutToBuffer;
using profile::IsSectionHeader;
using profile::KeyName;
using profile::MayStartSection;
using profile::ParseKey;
using profile::SameName;
using profile::SectionName;
using profile::Trim;
using profile::TrimView;
using profile::Unquote;

// The file as lines of UTF-8 text; empty when it cannot be read.
std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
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

std::error_code WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return WriteFileBeside(path, {Utf8ToGbk(text)});
}

// Index range [begin, end) of the section's body lines, or nothing when it is missing.
std::optional<std::pair<size_t, size_t>> FindSection(const std::vector<std::string>& lines,
                                                     const std::string& section) {
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!MayStartSection(lines[i])) continue;
    auto name = SectionName(lines[i]);
    if (!name || !SameName(*name, section)) continue;
    size_t end = i + 1;
    while (end < lines.size() && !IsSectionHeader(lines[end])) ++end;
    return std::make_pair(i + 1, end);
  }
  return std::nullopt;
}

}  // namespace

std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, size_t bufferSize,
                                    const std::string& path) {
  std::vector<std::string> lines = ReadLines(path);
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
  return FromLines(ReadLines(path));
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
  while (end < lines_.size() && !IsSectionHeader(lines_[end])) ++end;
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
    const std::optional<std::string_view> name = KeyName(lines_[i]);
    if (!name || !SameName(*name, *key)) continue;
    lines_.erase(lines_.begin() + static_cast<long>(i));
    if (value) Put(i, *key + "=" + *value);
    if (!value) foundHeader_ = kNotFound;
    return true;
  }
  if (!value) return false;
  // A new key goes after the section's last key, before any blank lines that end it.
  size_t at = range->second;
  while (at > range->first && TrimView(lines_[at - 1]).empty()) --at;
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

ProfileLines ProfileLines::FromLines(std::vector<std::string> lines) {
  ProfileLines profile;
  profile.lines_ = std::move(lines);
  return profile;
}

std::error_code ProfileLines::Save(const std::string& path) const {
  return WriteLines(path, lines_);
}

bool WritePrivateProfileString(const std::string& section, const std::optional<std::string>& key,
                               const std::optional<std::string>& value, const std::string& path) {
  ProfileLines profile = ProfileLines::Read(path);
  if (!profile.Write(section, key, value)) return true;
  return !profile.Save(path);
}

}  // namespace varlemo
