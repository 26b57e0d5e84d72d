#pragma once

#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace varlemo {

// The platform's private-profile functions, on UTF-8 text; the file itself is GBK.
// Reading copies at most bufferSize - 1 bytes of the value (in the file's encoding).
std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, size_t bufferSize,
                                    const std::string& path);
// A private-profile file read once: edits change it in memory exactly as the same calls of
// WritePrivateProfileString would change the file, and Save writes them all at once.
class ProfileLines {
 public:
  // Empty when the file cannot be read.
  static ProfileLines Read(const std::string& path);
  // A file's lines of UTF-8 text, or a part of them that holds whole sections.
  static ProfileLines FromLines(std::vector<std::string> lines);
  // As WritePrivateProfileString; false when the edit changes nothing.
  bool Write(const std::string& section, const std::optional<std::string>& key,
             const std::optional<std::string>& value);
  // Writes beside the file and renames it over the file (WriteFileBeside).
  std::error_code Save(const std::string& path) const;
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  // The section's body lines [first, end), or nothing when it is missing.
  std::optional<std::pair<size_t, size_t>> Find(const std::string& section);
  void Put(size_t at, const std::string& line);

  static constexpr size_t kNotFound = static_cast<size_t>(-1);
  std::vector<std::string> lines_;
  // The section the last edit found, and its header line.
  std::string foundName_;
  size_t foundHeader_ = kNotFound;
};

// No key deletes the section; a key without a value deletes the key. False on failure.
bool WritePrivateProfileString(const std::string& section, const std::optional<std::string>& key,
                               const std::optional<std::string>& value, const std::string& path);

}  // namespace varlemo
