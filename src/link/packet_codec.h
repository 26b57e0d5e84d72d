#pragma once

#include <array>
#include <cstdint>

#include "link/link_state.h"
#include "link/msg_info.h"

namespace varlemo {

class Client;

using Frame = std::array<uint8_t, PacketSize>;

// Packs a message into a frame: header, value(0..3), the chat text for a chat, and the
// session bytes. A chat with no text gives no frame (false).
bool EncodeFrame(const MsgInfo& info, std::string_view chatText,
                 const Checked<uint8_t, 0, 1>& sessionBytes, Frame& out);

// Decodes the header and values of a received frame into a record. value(4..11) and
// extra keep their old contents except for a deal.
void DecodeFrame(const Frame& frame, MsgInfo& info);

// Queues one frame built from the record on the send ring. A chat takes ChatText and
// empties it. A frame that finds the ring full is refused and logged.
void SendGameMessage(Client& client, const MsgInfo& info);

// Takes one frame off the receive ring into RawPacket and rinfo, with the per-command
// steps (names, round wind, own flower echo, chat display). Always consumes one frame.
void ReadServerPacket(Client& client, ByteRing& ring);

}  // namespace varlemo
