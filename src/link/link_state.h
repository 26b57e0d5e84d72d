#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "link/byte_ring.h"
#include "platform/client_error.h"
#include "protocol/frame_layout.h"
#include "protocol/msg_info.h"

namespace varlemo {

// A frame is refused when this many wait unsent, so nothing unsent is ever overwritten.
constexpr int MaxQueuedFrames = 127;
// The proxy's replies are gathered here until each is whole.
constexpr int32_t ProxyRingSize = 1024;

// State of the server link: the rings, the last decoded frame and the session bytes.
struct LinkState {
  ByteRing RecvRing;  // read index: RecvRead, write index: RecvWrite
  ByteRing SendRing;  // read index: SendRead, write index: SendWrite
  bool SendPending = false;
  bool DataArrived = false;
  bool ConnectPending = false;
  bool LinkCheckOn = false;
  int32_t SendTicks = 0;
  int32_t RecvTicks = 0;
  int32_t ConnectTicks = 0;
  int32_t LinkCheckTicks = 0;
  int32_t NoDataTicks = 0;

  Checked<uint8_t, 0, PacketSize - 1> RawPacket;  // the last frame received
  Checked<uint8_t, 0, 1> SessionBytes;
  std::string ChatText;  // UTF-8; goes out in GBK with the next chat frame

  // Arrivals go to RecvRing when set, to ProxyRing while the SOCKS5 handshake runs.
  int16_t GameLinkReady = 0;
  BasicByteRing<ProxyRingSize> ProxyRing;
  int16_t SocksState = 0;
  // Counts the proxy connects; a wait for the proxy gives up once a newer connect has begun.
  uint32_t ProxyAttempt = 0;
  // From a proxy connect until its tunnel is up or it has failed; TimerProxyLimit bounds it.
  bool ProxyNegotiating = false;
  // A proxy failure box is open: a failure meanwhile is only logged.
  bool ProxyBoxOpen = false;
  // Sent directly on the socket once it is connected: command 18, or 28 to reconnect.
  std::array<uint8_t, PacketSize> LoginPacket{};
  // The server closed the connection while bytes that did not fit the receive ring were
  // still in the socket: it is closed once they have been taken.
  bool CloseWhenDrained = false;
};

}  // namespace varlemo
