/*
 * Pairs an in-memory client socket with a test-driven peer on a VirtualLoop. The socket attaches
 * to its shared peer when built and detaches when destroyed. The peer writes into the socket's
 * state and inbox, and the socket writes what it sends into the peer's records. A generation
 * counter, bumped by Connect, Close and CloseFromPeer, lets posted accepts and deliveries notice
 * their connection has gone and do nothing.
 */
#include "platform/headless/scripted_socket.h"

#include "platform/client_error.h"

namespace varlemo::headless {

bool SocketPeer::Connected() const {
  return socket_ && socket_->state_ == kTcpConnected;
}

void SocketPeer::AcceptConnect() {
  if (!socket_ || socket_->state_ != kTcpConnecting) return;
  socket_->state_ = kTcpConnected;
  if (socket_->onConnect) socket_->onConnect();
}

void SocketPeer::RefuseConnect() {
  if (!socket_ || socket_->state_ != kTcpConnecting) return;
  socket_->state_ = kTcpError;
  // State moves to kTcpError rather than closed, so Connect throws until Close resets it.
  if (socket_->onError) socket_->onError(10061, "Connection is forcefully rejected");
}

void SocketPeer::Deliver(std::vector<uint8_t> bytes, double delay) {
  // Captured now: a Close, reconnect or peer close before the delay elapses makes this arrival
  // drop, even if connected again by then.
  uint64_t generation = generation_;
  loop_.PostAt(loop_.Now() + delay, [this, generation, bytes = std::move(bytes)] {
    if (generation != generation_ || !socket_ || socket_->state_ != kTcpConnected) return;
    socket_->inbox_.insert(socket_->inbox_.end(), bytes.begin(), bytes.end());
    if (socket_->onDataArrival) socket_->onDataArrival(socket_->inbox_.size());
  });
}

void SocketPeer::CloseFromPeer() {
  ++generation_;
  if (!socket_ || socket_->state_ != kTcpConnected) return;
  socket_->state_ = kTcpClosing;
  ScriptedSocket* socket = socket_;
  // onClose runs on a later loop turn, and only if the same socket is still attached then.
  loop_.Post([this, socket] {
    if (socket_ == socket && socket->onClose) socket->onClose();
  });
}

std::vector<uint8_t> SocketPeer::TakeSent() {
  std::vector<uint8_t> out;
  out.swap(sent_);
  return out;
}

ScriptedSocket::ScriptedSocket(VirtualLoop& loop, std::shared_ptr<SocketPeer> peer)
    : loop_(loop), peer_(std::move(peer)) {
  peer_->Attach(this);
}

ScriptedSocket::~ScriptedSocket() {
  // Detaches only when the peer still points here; a newer socket built on the same peer stays
  // attached.
  if (peer_->socket_ == this) peer_->Attach(nullptr);
}

void ScriptedSocket::Connect(const std::string& host, int port) {
  if (state_ != kTcpClosed) throw ClientError("socket is not closed");
  RemoteHost = host;
  RemotePort = port;
  state_ = kTcpConnecting;
  inbox_.clear();
  ++peer_->generation_;
  peer_->connects_.emplace_back(host, port);
  if (peer_->autoAccept) {
    uint64_t generation = peer_->generation_;
    loop_.PostAt(loop_.Now() + peer_->connectDelay, [this, generation] {
      if (generation == peer_->generation_) peer_->AcceptConnect();
    });
  }
}

void ScriptedSocket::Close() {
  state_ = kTcpClosed;
  inbox_.clear();
  ++peer_->generation_;
}

void ScriptedSocket::SendData(const std::vector<uint8_t>& bytes) {
  if (state_ != kTcpConnected) throw ClientError("socket is not connected");
  peer_->sent_.insert(peer_->sent_.end(), bytes.begin(), bytes.end());
  peer_->chunks_.push_back(bytes);
  if (peer_->onChunk) peer_->onChunk(bytes);
}

std::vector<uint8_t> ScriptedSocket::GetData() {
  return GetData(inbox_.size());
}

std::vector<uint8_t> ScriptedSocket::GetData(size_t maxBytes) {
  size_t n = std::min(maxBytes, inbox_.size());
  std::vector<uint8_t> out(inbox_.begin(), inbox_.begin() + static_cast<long>(n));
  inbox_.erase(inbox_.begin(), inbox_.begin() + static_cast<long>(n));
  return out;
}

}  // namespace varlemo::headless
