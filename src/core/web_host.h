#pragma once

#include <string>

namespace varlemo {

class TableCore;

// A host name or address with an optional port: letters, digits, dots, hyphens and one colon,
// not starting with a hyphen or dot and not ending with the colon.
bool IsWebHost(const std::string& host);

// The host of the game's web site: key Host of section Web in varlemo.ini in the program
// folder. Empty, with a log line, when the file names none or something that is no host.
std::string WebHost(TableCore& client);

}  // namespace varlemo
