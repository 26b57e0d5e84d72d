#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace varlemo {
namespace {

// Why a file of this kind is not read, or empty for a regular file within the limit.
std::string Refusal(const struct stat& st, size_t maxBytes) {
  if (S_ISDIR(st.st_mode)) return "a directory";
  if (S_ISFIFO(st.st_mode)) return "a FIFO";
  if (S_ISSOCK(st.st_mode)) return "a socket";
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "a device";
  if (!S_ISREG(st.st_mode)) return "not a regular file";
  if (static_cast<uintmax_t>(st.st_size) > maxBytes)
    return "larger than " + std::to_string(maxBytes) + " bytes";
  return "";
}

}  // namespace

std::optional<size_t> ReadableFileSize(const std::string& path, size_t maxBytes, std::string* why) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) {
    *why = std::strerror(errno);
    return std::nullopt;
  }
  if (*why = Refusal(st, maxBytes); !why->empty()) return std::nullopt;
  return static_cast<size_t>(st.st_size);
}

std::optional<std::vector<uint8_t>> ReadRegularFile(const std::string& path, size_t maxBytes,
                                                    std::string* why) {
  // Looked at before it is opened, so that opening has no effect of its own (a device); then
  // opened without waiting and looked at again, in case the name changed hands in between.
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) {
    *why = std::strerror(errno);
    return std::nullopt;
  }
  if (*why = Refusal(st, maxBytes); !why->empty()) return std::nullopt;
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    *why = std::strerror(errno);
    return std::nullopt;
  }
  std::optional<std::vector<uint8_t>> content;
  if (fstat(fd, &st) != 0) {
    *why = std::strerror(errno);
  } else if (*why = Refusal(st, maxBytes); why->empty()) {
    // One byte more than the limit is asked for, so that a file that grew is seen.
    std::vector<uint8_t> bytes(static_cast<size_t>(st.st_size) + 1);
    size_t got = 0;
    for (;;) {
      if (got == bytes.size()) {
        if (bytes.size() > maxBytes) break;
        bytes.resize(std::min(bytes.size() * 2, maxBytes + 1));
      }
      const ssize_t n = read(fd, bytes.data() + got, bytes.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        *why = std::strerror(errno);
        break;
      }
      if (n == 0) {
        bytes.resize(got);
        content = std::move(bytes);
        break;
      }
      got += static_cast<size_t>(n);
    }
    if (!content && why->empty()) *why = "larger than " + std::to_string(maxBytes) + " bytes";
  }
  close(fd);
  return content;
}

}  // namespace varlemo
