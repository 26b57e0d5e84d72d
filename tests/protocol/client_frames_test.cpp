#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/client_frames.h"
#include "protocol/frame_codec.h"

namespace varlemo {
namespace {

// The bytes a frame must hold: these runs at their offsets, zero everywhere else.
struct Golden {
  std::vector<std::pair<size_t, std::vector<uint8_t>>> runs;

  Frame Bytes() const {
    Frame f{};
    for (const auto& [offset, bytes] : runs)
      for (size_t k = 0; k < bytes.size(); ++k) f.at(offset + k) = bytes[k];
    return f;
  }
};

std::vector<uint8_t> Text(const std::string& text) {
  return {text.begin(), text.end()};
}

Checked<uint8_t, 0, 1> Session(uint8_t first, uint8_t second) {
  Checked<uint8_t, 0, 1> s;
  s[0] = first;
  s[1] = second;
  return s;
}

// The first differing offset, for a readable failure.
std::string Diff(const Frame& got, const Frame& want) {
  for (size_t k = 0; k < got.size(); ++k)
    if (got[k] != want[k])
      return "byte " + std::to_string(k) + " is " + std::to_string(got[k]) + ", want " +
             std::to_string(want[k]);
  return "";
}

TEST(ClientFrames, TheFramesThatGoStraightOnTheSocket) {
  const Frame login = BuildLoginPacket("alice", "pw");
  struct Case {
    const char* name;
    Frame frame;
    Golden golden;
  };
  const Case cases[] = {
      {"login", login, {{{3, {18}}, {16, Text("alice")}, {32, Text("pw")}}}},
      {"reconnect",
       BuildReconnectPacket(login, Session(7, 9)),
       {{{3, {28}}, {16, Text("alice")}, {32, Text("pw")}, {260, {7, 9}}}}},
      {"leave", BuildLeavePacket(4), {{{3, {16}}, {6, {4}}}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Diff(c.frame, c.golden.Bytes()), "") << c.name;
}

TEST(ClientFrames, TheLoginFieldsRefuseWhatDoesNotFit) {
  EXPECT_NO_THROW(BuildLoginPacket(std::string(16, 'a'), std::string(228, 'b')));
  EXPECT_THROW(BuildLoginPacket(std::string(17, 'a'), "x"), ClientError);
  EXPECT_THROW(BuildLoginPacket("a", std::string(229, 'b')), ClientError);
  EXPECT_THROW(BuildLoginPacket("张三", "x"), ClientError);
  EXPECT_THROW(BuildLoginPacket("a", "密码"), ClientError);
}

// Each message the client queues: its bytes on the wire with the session bytes added, and the
// same message back when a frame with those bytes is decoded.
TEST(ClientFrames, TheQueuedMessagesRoundTrip) {
  struct Case {
    const char* name;
    MsgInfo message;
    Golden golden;
  };
  const Case cases[] = {
      {"keep-alive", KeepAliveMessage(2), {{{3, {24}}, {6, {2}}, {260, {0xAB, 0x01}}}}},
      {"ready", ReadyMessage(1), {{{3, {16}}, {6, {1}}, {15, {1}}, {260, {0xAB, 0x01}}}}},
      {"side bet", SideBetMessage(8, 2), {{{3, {8}}, {6, {8}}, {11, {2}}, {260, {0xAB, 0x01}}}}},
      {"pass", ClaimMessage(4, ActPass), {{{3, {7}}, {6, {4}}, {9, {1}}, {260, {0xAB, 0x01}}}}},
      {"peng",
       ClaimMessage(1, ActPeng, 0x21, 0x21, 0x21),
       {{{3, {7}},
         {6, {1}},
         {9, {8}},
         {11, {0x21}},
         {13, {0x21}},
         {15, {0x21}},
         {260, {0xAB, 0x01}}}}},
      {"chi",
       ClaimMessage(2, ActChi, 0x43, 0x44, 0x45),
       {{{3, {7}},
         {6, {2}},
         {9, {4}},
         {11, {0x43}},
         {13, {0x44}},
         {15, {0x45}},
         {260, {0xAB, 0x01}}}}},
  };
  for (const Case& c : cases) {
    Frame f;
    ASSERT_TRUE(EncodeFrame(c.message, "", Session(0xAB, 0x01), f)) << c.name;
    EXPECT_EQ(Diff(f, c.golden.Bytes()), "") << c.name;
    MsgInfo back;
    DecodeFrame(f, back);
    EXPECT_EQ(back, c.message) << c.name;
  }
}

// The discard's tile word carries the discard mark in its high byte, which the client's own
// decoder (low bytes only) does not read back.
TEST(ClientFrames, TheDiscardMarksItsTileWord) {
  struct Case {
    MsgInfo message;
    Golden golden;
  };
  const Case cases[] = {
      {DiscardMessage(1, 0x15), {{{3, {2}}, {6, {1}}, {14, {0x40, 0x15}}, {260, {0xAB, 0x01}}}}},
      // Only the low twelve bits of the tile word are kept.
      {DiscardMessage(8, 0x7129), {{{3, {2}}, {6, {8}}, {14, {0x41, 0x29}}, {260, {0xAB, 0x01}}}}},
  };
  for (const Case& c : cases) {
    Frame f;
    ASSERT_TRUE(EncodeFrame(c.message, "", Session(0xAB, 0x01), f));
    EXPECT_EQ(Diff(f, c.golden.Bytes()), "");
  }
}

TEST(ClientFrames, AChatCarriesItsTextInGbk) {
  MsgInfo chat;
  chat.itype = CmdChat;
  chat.seat = 2;
  chat.value[1] = 8;
  Frame f;
  ASSERT_TRUE(EncodeFrame(chat, "你好a", Session(3, 4), f));
  const Golden golden{
      {{3, {19}}, {6, {2}}, {11, {8}}, {16, {0xC4, 0xE3, 0xBA, 0xC3, 'a'}}, {260, {3, 4}}}};
  EXPECT_EQ(Diff(f, golden.Bytes()), "");
  EXPECT_FALSE(EncodeFrame(chat, "", Session(3, 4), f));  // no text, no frame
}

TEST(Commands, EveryCommandAndActionHasItsName) {
  EXPECT_EQ(CommandName(CmdLogin), "CmdLogin");
  EXPECT_EQ(CommandName(41), "CmdTableState");
  for (int unknown : {0, 11, 25, 100, 255, -1}) EXPECT_EQ(CommandName(unknown), "") << unknown;
  EXPECT_EQ(ActionName(ActJiaGang), "ActJiaGang");
  EXPECT_EQ(ActionName(2), "");
}

}  // namespace
}  // namespace varlemo
