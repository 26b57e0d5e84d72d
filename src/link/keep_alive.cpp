/*
 * Builds the keep-alive message from the own seat number and queues it through SendGameMessage.
 */
#include "link/keep_alive.h"

#include "link/client.h"
#include "link/packet_codec.h"
#include "protocol/client_frames.h"

namespace varlemo {

void TimerKeepAlive_Timer(Client& client) {
  SendGameMessage(client, KeepAliveMessage(client.state.custom[0].seat));
}

}  // namespace varlemo
