#include "link/packet_codec.h"

#include <utility>

#include "link/client.h"

namespace varlemo {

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

void SetNextChatText(Client& client, std::string text) {
  client.link.ChatText = std::move(text);
}

void ReadServerPacket(Client& client, ByteRing& ring) {
  LinkState& link = client.link;
  const int32_t start = ring.read;
  // One call always consumes one frame, whatever fails while it is decoded.
  struct Advance {
    ByteRing& ring;
    int32_t start;
    ~Advance() {
      ring.read = start;
      ring.DropFrame();
    }
  } advance{ring, start};

  link.RawPacket.Raw() = ring.PeekFrame();
}

}  // namespace varlemo
