// The stand-in video relay: links the table clients' video channels over TCP with the
// client's own relay codec, and runs simulated accounts (--peer) that send test-pattern
// frames. It prints what happens, one line each: "listening on HOST:PORT", "login NAME",
// "link A:1 B:2", "unlink ...", "peer NAME channel N: FRAME SIZE bytes", and so on.

#include <QCoreApplication>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "relay_hub.h"
#include "relay_options.h"
#include "relay_server.h"
#include "simulated_peer.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << stub::RelayUsage();
    return 0;
  }
  std::string error;
  const std::optional<stub::RelayOptions> options = stub::ParseRelayOptions(args, &error);
  if (!options) {
    std::cerr << "stub-relay: " << error << "\n" << stub::RelayUsage();
    return 2;
  }
  auto print = [](const std::string& line) { std::cout << line << std::endl; };
  stub::RelayHub hub(print);
  stub::RelayServer server(hub, print);
  if (!server.Listen(options->host, options->port, &error)) {
    std::cerr << "stub-relay: cannot listen on " << options->host << ":" << options->port << ": "
              << error << std::endl;
    return 2;
  }
  print("listening on " + options->host + ":" + std::to_string(server.Port()));
  std::vector<std::unique_ptr<stub::SimulatedPeer>> peers;
  for (const std::string& name : options->peers)
    peers.push_back(
        std::make_unique<stub::SimulatedPeer>(hub, name, static_cast<int>(peers.size()), print));
  return app.exec();
}
