#pragma once

#include <optional>
#include <string>

namespace varlemo {

// The platform's private-profile functions, on UTF-8 text; the file itself is GBK.
// Reading copies at most bufferSize - 1 bytes of the value (in the file's encoding).
std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, size_t bufferSize,
                                    const std::string& path);
// No key deletes the section; a key without a value deletes the key. False on failure.
bool WritePrivateProfileString(const std::string& section, const std::optional<std::string>& key,
                               const std::optional<std::string>& value, const std::string& path);

}  // namespace varlemo
