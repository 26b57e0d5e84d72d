#include "platform/regular_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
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

namespace {

// Gives the whole file in `temp` the name `target` unless a file has that name: true when it
// took the name; false with errno EEXIST when the name is taken, another errno on failure.
bool TakeName(const std::string& temp, const std::string& target) {
  if (renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
    return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the no-replace rename: a hard link fails the same way on a taken
  // name.
  if (link(temp.c_str(), target.c_str()) != 0) return false;
  unlink(temp.c_str());
  return true;
}

bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

std::optional<std::string> WriteNewFile(const std::string& folder,
                                        const std::function<std::string(int)>& nameFor,
                                        int maxTries, const std::vector<uint8_t>& bytes,
                                        std::string* why) {
  std::string temp = folder + "/.new-XXXXXX";
  const int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) {
    *why = std::strerror(errno);
    return std::nullopt;
  }
  const bool written = fchmod(fd, 0644) == 0 && WriteAll(fd, bytes) && fsync(fd) == 0;
  const int writeError = errno;
  if (close(fd) != 0 || !written) {
    *why = std::strerror(written ? errno : writeError);
    unlink(temp.c_str());
    return std::nullopt;
  }
  for (int n = 1; n <= maxTries; ++n) {
    const std::string name = nameFor(n);
    if (TakeName(temp, folder + "/" + name)) return name;
    if (errno != EEXIST) break;
  }
  *why = errno == EEXIST ? "every name is taken" : std::strerror(errno);
  unlink(temp.c_str());
  return std::nullopt;
}

}  // namespace varlemo
