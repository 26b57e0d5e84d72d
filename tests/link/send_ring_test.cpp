#include <gtest/gtest.h>

#include "link/packet_codec.h"
#include "support/test_client.h"

namespace varlemo {
namespace {

TEST(SendRing, The128thUnsentFrameIsRefusedAndNothingIsOverwritten) {
  testing::TestClient t;
  ByteRing& ring = t->link.SendRing;
  ring.read = ring.write = 5 * PacketSize;  // anywhere on the ring
  MsgInfo info;
  info.itype = CmdKeepAlive;
  for (int i = 0; i < MaxQueuedFrames; ++i) {
    info.value[0] = static_cast<int16_t>(i);
    SendGameMessage(*t, info);
  }
  EXPECT_EQ(ring.Waiting(), MaxQueuedFrames * PacketSize);
  EXPECT_TRUE(t.platform.logLines.empty());

  info.value[0] = 999;
  SendGameMessage(*t, info);
  EXPECT_EQ(ring.Waiting(), MaxQueuedFrames * PacketSize);
  ASSERT_EQ(t.platform.logLines.size(), 1u);
  EXPECT_NE(t.platform.logLines[0].find("send ring full"), std::string::npos);
  // The oldest unsent frame is intact.
  EXPECT_EQ(ring.Peek(3), CmdKeepAlive);
  EXPECT_EQ(ring.Peek(9), 0);

  // Once one frame has gone, there is room again.
  ring.DropFrame();
  SendGameMessage(*t, info);
  EXPECT_EQ(ring.Waiting(), MaxQueuedFrames * PacketSize);
}

}  // namespace
}  // namespace varlemo
