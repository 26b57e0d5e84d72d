/*
 * Reads the web host from the Web section of varlemo.ini in the program folder. Only a value that
 * passes IsWebHost is returned; otherwise the problem is logged and an empty string is returned.
 */
#include "core/web_host.h"

#include "core/ini_file.h"
#include "core/table_core.h"

namespace varlemo {

bool IsWebHost(const std::string& host) {
  // Allows letters, digits, dots and hyphens plus at most one colon, with no leading '-' or '.'
  // and no trailing colon: "example.org:8080" passes and "a:b:c" fails.
  if (host.empty() || host.front() == '-' || host.front() == '.' || host.back() == ':')
    return false;
  int colons = 0;
  for (char c : host) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '.' || c == '-';
    if (c == ':') ++colons;
    if (!plain && c != ':') return false;
  }
  return colons <= 1;
}

std::string WebHost(TableCore& client) {
  Platform& platform = client.platform;
  classIniFile config;
  config.INIFileName(platform.ProgramFolder() + "/varlemo.ini");
  const std::string host = config.GetIniKey("Web", "Host");
  if (IsWebHost(host)) return host;
  platform.Log(host.empty() ? "no web host in varlemo.ini"
                            : "the web host in varlemo.ini is no host name: " + host);
  return {};
}

}  // namespace varlemo
