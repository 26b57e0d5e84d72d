#include "link/keep_alive.h"

#include "core/client.h"
#include "link/packet_codec.h"

namespace varlemo {

void TimerKeepAlive_Timer(Client& client) {
  MsgInfo info;
  info.itype = CmdKeepAlive;
  info.seat = client.state.custom[0].seat;
  SendGameMessage(client, info);
}

}  // namespace varlemo
