#include "relay_options.h"

#include <charconv>

#include "platform/relay_codec.h"

namespace stub {

std::string RelayUsage() {
  return "usage: stub-relay [--host ADDRESS] [--port PORT] [--peer NAME]...\n"
         "  --host  loopback or other local address to listen on (127.0.0.1)\n"
         "  --port  port to listen on, 0 for any free one (8888)\n"
         "  --peer  a simulated account that takes links and sends test frames\n";
}

std::optional<RelayOptions> ParseRelayOptions(const std::vector<std::string>& args,
                                              std::string* error) {
  RelayOptions options;
  // Every option takes a value, so arguments are consumed in pairs; a last option without a value
  // fails before it is even checked as known.
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (i + 1 >= args.size()) {
      *error = "missing value after " + arg;
      return std::nullopt;
    }
    const std::string& value = args[++i];
    if (arg == "--host") {
      options.host = value;
    } else if (arg == "--port") {
      int port = -1;
      // The end check rejects trailing text and the range check the rest; e.g. "80x" stops at the
      // x and fails, while "-1" parses but is below 0.
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), port);
      if (ec != std::errc() || end != value.data() + value.size() || port < 0 || port > 65535) {
        *error = "bad port: " + value;
        return std::nullopt;
      }
      options.port = port;
    } else if (arg == "--peer") {
      // Peer names are held to the codec's name limit here, before any peer logs in.
      if (value.empty() || value.size() > varlemo::kMaxRelayName) {
        *error = "a peer name has 1 to 64 bytes: " + value;
        return std::nullopt;
      }
      options.peers.push_back(value);
    } else {
      *error = "unknown option " + arg;
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace stub
