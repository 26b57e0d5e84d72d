#pragma once

#include <string>

namespace varlemo::posix {

// One copy of the program per user: an exclusive lock (flock) on a file in the user's
// private runtime folder, held until the process ends or the lock object goes away.
class InstanceLock {
 public:
  enum class Claim {
    Claimed,        // this process runs the program now
    HeldElsewhere,  // another copy holds the lock
    Unavailable,    // the lock file cannot be made; nobody can tell
  };

  explicit InstanceLock(std::string path) : path_(std::move(path)) {}
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // Takes the lock without waiting; once claimed it stays claimed. On Unavailable, why
  // says the reason.
  Claim TryClaim(std::string* why);
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  int fd_ = -1;
};

// The lock file of the table program: in $XDG_RUNTIME_DIR when it names an absolute
// folder, otherwise in <fallbackBase>/varlemo-<uid>, which is made private (0700) and
// refused when another user owns it. Nothing when that folder cannot be used (why says so).
std::string InstanceLockPath(const std::string& fallbackBase, std::string* why);

}  // namespace varlemo::posix
