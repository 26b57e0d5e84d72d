#include "link/packet_codec.h"

#include "core/tiles.h"
#include "link/client.h"
#include "link/incoming_chat.h"
#include "protocol/frame_text.h"

namespace varlemo {
namespace {

constexpr size_t kNameOffset = 16;
constexpr size_t kNameBytes = 16;

}  // namespace

void SendGameMessage(Client& client, const MsgInfo& info) {
  LinkState& link = client.link;
  Frame frame;
  const bool isChat = (static_cast<uint16_t>(info.itype) & 255) == CmdChat;
  if (!EncodeFrame(info, link.ChatText, link.SessionBytes, frame)) return;
  if (isChat) link.ChatText.clear();

  ByteRing& ring = link.SendRing;
  if (ring.Waiting() / PacketSize >= MaxQueuedFrames) {
    // Appending would run the write index onto frames that are still unsent.
    client.platform.Log("send ring full: frame of command " + std::to_string(info.itype) + " (" +
                        std::string(CommandName(info.itype)) + ") dropped");
    return;
  }
  ring.Push(frame);
  link.SendPending = true;
  link.SendTicks = 0;
}

void ReadServerPacket(Client& client, ByteRing& ring) {
  LinkState& link = client.link;
  TableState& state = client.state;
  const int32_t start = ring.read;
  // One call always consumes one frame, whatever fails while it is decoded or shown.
  struct Advance {
    ByteRing& ring;
    int32_t start;
    ~Advance() {
      ring.read = start;
      ring.DropFrame();
    }
  } advance{ring, start};

  const Frame frame = ring.PeekFrame();
  for (int k = 0; k < PacketSize; ++k) link.RawPacket[k] = frame[static_cast<size_t>(k)];
  MsgInfo& info = link.rinfo;
  DecodeFrame(frame, info);

  switch (info.itype) {
    case CmdHandStart:
      state.hand.RoundWindPic = static_cast<int16_t>(frame[16] + 344);
      break;
    case CmdFlowerReplace:
      if (info.value[3] == 0 && info.seat == state.custom[0].seat) info.itype = CmdOwnFlowerEcho;
      break;
    case CmdPlayerName:
      state.seating.SeatNames[BitToIndex(info.seat)] +=
          SingleByteText(frame, kNameOffset, kNameBytes);
      break;
    case CmdChat:
      try {
        ShowIncomingChat(client);
      } catch (const ClientError& e) {
        client.platform.Log(std::string("chat display failed: ") + e.what());
      }
      break;
    default:
      break;
  }
}

}  // namespace varlemo
