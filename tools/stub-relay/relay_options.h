#pragma once

#include <optional>
#include <string>
#include <vector>

namespace stub {

// The stand-in relay's command line: --host (127.0.0.1), --port (8888; 0 takes a free one)
// and --peer NAME for each simulated account.
struct RelayOptions {
  std::string host = "127.0.0.1";
  int port = 8888;
  std::vector<std::string> peers;
};

std::optional<RelayOptions> ParseRelayOptions(const std::vector<std::string>& args,
                                              std::string* error);
std::string RelayUsage();

}  // namespace stub
