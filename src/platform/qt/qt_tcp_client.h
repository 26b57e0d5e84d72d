#pragma once

#include <QTcpSocket>
#include <exception>
#include <functional>

#include "platform/tcp_client.h"

namespace varlemo::qt {

// The TCP client on QTcpSocket with the state numbers the client tests (7 connected, 8 after
// the peer closed until Close). Connecting is asynchronous. Arrived bytes stay in the socket
// until taken, and the socket reads ahead only a bounded amount, so what the client does not
// take is held back by TCP.
class QtTcpClient : public TcpClient {
 public:
  static constexpr qint64 kReadAhead = 16 * 1024;

  QtTcpClient();
  ~QtTcpClient() override;

  int State() const override { return state_; }
  void Connect(const std::string& host, int port) override;
  void Close() override;
  void SendData(const std::vector<uint8_t>& bytes) override;
  std::vector<uint8_t> GetData() override;
  std::vector<uint8_t> GetData(size_t maxBytes) override;
  size_t BytesAvailable() const override;

  // Exceptions must not cross Qt's event dispatch: one that escapes an event callback goes
  // here (by default it is reported on standard error and the process aborts).
  std::function<void(std::exception_ptr)> onCallbackError;

 private:
  void Fire(const std::function<void()>& callback);
  void OnStateChanged(QAbstractSocket::SocketState state);
  void OnError(QAbstractSocket::SocketError error);

  QTcpSocket socket_;
  int state_ = kTcpClosed;
  bool closing_ = false;  // Close() is running: its own state changes raise no events
};

}  // namespace varlemo::qt
