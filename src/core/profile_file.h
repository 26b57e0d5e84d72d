#pragma once

#include <cstddef>
#include <string>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

namespace varlemo {

// A private-profile file read once for many keys of one section: the same answers and the
// same bytes as as many calls of the private-profile functions, for one read (and one write)
// of the file. The file is taken as it lies on disk, in GBK, and only the lines of the section
// are decoded; the other lines go back as the functions would write them.

// The keys of one section, read once.
class ProfileSection {
 public:
  // Empty when the file cannot be read or has no such section.
  static ProfileSection Read(const std::string& path, const std::string& section);
  // As GetPrivateProfileString for a key of this section.
  std::string Get(const std::string& key, const std::string& defaultValue, size_t bufferSize) const;

 private:
  // The first value of each key, by its folded name.
  std::unordered_map<std::string, std::string> values_;
};

// Writes the keys in order into the section, with the bytes that one WritePrivateProfileString
// call per key would leave in the file. An empty error code when the file was written.
std::error_code WritePrivateProfileKeys(
    const std::string& section, const std::vector<std::pair<std::string, std::string>>& keys,
    const std::string& path);

}  // namespace varlemo
