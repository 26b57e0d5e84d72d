#pragma once

#include <memory>
#include <string>

#include "support/child_process.h"

namespace varlemo::e2e {

// A real SOCKS5 proxy (microsocks) on a free loopback port that asks for a user and password;
// it is stopped when this goes away.
class SocksProxyProcess {
 public:
  SocksProxyProcess(const std::string& user, const std::string& password);

  int Port() const { return port_; }

 private:
  std::unique_ptr<testing::ChildProcess> process_;
  int port_ = 0;
};

}  // namespace varlemo::e2e
