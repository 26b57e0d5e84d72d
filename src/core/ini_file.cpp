#include "core/ini_file.h"

#include "core/private_profile.h"

namespace varlemo {
namespace {
constexpr size_t kValueBuffer = 1024;
}

void classIniFile::WriteIniKey(const std::string& strSection, const std::string& strKey,
                               const std::string& strValue) {
  WritePrivateProfileString(strSection, strKey, strValue, path_);
}

void classIniFile::WriteIniKeys(const std::string& strSection,
                                const std::vector<std::pair<std::string, std::string>>& keys) {
  if (keys.empty()) return;
  ProfileLines profile = ProfileLines::Read(path_);
  for (const auto& [key, value] : keys) profile.Write(strSection, key, value);
  profile.Save(path_);
}

std::string classIniFile::GetIniKey(const std::string& strSection,
                                    const std::string& strKey) const {
  std::string value = GetPrivateProfileString(strSection, strKey, "", kValueBuffer, path_);
  size_t b = value.find_first_not_of(' ');
  if (b == std::string::npos) return "";
  value = value.substr(b, value.find_last_not_of(' ') - b + 1);
  std::string result;
  for (char c : value)
    if (c != '\0') result += c;
  return result;
}

}  // namespace varlemo
