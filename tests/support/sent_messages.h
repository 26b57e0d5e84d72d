#pragma once

#include <string>
#include <vector>

#include "link/client.h"
#include "platform/gbk.h"
#include "protocol/frame_codec.h"

namespace varlemo::testing {

// A frame the client queued, decoded, with its chat text (GBK from offset 16 to the first
// zero byte) in UTF-8.
struct SentMessage {
  MsgInfo info;
  std::string text;
  size_t textBytes = 0;
};

// Takes every frame waiting on the send ring.
inline std::vector<SentMessage> TakeSentMessages(Client& client) {
  std::vector<SentMessage> sent;
  ByteRing& ring = client.link.SendRing;
  while (ring.HasFrame()) {
    const Frame frame = ring.PeekFrame();
    ring.DropFrame();
    SentMessage message;
    DecodeFrame(frame, message.info);
    std::string gbk;
    for (size_t k = 16; k < frame.size() && frame[k] != 0; ++k) gbk += static_cast<char>(frame[k]);
    message.textBytes = gbk.size();
    message.text = GbkToUtf8(gbk);
    sent.push_back(message);
  }
  return sent;
}

}  // namespace varlemo::testing
