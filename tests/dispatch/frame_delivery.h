#pragma once

#include "dispatch/dispatcher.h"
#include "link/client.h"
#include "link/packet_codec.h"
#include "support/frames.h"

namespace varlemo::testing {

// A frame from the server taken as the main loop takes it: decoded from the receive ring,
// then dispatched.
inline void Deliver(Client& client, const Frame& frame) {
  client.link.RecvRing.Push(frame);
  ReadServerPacket(client, client.link.RecvRing);
  DispatchServerCommand(client, client.link.RawPacket.Raw());
}

}  // namespace varlemo::testing
