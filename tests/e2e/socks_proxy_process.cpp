#include "socks_proxy_process.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <stdexcept>

namespace varlemo::e2e {
namespace {

int FreeLoopbackPort() {
  QTcpServer probe;
  if (!probe.listen(QHostAddress::LocalHost, 0)) throw std::runtime_error("no free port");
  return probe.serverPort();
}

bool Listening(int port) {
  QTcpSocket socket;
  socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
  return socket.waitForConnected(200);
}

}  // namespace

SocksProxyProcess::SocksProxyProcess(const std::string& user, const std::string& password) {
  // A port free a moment ago may be taken by the time the proxy binds it: then it ends, and
  // another port is tried.
  std::string refusals;
  for (int attempt = 0; attempt < 10; ++attempt) {
    port_ = FreeLoopbackPort();
    process_ = std::make_unique<testing::ChildProcess>(
        "microsocks",
        QStringList{"-i", "127.0.0.1", "-p", QString::number(port_), "-u",
                    QString::fromStdString(user), "-P", QString::fromStdString(password)});
    for (int i = 0; i < 50 && process_->Running() && !Listening(port_); ++i)
      process_->WaitFinished(100);
    if (process_->Running() && Listening(port_)) return;
    refusals += process_->Output();
  }
  throw std::runtime_error("microsocks does not listen: " + refusals);
}

}  // namespace varlemo::e2e
