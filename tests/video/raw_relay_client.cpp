/*
 * Talks to the relay over a bare TCP socket, with the codec doing the framing. Connecting blocks,
 * and after that the socket is non-blocking. Send encodes a message and SendBytes writes raw bytes
 * until all have gone. Poll drains whatever has arrived into the RelayReader, queues each complete
 * message in received, and sets closed on end of stream or error.
 */
#include "raw_relay_client.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace varlemo::video_test {

RawRelayClient::RawRelayClient(const std::string& host, int port, int receiveBuffer) {
  fd_ = socket(AF_INET, SOCK_STREAM, 0);
  if (fd_ < 0) throw std::runtime_error("no socket");
  // Set before connect, so the small buffer is in force from the start of the connection.
  if (receiveBuffer > 0)
    setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  inet_pton(AF_INET, host.c_str(), &address.sin_addr);
  if (connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
    throw std::runtime_error("cannot connect to the relay at " + host);
  // Non-blocking only after the connect, so the connect itself waits while Poll never does.
  fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) | O_NONBLOCK);
}

RawRelayClient::~RawRelayClient() {
  Close();
}

void RawRelayClient::Close() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

void RawRelayClient::Send(const RelayMessage& message) {
  SendBytes(EncodeRelayMessage(message));
}

void RawRelayClient::SendBytes(const std::vector<uint8_t>& bytes) {
  size_t sent = 0;
  while (sent < bytes.size()) {
    // MSG_NOSIGNAL turns a write to a closed peer into an error instead of SIGPIPE.
    const ssize_t n = send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n > 0) {
      sent += static_cast<size_t>(n);
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // The send buffer is full: wait 1 ms and retry until every byte has gone.
      usleep(1000);
    } else {
      // A zero write or any other error.
      throw std::runtime_error("the relay connection is gone");
    }
  }
}

bool RawRelayClient::Poll() {
  uint8_t chunk[65536];
  // Reads until the socket has nothing more, so one call takes in everything that has arrived.
  while (fd_ >= 0 && !closed) {
    const ssize_t n = recv(fd_, chunk, sizeof chunk, 0);
    if (n > 0) {
      reader_.Append(chunk, static_cast<size_t>(n));
      RelayMessage m;
      while (reader_.Next(m, nullptr) == RelayReader::Result::Message) received.push_back(m);
    } else if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
      closed = true;
    } else {
      // EAGAIN: nothing more for now, and the connection stays open.
      break;
    }
  }
  return !closed;
}

}  // namespace varlemo::video_test
