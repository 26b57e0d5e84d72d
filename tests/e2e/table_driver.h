#pragma once

#include <memory>
#include <string>

#include "core/picture_store.h"
#include "link/client.h"
#include "qt_test_platform.h"
#include "support/port_recorder.h"

namespace varlemo::e2e {

// The table client on the Qt backend, driven the way start-up drives it, until the real
// executable exists. The other subsystems are recorded; as the dispatcher does, the login
// result switches the keep-alive on and every frame but a reconnect result leaves its session
// bytes.
class TableDriver {
 public:
  TableDriver();
  ~TableDriver();

  // Builds the login packet and connects directly, as start-up does.
  void Connect(const std::string& host, int port, const std::string& account,
               const std::string& credential);
  // The same through a SOCKS5 proxy with a user and password.
  void ConnectThroughProxy(const std::string& proxyHost, int proxyPort, const std::string& user,
                           const std::string& password, const std::string& host, int port,
                           const std::string& account, const std::string& credential);

  Client& client() { return *client_; }
  QtTestPlatform& platform() { return platform_; }
  testing::PortRecorder& ports() { return ports_; }

 private:
  QtTestPlatform platform_;
  std::unique_ptr<PictureStore> pictures_;
  std::unique_ptr<Client> client_;
  testing::PortRecorder ports_;

  void BuildLoginPacket(const std::string& account, const std::string& credential);
};

}  // namespace varlemo::e2e
