#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace varlemo {

// State numbers of the TCP control, as the client tests them.
enum TcpState : int {
  kTcpClosed = 0,
  kTcpOpen = 1,
  kTcpListening = 2,
  kTcpConnectionPending = 3,
  kTcpResolvingHost = 4,
  kTcpHostResolved = 5,
  kTcpConnecting = 6,
  kTcpConnected = 7,
  kTcpClosing = 8,
  kTcpError = 9,
};

// An asynchronous TCP client: connect, send, and events for arrivals and a close by the peer.
class TcpClient {
 public:
  virtual ~TcpClient() = default;
  virtual int State() const = 0;
  virtual void Connect(const std::string& host, int port) = 0;
  virtual void Close() = 0;
  virtual void SendData(const std::vector<uint8_t>& bytes) = 0;
  // Takes every byte that has arrived and not yet been taken.
  virtual std::vector<uint8_t> GetData() = 0;
  // Takes at most maxBytes of what has arrived; the rest stays in the socket.
  virtual std::vector<uint8_t> GetData(size_t maxBytes) = 0;
  virtual size_t BytesAvailable() const = 0;

  std::string RemoteHost;
  int RemotePort = 0;

  std::function<void(size_t bytesTotal)> onDataArrival;
  std::function<void()> onClose;
  std::function<void()> onConnect;
  std::function<void(int code, const std::string& description)> onError;
};

}  // namespace varlemo
