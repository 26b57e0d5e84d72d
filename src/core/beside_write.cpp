/*
 * Replaces a file's contents in one step: the new bytes go into a fresh file in the same folder,
 * and that file is renamed over the target. WriteFileBeside first checks that an existing target
 * may be written. It then removes leftover files whose names WriterOf parses and whose process
 * WriterGone finds ended. Next it creates a file under an unused counter name, writes the pieces
 * with WriteAll, copies the target's permissions and renames. On any failure the file beside is
 * removed and the error is returned.
 */
#include "core/beside_write.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <optional>
#include <vector>

namespace varlemo {
namespace {

namespace fs = std::filesystem;

// Separates the target's name from the "<pid>-<n>" suffix.
constexpr std::string_view kBesideTag = ".new-";
// Limits how many counter names are tried when each one is already taken.
constexpr int kNameTries = 16;

std::error_code LastError() {
  return {errno, std::generic_category()};
}

// The process of a name "<pid>-<n>" after the tag, or nothing for another name.
std::optional<pid_t> WriterOf(std::string_view rest) {
  const char* end = rest.data() + rest.size();
  pid_t pid = 0;
  // "123-4" gives 123. "123", "123-", "123-4x" and "0-1" give nothing: the pid must be positive
  // and the number after the dash must end the name.
  auto [afterPid, pidError] = std::from_chars(rest.data(), end, pid);
  if (pidError != std::errc() || pid <= 0 || afterPid == end || *afterPid != '-')
    return std::nullopt;
  unsigned long n = 0;
  auto [afterN, nError] = std::from_chars(afterPid + 1, end, n);
  if (nError != std::errc() || afterN != end) return std::nullopt;
  return pid;
}

// A writer that cannot be writing now: this process, which leaves nothing behind, or one that
// has ended. A file of this process's number is an earlier process's that had the same one.
bool WriterGone(pid_t pid) {
  // kill with signal 0 sends nothing and only checks. Only ESRCH counts as gone, so a live process
  // of another user (EPERM) keeps its file.
  return pid == ::getpid() || (::kill(pid, 0) != 0 && errno == ESRCH);
}

void RemoveLeftovers(const fs::path& file) {
  // A bare file name means the current folder.
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  const std::string prefix = file.filename().string() + std::string(kBesideTag);
  std::vector<fs::path> leftovers;
  std::error_code error;
  // With the error-code overloads, a folder that cannot be read ends the scan quietly instead of
  // throwing.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    const std::optional<pid_t> writer = WriterOf(std::string_view(name).substr(prefix.size()));
    // Matches are collected and removed after the walk, so the folder is not changed while it is
    // being iterated.
    if (writer && WriterGone(*writer)) leftovers.push_back(it->path());
  }
  for (const fs::path& leftover : leftovers) fs::remove(leftover, error);
}

std::error_code WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    // A write cut short by a signal is retried; a partial write loops on the bytes still left.
    if (written < 0 && errno == EINTR) continue;
    // A write of zero bytes is reported as an I/O error, so that the loop cannot spin.
    if (written <= 0) return written < 0 ? LastError() : std::make_error_code(std::errc::io_error);
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return {};
}

}  // namespace

std::error_code WriteFileBeside(const std::string& path,
                                std::initializer_list<std::string_view> pieces) {
  std::error_code missing;
  // The error-code form gives a not-found status for a missing file, so exists is false and
  // nothing throws.
  const fs::file_status target = fs::status(path, missing);
  const bool exists = fs::exists(target);
  // A target that exists but may not be written is left untouched, with errno's error.
  if (exists && ::access(path.c_str(), W_OK) != 0) return LastError();
  RemoveLeftovers(path);

  // Shared by every call in the process, so a name is never tried twice.
  static unsigned counter = 0;
  std::string beside;
  int fd = -1;
  for (int tries = 0; fd < 0 && tries < kNameTries; ++tries) {
    beside = path + std::string(kBesideTag) + std::to_string(::getpid()) + "-" +
             std::to_string(++counter);
    // O_EXCL fails with EEXIST on a taken name, and the loop moves on to the next counter; any
    // other failure, such as an unwritable folder, returns at once. The mode 0666 is cut down by
    // the umask.
    fd = ::open(beside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return LastError();
  }
  // All sixteen names were taken.
  if (fd < 0) return std::make_error_code(std::errc::file_exists);

  std::error_code error;
  for (const std::string_view piece : pieces)
    if (!error) error = WriteAll(fd, piece);
  // A failed close counts even after every write succeeded.
  if (::close(fd) != 0 && !error) error = LastError();
  // A new target keeps the mode it was created with.
  if (!error && exists) fs::permissions(beside, target.permissions(), error);
  // The rename within one folder replaces the target in one step.
  if (!error) fs::rename(beside, path, error);
  if (error) {
    std::error_code ignored;
    fs::remove(beside, ignored);
  }
  return error;
}

}  // namespace varlemo
