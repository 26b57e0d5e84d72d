#pragma once

#include <QProcess>
#include <string>

namespace varlemo::e2e {

// A real SOCKS5 proxy (microsocks) on a free loopback port that asks for a user and password;
// it is stopped when this goes away.
class SocksProxyProcess {
 public:
  SocksProxyProcess(const std::string& user, const std::string& password);
  ~SocksProxyProcess();

  int Port() const { return port_; }

 private:
  QProcess process_;
  int port_ = 0;
};

}  // namespace varlemo::e2e
