#include "core/profile_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

#include "core/beside_write.h"
#include "core/private_profile.h"
#include "core/profile_grammar.h"
#include "platform/gbk.h"

namespace varlemo {
namespace {

using namespace profile;

// The private-profile functions read a file as GBK decoded to UTF-8 and cut at "\n" into lines
// without the "\r" before it, with no line after a last line break. Here the file stays GBK:
// a line break never sits inside a GBK character, so the lines are the same, and a line is
// decoded only when it matters.

// The file's bytes; none when it cannot be read.
class FileBytes {
 public:
  explicit FileBytes(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat info {};
    // A byte more than the file holds, so that its end shows without growing.
    size_t room =
        (::fstat(fd, &info) == 0 && info.st_size > 0 ? static_cast<size_t>(info.st_size) : 0) + 1;
    Grow(room);
    // Read to the end, whatever size the file has now.
    for (;;) {
      if (size_ == room) Grow(room += 1 << 16);
      const ssize_t got = ::read(fd, data_.get() + size_, room - size_);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;
      size_ += static_cast<size_t>(got);
    }
    ::close(fd);
  }
  std::string_view View() const { return {data_.get(), size_}; }

 private:
  void Grow(size_t room) {
    auto bigger = std::make_unique_for_overwrite<char[]>(room);
    if (size_ > 0) std::memcpy(bigger.get(), data_.get(), size_);
    data_ = std::move(bigger);
  }

  std::unique_ptr<char[]> data_;
  size_t size_ = 0;
};

// The start of the line after the one that starts at start (the end when it is the last).
size_t NextLine(std::string_view bytes, size_t start) {
  const size_t nl = bytes.find('\n', start);
  return nl == std::string_view::npos ? bytes.size() : nl + 1;
}

// The lines of whole lines of the file, as the functions read them.
std::vector<std::string_view> Lines(std::string_view part) {
  std::vector<std::string_view> lines;
  for (size_t at = 0; at < part.size();) {
    const size_t next = NextLine(part, at);
    std::string_view line = part.substr(at, next - at);
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    at = next;
  }
  return lines;
}

struct Header {
  size_t start;  // of its line
  size_t next;   // the start of the line after it
  std::string name;
};

// The first header line that starts at or after from, a line's start. A header's first byte
// that is no space is "[", so only the lines where the first "[" follows nothing but spaces
// are decoded; a "[" inside a GBK character follows its first byte, which is no space.
std::optional<Header> NextHeader(std::string_view bytes, size_t from) {
  for (size_t bracket = bytes.find('[', from); bracket != std::string_view::npos;) {
    const size_t nl = bytes.rfind('\n', bracket);
    const size_t start = nl == std::string_view::npos || nl < from ? from : nl + 1;
    const size_t next = NextLine(bytes, bracket);
    if (bytes.substr(start, bracket - start).find_first_not_of(" \t\r") == std::string_view::npos) {
      std::string_view line = bytes.substr(start, next - start);
      if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      if (std::optional<std::string> name = SectionName(GbkToUtf8(line)))
        return Header{start, next, std::move(*name)};
    }
    // Any later "[" of the line follows this one.
    bracket = bytes.find('[', next);
  }
  return std::nullopt;
}

// The first header of the section.
std::optional<Header> FindHeader(std::string_view bytes, const std::string& section) {
  for (std::optional<Header> h = NextHeader(bytes, 0); h; h = NextHeader(bytes, h->next))
    if (SameName(h->name, section)) return h;
  return std::nullopt;
}

// The start of the line after the section's last one.
size_t SectionEnd(std::string_view bytes, const Header& header) {
  const std::optional<Header> next = NextHeader(bytes, header.next);
  return next ? next->start : bytes.size();
}

// A mark in the top bit of each byte of the word that is zero.
uint64_t ZeroBytes(uint64_t word) {
  constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
  return ~(((word & kLow7) + kLow7) | word | kLow7);
}

// Whether every "\n" follows a "\r": eight bytes at a time, as files are long.
bool EveryLineBreakIsCrLf(std::string_view bytes) {
  static_assert(std::endian::native == std::endian::little);
  constexpr uint64_t kLf = 0x0A0A0A0A0A0A0A0AULL;
  constexpr uint64_t kCr = 0x0D0D0D0D0D0D0D0DULL;
  uint64_t crBefore = 0;  // the last byte of the word before, when it is "\r"
  size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    uint64_t word = 0;
    std::memcpy(&word, bytes.data() + i, 8);
    const uint64_t cr = ZeroBytes(word ^ kCr);
    if ((ZeroBytes(word ^ kLf) & ~(cr << 8 | crBefore)) != 0) return false;
    crBefore = cr >> 56;
  }
  for (; i < bytes.size(); ++i)
    if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) return false;
  return true;
}

// Whole lines of the file as writing them decoded would write them: most often the bytes
// they are, as in a file this code wrote; else rewritten into spare.
std::string_view LinesAsWritten(std::string_view lines, std::string& spare) {
  if (lines.empty() ||
      (lines.back() == '\n' && EveryLineBreakIsCrLf(lines) && GbkRoundTripSame(lines)))
    return lines;
  for (std::string_view line : Lines(lines)) {
    AppendGbkRoundTrip(spare, line);
    spare += "\r\n";
  }
  return spare;
}

}  // namespace

ProfileSection ProfileSection::Read(const std::string& path, const std::string& section) {
  ProfileSection found;
  const FileBytes file(path);
  const std::string_view bytes = file.View();
  const std::optional<Header> header = FindHeader(bytes, section);
  if (!header) return found;
  const std::string_view body =
      bytes.substr(header->next, SectionEnd(bytes, *header) - header->next);
  for (std::string_view line : Lines(body)) {
    std::optional<KeyLine> kv = ParseKey(GbkToUtf8(line));
    if (kv) found.values_.emplace(FoldedName(kv->key), Unquote(kv->value));
  }
  return found;
}

std::string ProfileSection::Get(const std::string& key, const std::string& defaultValue,
                                size_t bufferSize) const {
  const auto it = values_.find(FoldedName(key));
  return CutToBuffer(it == values_.end() ? defaultValue : it->second, bufferSize);
}

std::error_code WritePrivateProfileKeys(
    const std::string& section, const std::vector<std::pair<std::string, std::string>>& keys,
    const std::string& path) {
  const FileBytes file(path);
  const std::string_view bytes = file.View();
  // The writes change the section's lines only; a new section goes after the file's last
  // line, with a blank line between when that one is not blank.
  size_t first = 0;
  size_t end = bytes.size();
  if (const std::optional<Header> header = FindHeader(bytes, section)) {
    first = header->start;
    end = SectionEnd(bytes, *header);
  } else if (!bytes.empty()) {
    const size_t nl = bytes.rfind('\n', bytes.size() - 2);
    first = bytes.size() < 2 || nl == std::string_view::npos ? 0 : nl + 1;
  }
  std::vector<std::string> part;
  for (std::string_view line : Lines(bytes.substr(first, end - first)))
    part.push_back(GbkToUtf8(line));
  ProfileLines edited = ProfileLines::FromLines(std::move(part));
  for (const auto& [key, value] : keys) edited.Write(section, key, value);

  std::string text;
  for (const std::string& line : edited.Lines()) text += line + "\r\n";
  std::string spareBefore;
  std::string spareAfter;
  return WriteFileBeside(path, {LinesAsWritten(bytes.substr(0, first), spareBefore),
                                Utf8ToGbk(text), LinesAsWritten(bytes.substr(end), spareAfter)});
}

}  // namespace varlemo
