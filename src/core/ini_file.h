#pragma once

#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "core/profile_file.h"

namespace varlemo {

// One section of an INI file read once: its keys read as GetIniKey reads them from the file.
class IniSection {
 public:
  explicit IniSection(ProfileSection keys) : keys_(std::move(keys)) {}
  // As GetIniKey for a key of the section.
  std::string GetIniKey(const std::string& strKey) const;

 private:
  ProfileSection keys_;
};

// Reads and writes INI files (sections in square brackets, key=value lines) with the
// private-profile rules: names match without regard to case, values come back trimmed and
// cut to 1023 bytes, the file is GBK on disk, and every call goes to the file.
class classIniFile {
 public:
  void INIFileName(const std::string& New_IniPath) { path_ = New_IniPath; }

  // Writes the key; the section and the key are created when missing. Failures are silent.
  void WriteIniKey(const std::string& strSection, const std::string& strKey,
                   const std::string& strValue);
  // Writes the keys in order into the section, as that many WriteIniKey calls would, with one
  // read and one write of the file. An empty error code when the file was written.
  std::error_code WriteIniKeys(const std::string& strSection,
                               const std::vector<std::pair<std::string, std::string>>& keys);
  // The value, or empty text when the file, section or key is missing.
  std::string GetIniKey(const std::string& strSection, const std::string& strKey) const;
  // The section as the file holds it now, for many GetIniKey calls with one read of the file.
  IniSection ReadIniSection(const std::string& strSection) const;

 private:
  std::string path_;
};

}  // namespace varlemo
