#pragma once

#include <QTcpServer>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "relay_hub.h"

namespace stub {

class SocketEndpoint;

// The relay's listening socket: every client that connects becomes a connection of the hub,
// read message by message with the shared codec.
class RelayServer {
 public:
  RelayServer(RelayHub& hub, std::function<void(const std::string&)> print);
  ~RelayServer();
  // True when it listens; the port chosen comes from Port (a port of 0 takes a free one).
  bool Listen(const std::string& host, int port, std::string* error);
  int Port() const { return server_.serverPort(); }

 private:
  void Accept();

  RelayHub& hub_;
  std::function<void(const std::string&)> print_;
  QTcpServer server_;
  std::map<SocketEndpoint*, std::unique_ptr<SocketEndpoint>> clients_;
};

}  // namespace stub
