/*
 * Maps window captions to socket paths in a per-user folder and checks that folder before the link
 * uses it.
 */
#include "platform/posix/window_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace varlemo::posix {

std::string EscapeCaption(std::string_view caption) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string name;
  for (char c : caption) {
    const auto byte = static_cast<unsigned char>(c);
    // Escaping '/', '.' and '%' keeps each name inside the folder and the mapping one-to-one: "My
    // Game" becomes "My%20Game", and a UTF-8 byte 0xC3 becomes "%C3".
    const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                       (byte >= '0' && byte <= '9') || byte == '_' || byte == '-';
    if (plain) {
      name += c;
    } else {
      name += '%';
      name += kHex[byte >> 4];
      name += kHex[byte & 0xF];
    }
  }
  return name;
}

std::string WindowFolder(const std::string& fallbackBase) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  // The runtime folder counts only when it is set to an absolute path.
  if (runtime && runtime[0] == '/') return std::string(runtime) + "/varlemo-windows";
  // The effective user id keeps different users' fallback folders apart.
  return fallbackBase + "/varlemo-windows-" + std::to_string(geteuid());
}

bool PrepareWindowFolder(const std::string& folder, bool create, std::string* why) {
  why->clear();
  struct stat st {};
  // lstat does not follow a symbolic link, so a link in the folder's place fails the folder test
  // below.
  if (lstat(folder.c_str(), &st) != 0) {
    if (errno != ENOENT) {
      *why = folder + ": " + std::strerror(errno);
      return false;
    }
    if (!create) return false;
    // EEXIST is tolerated when the folder appeared after the first lstat; the second lstat checks
    // whatever is there.
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
      *why = "cannot make " + folder + ": " + std::strerror(errno);
      return false;
    }
    if (lstat(folder.c_str(), &st) != 0) {
      *why = folder + ": " + std::strerror(errno);
      return false;
    }
  }
  if (!S_ISDIR(st.st_mode)) {
    *why = folder + " is not a folder";
    return false;
  }
  if (st.st_uid != geteuid()) {
    *why = folder + " belongs to another user";
    return false;
  }
  // The mask includes the setuid, setgid and sticky bits: 0755 or 01700 is changed to 0700.
  if ((st.st_mode & 07777) != 0700 && chmod(folder.c_str(), 0700) != 0) {
    *why = "cannot make " + folder + " private: " + std::strerror(errno);
    return false;
  }
  return true;
}

std::optional<std::string> EndpointPath(const std::string& folder, std::string_view caption) {
  if (caption.empty()) return std::nullopt;
  std::string path = folder + "/" + EscapeCaption(caption);
  // Each escaped byte takes three characters toward this limit.
  if (path.size() > kMaxEndpointPath) return std::nullopt;
  return path;
}

}  // namespace varlemo::posix
