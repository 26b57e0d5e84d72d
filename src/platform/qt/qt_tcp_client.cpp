#include "platform/qt/qt_tcp_client.h"

#include "platform/qt/guarded_call.h"

#include <cstdio>

#include "platform/client_error.h"

namespace varlemo::qt {

QtTcpClient::QtTcpClient() {
  socket_.setReadBufferSize(kReadAhead);
  QObject::connect(&socket_, &QAbstractSocket::stateChanged,
                   [this](QAbstractSocket::SocketState s) { OnStateChanged(s); });
  QObject::connect(&socket_, &QAbstractSocket::errorOccurred,
                   [this](QAbstractSocket::SocketError e) { OnError(e); });
  QObject::connect(&socket_, &QIODevice::readyRead, [this] {
    Fire([this] {
      if (onDataArrival) onDataArrival(BytesAvailable());
    });
  });
}

QtTcpClient::~QtTcpClient() {
  closing_ = true;
  socket_.abort();
}

void QtTcpClient::Connect(const std::string& host, int port) {
  if (state_ != kTcpClosed) throw ClientError("socket is not closed");
  if (port < 1 || port > 65535) throw ClientError("bad port " + std::to_string(port));
  RemoteHost = host;
  RemotePort = port;
  state_ = kTcpResolvingHost;
  socket_.connectToHost(QString::fromStdString(host), static_cast<quint16>(port));
}

void QtTcpClient::Close() {
  closing_ = true;
  socket_.abort();
  closing_ = false;
  state_ = kTcpClosed;
}

void QtTcpClient::SendData(const std::vector<uint8_t>& bytes) {
  if (state_ != kTcpConnected) throw ClientError("socket is not connected");
  const auto size = static_cast<qint64>(bytes.size());
  if (socket_.write(reinterpret_cast<const char*>(bytes.data()), size) != size)
    throw ClientError("send failed: " + socket_.errorString().toStdString());
  // To the system at once, as a send does: bytes left in the socket's own buffer until the
  // loop comes round would be lost to a Close in between.
  socket_.flush();
}

std::vector<uint8_t> QtTcpClient::GetData() {
  return GetData(BytesAvailable());
}

std::vector<uint8_t> QtTcpClient::GetData(size_t maxBytes) {
  const auto n = static_cast<qint64>(std::min(maxBytes, BytesAvailable()));
  std::vector<uint8_t> out(static_cast<size_t>(n));
  if (n > 0) {
    const qint64 got = socket_.read(reinterpret_cast<char*>(out.data()), n);
    out.resize(static_cast<size_t>(std::max<qint64>(got, 0)));
  }
  return out;
}

size_t QtTcpClient::BytesAvailable() const {
  return static_cast<size_t>(socket_.bytesAvailable());
}

void QtTcpClient::Fire(const std::function<void()>& callback) {
  RunGuarded(callback, onCallbackError, "a socket event");
}

void QtTcpClient::OnStateChanged(QAbstractSocket::SocketState s) {
  if (closing_) return;
  switch (s) {
    case QAbstractSocket::HostLookupState:
      state_ = kTcpResolvingHost;
      break;
    case QAbstractSocket::ConnectingState:
      state_ = kTcpConnecting;
      break;
    case QAbstractSocket::ConnectedState:
      state_ = kTcpConnected;
      Fire([this] {
        if (onConnect) onConnect();
      });
      break;
    case QAbstractSocket::UnconnectedState:
      // The peer closed an open connection: closing until the client closes its side.
      if (state_ == kTcpConnected || state_ == kTcpClosing) {
        state_ = kTcpClosing;
        Fire([this] {
          if (onClose) onClose();
        });
      }
      break;
    default:
      break;
  }
}

void QtTcpClient::OnError(QAbstractSocket::SocketError error) {
  // A close by the peer arrives as a state change as well; it is no error of the socket.
  if (closing_ || error == QAbstractSocket::RemoteHostClosedError) return;
  if (state_ == kTcpConnected) return;  // the state change that follows reports the loss
  state_ = kTcpError;
  const std::string description = socket_.errorString().toStdString();
  Fire([this, error, description] {
    if (onError) onError(static_cast<int>(error), description);
  });
}

}  // namespace varlemo::qt
