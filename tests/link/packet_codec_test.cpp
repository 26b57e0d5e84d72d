/*
 * Tests the frame codec: SendGameMessage builds a fixed-size frame on the send ring, and
 * ReadServerPacket takes one frame off the receive ring. Outgoing frames carry the command at byte
 * 3, the seat at byte 6, value words high byte first, chat text from byte 16 and the session bytes
 * at 260 and 261. Incoming frames are copied whole, and their session bytes are kept for the next
 * echo. Reading only copies; what a frame means is left to the dispatcher.
 */
#include <gtest/gtest.h>

#include "link/packet_codec.h"
#include "support/frames.h"
#include "support/test_client.h"

namespace varlemo {
namespace {

using testing::Arrive;
using testing::ServerFrame;
using testing::TestClient;

// Sends one message and returns the frame it queued.
Frame Sent(TestClient& t, const MsgInfo& info) {
  ByteRing& ring = t->link.SendRing;
  // The new frame starts after whatever was already waiting, so the helper also works on a ring
  // that holds earlier frames.
  const int32_t queued = ring.Waiting();
  SendGameMessage(*t, info);
  Frame f{};
  for (int k = 0; k < PacketSize; ++k) f[static_cast<size_t>(k)] = ring.Peek(queued + k);
  return f;
}

TEST(SendGameMessage, ValueWords) {
  struct Case {
    int16_t value;
    uint8_t high, low;
  };
  // value[2] lands at bytes 12 and 13, high byte first: 300 is 0x012C, giving 0x01 then 0x2C, and
  // -1 gives 0xFF 0xFF.
  for (Case c : {Case{1, 0x00, 0x01},
                 {300, 0x01, 0x2C},
                 {-1, 0xFF, 0xFF},
                 {TileDiscard | 0x15, 0x40, 0x15},
                 {TileClaim | 0x15, 0x20, 0x15}}) {
    TestClient t;
    MsgInfo info;
    info.itype = CmdClaim;
    info.seat = 4;
    info.value[2] = c.value;
    Frame f = Sent(t, info);
    EXPECT_EQ(f[12], c.high) << c.value;
    EXPECT_EQ(f[13], c.low) << c.value;
    EXPECT_EQ(f[3], CmdClaim);
    EXPECT_EQ(f[6], 4);
    // Queuing a frame also marks a send as pending.
    EXPECT_TRUE(t->link.SendPending);
  }
}

TEST(SendGameMessage, ChatText) {
  std::string hundredAndOne;
  // 101 two-byte characters would need 202 bytes; only the first 100 characters, 200 bytes, are
  // expected in the frame.
  for (int i = 0; i < 101; ++i) hundredAndOne += "中";
  struct Case {
    std::string text;
    std::vector<uint8_t> bytes;  // expected from offset 16
  };
  std::vector<uint8_t> hundred;
  // Each 中 becomes the two bytes 0xD6 0xD0 in the frame's text encoding.
  for (int i = 0; i < 100; ++i) hundred.insert(hundred.end(), {0xD6, 0xD0});
  for (const Case& c :
       {Case{"ab", {0x61, 0x62}}, {"你好", {0xC4, 0xE3, 0xBA, 0xC3}}, {hundredAndOne, hundred}}) {
    TestClient t;
    SetNextChatText(*t, c.text);
    MsgInfo info;
    info.itype = CmdChat;
    Frame f = Sent(t, info);
    EXPECT_TRUE(std::equal(c.bytes.begin(), c.bytes.end(), f.begin() + 16)) << c.text;
    // Every byte after the text, up to the session bytes at 260, stays zero.
    for (size_t k = 16 + c.bytes.size(); k < 260; ++k) ASSERT_EQ(f[k], 0) << k;
    // Sending uses up the chat text.
    EXPECT_EQ(t->link.ChatText, "");
    // A second chat without new text sends nothing.
    const int32_t write = t->link.SendRing.write;
    SendGameMessage(*t, info);
    EXPECT_EQ(t->link.SendRing.write, write);
  }
  // A chat before any text was ever set queues nothing at all.
  TestClient t;
  MsgInfo chat;
  chat.itype = CmdChat;
  SendGameMessage(*t, chat);
  EXPECT_FALSE(t->link.SendPending);
  EXPECT_EQ(t->link.SendRing.write, 0);
}

TEST(SendGameMessage, EchoesTheSessionBytes) {
  TestClient t;
  t->link.SessionBytes[0] = 0xAB;
  t->link.SessionBytes[1] = 0x01;
  MsgInfo info;
  info.itype = CmdKeepAlive;
  Frame f = Sent(t, info);
  EXPECT_EQ(f[260], 0xAB);
  EXPECT_EQ(f[261], 0x01);
  // Sending resets the send tick count.
  EXPECT_EQ(t->link.SendTicks, 0);
}

// Puts a frame on the receive ring and reads it.
const Frame& Receive(TestClient& t, const Frame& f) {
  Arrive(t->link.RecvRing, f);
  ReadServerPacket(*t, t->link.RecvRing);
  return t->link.RawPacket.Raw();
}

TEST(ReadServerPacket, CopiesTheFrameWhole) {
  TestClient t;
  Frame f = ServerFrame(CmdDraw, 0, {}, {{2, {0x01}}, {5, {9, 0x24, 7}}}, {0x12, 0x34});
  EXPECT_EQ(Receive(t, f), f);
}

// Every frame but a reconnect result leaves its session bytes to be echoed, one without a
// message too.
TEST(ReadServerPacket, KeepsTheSessionBytesOfEveryFrameButAReconnectResult) {
  struct Case {
    int16_t command;
    bool kept;
  };
  for (Case c : {Case{CmdReconnectResult, false}, Case{0, true}, Case{CmdKeepAlive, true},
                 Case{CmdChat, true}, Case{CmdLogin, true}, Case{CmdReady, true}}) {
    SCOPED_TRACE(c.command);
    TestClient t;
    t->link.SessionBytes[0] = 0x12;
    t->link.SessionBytes[1] = 0x34;
    // Byte 16 holds text and bytes 260 and 261 hold the frame's session bytes, so each case shows
    // whether they replaced 0x12 0x34.
    Receive(t, ServerFrame(c.command, 1, {0, 8, 0, 1}, {{16, {'h', 'i'}}, {260, {0xAB, 0xCD}}}));
    EXPECT_EQ(t->link.SessionBytes[0], c.kept ? 0xAB : 0x12);
    EXPECT_EQ(t->link.SessionBytes[1], c.kept ? 0xCD : 0x34);
  }
}

// The frame reader only reads: what a frame means is the dispatcher's.
TEST(ReadServerPacket, LeavesTheMeaningOfTheFrameToTheDispatcher) {
  TestClient t;
  t.state().custom[0].seat = 2;
  Receive(t, ServerFrame(CmdPlayerName, 4, {}, {{16, {'a', 'b', 'c'}}}));
  EXPECT_EQ(t.state().seating.SeatNames[2], "");
  Receive(t, ServerFrame(CmdHandStart, 1, {}, {{16, {3}}}));
  EXPECT_EQ(t.state().hand.RoundWindPic, 0);
  Receive(t, ServerFrame(CmdChat, 8, {}, {{16, {'h', 'i'}}}));
  EXPECT_TRUE(t->windows.chat.Talk.Text1.items.empty());
}

TEST(ReadServerPacket, ConsumesExactlyOneFrameAcrossTheRingEnd) {
  TestClient t;
  ByteRing& ring = t->link.RecvRing;
  // With 100 bytes left before the end, the first frame wraps: reading it moves read to (RingSize
  // - 100 + PacketSize) mod RingSize = PacketSize - 100.
  ring.read = ring.write = RingSize - 100;  // the first frame lies across the end
  Arrive(ring, ServerFrame(CmdDraw, 1, {0, 0, 0, 0x21}));
  Arrive(ring, ServerFrame(CmdDiscard, 2, {0, 0, 0, 0x22}));
  ReadServerPacket(*t, ring);
  EXPECT_EQ(ring.read, PacketSize - 100);
  EXPECT_EQ(t->link.RawPacket.Raw(), ServerFrame(CmdDraw, 1, {0, 0, 0, 0x21}));
  ReadServerPacket(*t, ring);
  // The second frame lies wholly after the wrap, so read simply advances by one more PacketSize.
  EXPECT_EQ(ring.read, 2 * PacketSize - 100);
  EXPECT_EQ(t->link.RawPacket.Raw(), ServerFrame(CmdDiscard, 2, {0, 0, 0, 0x22}));
  EXPECT_EQ(ring.Waiting(), 0);

  ring.write = RingSize;  // an index off the ring is refused, nothing written
  EXPECT_THROW(ring.Push(Frame{}), ClientError);
}

}  // namespace
}  // namespace varlemo
