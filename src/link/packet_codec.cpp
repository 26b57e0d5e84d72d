#include "link/packet_codec.h"

#include <array>
#include <utility>

#include "link/client.h"
#include "protocol/server_messages.h"

namespace varlemo {
namespace {

// The session bytes of the last frame go back in every frame the client sends, the frames a
// handler of this one sends among them. A reconnect result carries none of its own.
void KeepSessionBytes(LinkState& link, const Frame& frame) {
  if (CommandOf(frame) == CmdReconnectResult) return;
  const std::array<uint8_t, 2> session = SessionOf(frame);
  link.SessionBytes[0] = session[0];
  link.SessionBytes[1] = session[1];
}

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
  KeepSessionBytes(link, link.RawPacket.Raw());
}

}  // namespace varlemo
