/*
 * Wraps the private-profile calls for the path set on classIniFile. Each read passes a 1024-byte
 * buffer, and the value is cleaned by AsRead. IniSection cleans the values of a section read once
 * in the same way.
 */
#include "core/ini_file.h"

#include "core/private_profile.h"

namespace varlemo {
namespace {

constexpr size_t kValueBuffer = 1024;

// A value read: without the spaces around it and without zero characters.
std::string AsRead(const std::string& value) {
  // Only the space character is trimmed, not tabs. An all-space or empty value gives "", and "
  // a\0b " gives "ab".
  size_t b = value.find_first_not_of(' ');
  if (b == std::string::npos) return "";
  std::string result;
  for (char c : value.substr(b, value.find_last_not_of(' ') - b + 1))
    if (c != '\0') result += c;
  return result;
}

}  // namespace

std::string IniSection::GetIniKey(const std::string& strKey) const {
  return AsRead(keys_.Get(strKey, "", kValueBuffer));
}

void classIniFile::WriteIniKey(const std::string& strSection, const std::string& strKey,
                               const std::string& strValue) {
  WritePrivateProfileString(strSection, strKey, strValue, path_);
}

std::error_code classIniFile::WriteIniKeys(
    const std::string& strSection, const std::vector<std::pair<std::string, std::string>>& keys) {
  // With no keys the file is neither read nor written, and success is returned.
  if (keys.empty()) return {};
  return WritePrivateProfileKeys(strSection, keys, path_);
}

std::string classIniFile::GetIniKey(const std::string& strSection,
                                    const std::string& strKey) const {
  return AsRead(GetPrivateProfileString(strSection, strKey, "", kValueBuffer, path_));
}

IniSection classIniFile::ReadIniSection(const std::string& strSection) const {
  return IniSection(ProfileSection::Read(path_, strSection));
}

}  // namespace varlemo
