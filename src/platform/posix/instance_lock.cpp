/*
 * Claims the one-copy-per-user lock. TryClaim opens the lock file without following links and
 * takes a non-blocking exclusive flock. It keeps that descriptor open, so the lock lasts until the
 * object is destroyed. InstanceLockPath decides where the file lives.
 */
#include "platform/posix/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/posix/window_folder.h"

namespace varlemo::posix {

namespace {
constexpr char kLockName[] = "varlemo-table.lock";
}  // namespace

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) close(fd_);
}

InstanceLock::Claim InstanceLock::TryClaim(std::string* why) {
  why->clear();
  // A second call after a claim returns Claimed without reopening the file, so one descriptor
  // holds the lock.
  if (fd_ >= 0) return Claim::Claimed;
  if (path_.empty()) {
    *why = "no folder for the lock file";
    return Claim::Unavailable;
  }
  // Never follow a link planted in place of the lock file.
  const int fd = open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    *why = path_ + ": " + std::strerror(errno);
    return Claim::Unavailable;
  }
  int rc;
  do {
    rc = flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    const int error = errno;
    close(fd);
    // With LOCK_NB, EWOULDBLOCK means another process holds the lock; any other error is reported
    // as Unavailable with its reason.
    if (error == EWOULDBLOCK) return Claim::HeldElsewhere;
    *why = path_ + ": " + std::strerror(error);
    return Claim::Unavailable;
  }
  fd_ = fd;
  return Claim::Claimed;
}

std::string InstanceLockPath(const std::string& fallbackBase, std::string* why) {
  why->clear();
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  // Only an absolute XDG_RUNTIME_DIR is used; an empty or relative one falls through to the
  // per-user fallback folder.
  if (runtime && runtime[0] == '/') return std::string(runtime) + "/" + kLockName;
  const std::string folder = fallbackBase + "/varlemo-" + std::to_string(geteuid());
  if (!PrepareWindowFolder(folder, true, why)) {
    // Gives a reason even when PrepareWindowFolder failed without one, so an empty path comes with
    // an explanation.
    if (why->empty()) *why = "cannot use " + folder;
    return "";
  }
  return folder + "/" + kLockName;
}

}  // namespace varlemo::posix
