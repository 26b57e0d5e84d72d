#pragma once

#include <string>
#include <utility>
#include <vector>

namespace varlemo {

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
  // read and one write of the file.
  void WriteIniKeys(const std::string& strSection,
                    const std::vector<std::pair<std::string, std::string>>& keys);
  // The value, or empty text when the file, section or key is missing.
  std::string GetIniKey(const std::string& strSection, const std::string& strKey) const;

 private:
  std::string path_;
};

}  // namespace varlemo
