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
  port_ = FreeLoopbackPort();
  process_.setProcessChannelMode(QProcess::MergedChannels);
  process_.start("microsocks",
                 {"-i", "127.0.0.1", "-p", QString::number(port_), "-u",
                  QString::fromStdString(user), "-P", QString::fromStdString(password)});
  if (!process_.waitForStarted(5000)) throw std::runtime_error("microsocks did not start");
  for (int i = 0; i < 50 && !Listening(port_); ++i) process_.waitForFinished(100);
  if (process_.state() != QProcess::Running || !Listening(port_))
    throw std::runtime_error("microsocks does not listen: " + process_.readAll().toStdString());
}

SocksProxyProcess::~SocksProxyProcess() {
  process_.terminate();
  if (!process_.waitForFinished(2000)) {
    process_.kill();
    process_.waitForFinished(2000);
  }
}

}  // namespace varlemo::e2e
