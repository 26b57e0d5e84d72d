#include "link/packet_codec.h"

#include "core/client.h"
#include "core/tiles.h"
#include "link/incoming_chat.h"
#include "platform/gbk.h"

namespace varlemo {
namespace {

constexpr size_t kChatOffset = 16;
constexpr size_t kMaxChatChars = 100;
constexpr size_t kNameOffset = 16;
constexpr size_t kNameBytes = 16;

int16_t SignedWord(uint8_t high, uint8_t low) {
  int v = high * 256 + low;
  return static_cast<int16_t>(high < 128 ? v : v - 65536);
}

// The chat text in GBK, cut to its first 100 characters.
std::string ChatBytes(std::string_view chatText) {
  std::string text;
  size_t count = 0;
  for (const std::string& ch : Utf8Chars(chatText)) {
    if (count++ == kMaxChatChars) break;
    text += ch;
  }
  return Utf8ToGbk(text);
}

}  // namespace

bool EncodeFrame(const MsgInfo& info, std::string_view chatText,
                 const Checked<uint8_t, 0, 1>& sessionBytes, Frame& out) {
  out.fill(0);
  const auto type = static_cast<uint16_t>(info.itype);
  out[2] = static_cast<uint8_t>(info.itype / 256);
  out[3] = static_cast<uint8_t>(type & 255);
  out[5] = info.spare;
  out[6] = info.seat;
  out[7] = info.aux;
  for (int i = 0; i < 4; ++i) {
    const auto word = static_cast<uint16_t>(info.value[i]);
    out[8 + 2 * i] = static_cast<uint8_t>(word >> 8);
    out[9 + 2 * i] = static_cast<uint8_t>(word & 255);
  }
  if (out[3] == CmdChat) {
    if (chatText.empty()) return false;
    const std::string bytes = ChatBytes(chatText);
    for (size_t i = 0; i < bytes.size(); ++i) out[kChatOffset + i] = static_cast<uint8_t>(bytes[i]);
  }
  out[260] = sessionBytes[0];
  out[261] = sessionBytes[1];
  return true;
}

void DecodeFrame(const Frame& f, MsgInfo& info) {
  info.itype = f[3];
  info.spare = f[5];
  info.seat = f[6] & 15;
  info.aux = f[7];
  switch (info.itype) {
    case CmdDeal:
      info.extra = f[8];
      for (int i = 0; i < 12; ++i) info.value[i] = f[16 + i];
      break;
    case CmdShowHand:
    case CmdHandResult:
      for (int i = 0; i < 4; ++i) info.value[i] = SignedWord(f[8 + 2 * i], f[9 + 2 * i]);
      break;
    default:
      for (int i = 0; i < 4; ++i) info.value[i] = f[9 + 2 * i];
      break;
  }
}

void SendGameMessage(Client& client, const MsgInfo& info) {
  LinkState& link = client.link;
  Frame frame;
  const bool isChat = (static_cast<uint16_t>(info.itype) & 255) == CmdChat;
  if (!EncodeFrame(info, link.ChatText, link.SessionBytes, frame)) return;
  if (isChat) link.ChatText.clear();

  ByteRing& ring = link.SendRing;
  if (ring.Waiting() / PacketSize >= MaxQueuedFrames) {
    // Appending would run the write index onto frames that are still unsent.
    client.platform.Log("send ring full: frame of command " + std::to_string(info.itype) +
                        " dropped");
    return;
  }
  for (uint8_t byte : frame) {
    ring.bytes[ring.write] = byte;
    ring.write = (ring.write + 1) % RingSize;
  }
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
    ~Advance() { ring.read = (start + PacketSize) % RingSize; }
  } advance{ring, start};

  Frame frame;
  for (int k = 0; k < PacketSize; ++k) {
    frame[static_cast<size_t>(k)] = ring.bytes[(start + k) % RingSize];
    link.RawPacket[k] = frame[static_cast<size_t>(k)];
  }
  MsgInfo& info = link.rinfo;
  DecodeFrame(frame, info);

  switch (info.itype) {
    case CmdHandStart:
      state.RoundWindPic = static_cast<int16_t>(frame[16] + 344);
      break;
    case CmdFlowerReplace:
      if (info.value[3] == 0 && info.seat == state.custom[0].seat) info.itype = CmdOwnFlowerEcho;
      break;
    case CmdPlayerName: {
      std::string name;
      for (size_t k = 0; k < kNameBytes && frame[kNameOffset + k] != 0; ++k)
        name += static_cast<char>(frame[kNameOffset + k]);
      state.SeatNames[BitToIndex(info.seat)] += GbkToUtf8(name);
      break;
    }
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
