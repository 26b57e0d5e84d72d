#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "link/link_state.h"
#include "protocol/frame_codec.h"

namespace varlemo {

class Client;

// Queues one frame built from the record on the send ring. A chat takes ChatText and
// empties it. A frame that finds the ring full is refused and logged.
void SendGameMessage(Client& client, const MsgInfo& info);

// The text (UTF-8) the next chat frame carries, in GBK.
void SetNextChatText(Client& client, std::string text);

// Takes one frame off the receive ring into RawPacket and keeps its session bytes (not those
// of a reconnect result), before the dispatcher sees it; what the frame means is the
// dispatcher's, which decodes it. Always consumes one frame.
void ReadServerPacket(Client& client, ByteRing& ring);

}  // namespace varlemo
