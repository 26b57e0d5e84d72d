/*
 * Accepts TCP clients and wraps each socket in a SocketEndpoint that the hub sees as one
 * connection. The endpoint decodes incoming bytes with the codec's reader and passes each message
 * to the hub's Receive, encodes what the hub delivers onto the socket, and reports written bytes
 * to QueueChanged so the hub's slow state follows the socket's write buffer. RelayServer owns the
 * endpoints in a map keyed by their own address and erases one on the event after its socket
 * disconnects.
 */
#include "relay_server.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>
#include <vector>

namespace stub {

// The relay's side of one client's socket. The relay's own send buffer is kept small, so
// that a client that reads slowly soon shows as bytes waiting here.
class SocketEndpoint : public RelayEndpoint {
 public:
  static constexpr int kSendBuffer = 64 * 1024;
  static constexpr qint64 kReadChunk = 64 * 1024;

  SocketEndpoint(RelayHub& hub, QTcpSocket* socket, std::function<void(SocketEndpoint*)> onGone)
      : hub_(hub), socket_(socket), onGone_(std::move(onGone)) {
    socket_->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, kSendBuffer);
    id_ = hub_.Attach(this);
    // The connections use socket_ as context, so they end with the socket, which the destructor
    // deletes later.
    QObject::connect(socket_, &QIODevice::readyRead, socket_, [this] {
      try {
        Read();
      } catch (const std::exception& e) {  // a fault of the relay: this client goes
        hub_.Malformed(id_, std::string("relay fault: ") + e.what());
      }
    });
    // Each write leaving the socket's buffer rechecks the slow state, which is how a slow
    // connection turns fast again.
    QObject::connect(socket_, &QIODevice::bytesWritten, socket_,
                     [this] { hub_.QueueChanged(id_); });
    QObject::connect(socket_, &QAbstractSocket::disconnected, socket_, [this] {
      // Detach comes before onGone_, which schedules this endpoint's erasure, so the hub no longer
      // points at it.
      hub_.Detach(id_);
      onGone_(this);
    });
  }
  // deleteLater defers the delete to the event loop, as the socket may still be emitting a signal
  // when the endpoint goes.
  ~SocketEndpoint() override { socket_->deleteLater(); }

  void Deliver(const varlemo::RelayMessage& message) override {
    const std::vector<uint8_t> bytes = varlemo::EncodeRelayMessage(message);
    socket_->write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
  }
  size_t Queued() const override { return static_cast<size_t>(socket_->bytesToWrite()); }
  // done_ stops Read from handing further messages to a hub that has already dropped this id.
  void Disconnect() override {
    done_ = true;
    socket_->disconnectFromHost();  // what was delivered goes out first
  }

 private:
  // Reads up to 64 KiB at a time and drains every whole message after each chunk; a partial
  // message stays in reader_ for the next readyRead.
  void Read() {
    std::vector<uint8_t> chunk(static_cast<size_t>(kReadChunk));
    while (!done_ && socket_->bytesAvailable() > 0) {
      const qint64 got = socket_->read(reinterpret_cast<char*>(chunk.data()), kReadChunk);
      if (got <= 0) break;
      reader_.Append(chunk.data(), static_cast<size_t>(got));
      varlemo::RelayMessage message;
      std::string error;
      for (;;) {
        const varlemo::RelayReader::Result result = reader_.Next(message, &error);
        if (result == varlemo::RelayReader::Result::NeedMore) break;
        // A bad message ends the connection through Malformed and nothing more is read.
        if (result == varlemo::RelayReader::Result::Bad) {
          hub_.Malformed(id_, error);
          return;
        }
        hub_.Receive(id_, message);
        // Receive may drop this connection, as for Logout or a protocol breach, which sets done_
        // through Disconnect.
        if (done_) return;
      }
    }
  }

  RelayHub& hub_;
  QTcpSocket* socket_;
  std::function<void(SocketEndpoint*)> onGone_;
  int id_ = 0;
  bool done_ = false;
  varlemo::RelayReader reader_;
};

RelayServer::RelayServer(RelayHub& hub, std::function<void(const std::string&)> print)
    : hub_(hub), print_(std::move(print)) {
  QObject::connect(&server_, &QTcpServer::newConnection, [this] { Accept(); });
}

RelayServer::~RelayServer() = default;

bool RelayServer::Listen(const std::string& host, int port, std::string* error) {
  QHostAddress address;
  // setAddress parses only numeric addresses, so a host name is refused here.
  if (!address.setAddress(QString::fromStdString(host))) {
    *error = "not an address: " + host;
    return false;
  }
  if (!server_.listen(address, static_cast<quint16>(port))) {
    *error = server_.errorString().toStdString();
    return false;
  }
  return true;
}

void RelayServer::Accept() {
  // Drains every pending connection, as one newConnection signal may stand for several.
  while (QTcpSocket* socket = server_.nextPendingConnection()) {
    // A closed connection is forgotten after the current event: its socket is still
    // reporting.
    auto endpoint = std::make_unique<SocketEndpoint>(hub_, socket, [this](SocketEndpoint* gone) {
      QTimer::singleShot(0, &server_, [this, gone] { clients_.erase(gone); });
    });
    // The endpoint's own address is the key, which is what onGone receives to find the entry.
    SocketEndpoint* key = endpoint.get();
    clients_[key] = std::move(endpoint);
  }
}

}  // namespace stub
