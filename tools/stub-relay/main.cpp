// The stand-in video relay: links the table clients' video channels over TCP with the
// client's own relay codec, and runs simulated accounts (--peer) that send test-pattern
// frames. It prints what happens, one line each: "listening on HOST:PORT", "login NAME",
// "link A:1 B:2", "unlink ...", "peer NAME channel N: FRAME SIZE bytes", and so on. On its
// standard input it takes "ask PEER NAME": the simulated PEER asks for a link with NAME.

#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <iostream>
#include <memory>
#include <sstream>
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
  // Commands on standard input, one a line, until it ends.
  std::string pending;
  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  QObject::connect(&input, &QSocketNotifier::activated, [&] {
    char buffer[256];
    const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
    if (n <= 0) {
      input.setEnabled(false);
      return;
    }
    pending.append(buffer, static_cast<size_t>(n));
    for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
      std::istringstream line(pending.substr(0, end));
      std::string command, who, target;
      line >> command >> who >> target;
      stub::SimulatedPeer* asker = nullptr;
      for (const auto& peer : peers)
        if (peer->Name() == who) asker = peer.get();
      if (command == "ask" && asker && !target.empty())
        asker->Ask(target);
      else
        print("unknown command: " + pending.substr(0, end));
    }
  });
  return app.exec();
}
