/*
 * Tests the decoding of server frames into typed messages and the reader for the text fields in
 * them. Frames are built with the same codec the client sends with, zero session bytes, then raw
 * byte runs laid over chosen offsets, so each case sets only the bytes the decoder reads. The
 * value words sit big-endian at byte 8 onward, two bytes each, as the signed show-hand words
 * prove. Each case checks one message through std::get, so a frame decoded to the wrong kind fails
 * with an exception rather than a wrong field. Range checks on 64-bit scores and the text shapes
 * of ReadText each have a test of their own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/gbk.h"
#include "protocol/frame_codec.h"
#include "protocol/frame_text.h"
#include "protocol/server_messages.h"

namespace varlemo {
namespace {

using Runs = std::vector<std::pair<size_t, std::vector<uint8_t>>>;

// A server frame built with the codec: the header and value(0..3), then payload runs.
Frame Encoded(int16_t command, uint8_t seat, std::initializer_list<int16_t> values = {},
              const Runs& runs = {}) {
  MsgInfo info;
  info.itype = command;
  info.seat = seat;
  long i = 0;
  for (int16_t v : values) info.value[i++] = v;
  Frame f{};
  // Zero session bytes; the decoder under test does not read them back in any case here.
  EncodeFrame(info, "", Checked<uint8_t, 0, 1>{}, f);
  // Runs are written after encoding, so they overwrite whatever the codec put at those offsets.
  for (const auto& [offset, bytes] : runs)
    for (size_t k = 0; k < bytes.size(); ++k) f.at(offset + k) = bytes[k];
  return f;
}

std::vector<uint8_t> Gbk(const std::string& utf8) {
  const std::string gbk = Utf8ToGbk(utf8);
  return {gbk.begin(), gbk.end()};
}

template <class M>
const M& As(const ServerMessage& message) {
  return std::get<M>(message);
}

// Each command's frame decodes into its message, every field from its place; a seat is the
// low four bits of the seat byte.
TEST(DecodeServerMessage, EveryCommandsFieldsFromItsFrame) {
  namespace in = incoming;
  struct Case {
    const char* name;
    Frame frame;
    std::function<void(const ServerMessage&)> check;
  };
  const std::vector<uint8_t> twelve{0x11, 0x12, 0x21, 0x22, 0x41, 0x42,
                                    0x81, 0x82, 0x83, 0x84, 0x01, 0x29};
  // Bytes 1 to 20 from offset 17, so each fan field equals its byte's position after 16; values 3
  // and 11 belong to bytes that no field takes.
  std::vector<uint8_t> fanBytes(20);
  for (size_t k = 0; k < fanBytes.size(); ++k) fanBytes[k] = static_cast<uint8_t>(k + 1);
  // Nine characters, one more than a title keeps.
  const std::vector<uint8_t> eightChars = Gbk("一二三四五六七八九");
  // A tally's score: eight bytes little-endian, then the sign byte.
  auto tally = [](std::initializer_list<int16_t> values, std::vector<uint8_t> score,
                  Runs more = {}) {
    // A score is eight bytes at 37 and a sign byte at 45, written here as one nine-byte run.
    more.push_back({37, score});
    return Encoded(CmdHandResult, 2, values, more);
  };
  auto score = [](const ServerMessage& m) { return As<in::HandResult>(m).score; };
  auto title = [](const ServerMessage& m) { return As<in::HandResult>(m).title; };
  const std::vector<Case> cases =
      {
          {"deal", Encoded(CmdDeal, 2, {0x37}, {{16, twelve}}),
           [&](const ServerMessage& m) {
             for (size_t k = 0; k < 12; ++k) EXPECT_EQ(As<in::Deal>(m).tiles[k], twelve[k]);
           }},
          {"discard", Encoded(CmdDiscard, 0xF4, {3, 0, 0, 0x4015}),
           [](const ServerMessage& m) {
             const auto& d = As<in::Discard>(m);
             // The seat byte 0xF4 keeps only its low four bits, 4; the mark comes from value(0).
             EXPECT_EQ(d.seat, 4);
             EXPECT_EQ(d.mark, 3);
             EXPECT_EQ(d.tile, 0x15);  // the low byte only
           }},
          {"player name", Encoded(CmdPlayerName, 2, {}, {{16, {'b', 'o', 'b', 0, 'x'}}}),
           [](const ServerMessage& m) {
             EXPECT_EQ(As<in::PlayerName>(m).seat, 2);
             EXPECT_EQ(As<in::PlayerName>(m).name, "bob");
           }},
          {"hand start", Encoded(CmdHandStart, 8, {1, 2, 3, 4}, {{16, {3}}}),
           [](const ServerMessage& m) {
             const auto& h = As<in::HandStart>(m);
             // The dealer is the frame's seat byte, the dice the four value words and the round
             // wind byte 16.
             EXPECT_EQ(h.dealer, 8);
             EXPECT_EQ(h.dice, (std::array<int16_t, 4>{1, 2, 3, 4}));
             EXPECT_EQ(h.roundWind, 3);
           }},
          {"draw", Encoded(CmdDraw, 1, {0, 0, 0, 0x29}),
           [](const ServerMessage& m) {
             EXPECT_EQ(As<in::Draw>(m).seat, 1);
             EXPECT_EQ(As<in::Draw>(m).tile, 0x29);
           }},
          {"claim options", Encoded(CmdClaimOptions, 4, {ActPeng | ActHu}),
           [](const ServerMessage& m) {
             EXPECT_EQ(As<in::ClaimOptions>(m).offer, ActPeng | ActHu);
           }},
          {"claim", Encoded(CmdClaim, 2, {ActChi, 0x2011, 0x2012, 0x2013}),
           [](const ServerMessage& m) {
             const auto& c = As<in::Claim>(m);
             EXPECT_EQ(c.action, ActChi);
             // Each tile word drops its high byte: 0x2011 becomes 0x11.
             EXPECT_EQ(c.tiles, (std::array<int16_t, 3>{0x11, 0x12, 0x13}));
           }},
          {"side bet", Encoded(CmdSideBet, 1, {0, 2}),
           [](const ServerMessage& m) { EXPECT_EQ(As<in::SideBet>(m).bid, 2); }},
          {"settlement won", Encoded(CmdSettlement, 2, {0, 1}, {{16, {0x10, 0x27}}, {24, {1, 0}}}),
           [](const ServerMessage& m) {
             const auto& s = As<in::Settlement>(m);
             EXPECT_TRUE(s.won);
             // Bytes 0x10, 0x27 little-endian are 0x2710, 10000; byte 24 gives writesLines and
             // byte 25 secondBet.
             EXPECT_EQ(s.score, 10000);
             EXPECT_TRUE(s.writesLines);
             EXPECT_FALSE(s.secondBet);
           }},
          {"settlement negative",
           Encoded(CmdSettlement, 2, {},
                   {{16, {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}}, {25, {1}}}),
           [](const ServerMessage& m) {
             // All eight bytes read as one little-endian two's-complement number: FE then seven FF
             // is -2.
             EXPECT_EQ(As<in::Settlement>(m).score, -2);
             EXPECT_TRUE(As<in::Settlement>(m).secondBet);
           }},
          {"flower", Encoded(CmdFlowerReplace, 4, {0, 0x81, 0, 0x29}),
           [](const ServerMessage& m) {
             EXPECT_EQ(As<in::FlowerReplace>(m).flower, 0x81);
             EXPECT_EQ(As<in::FlowerReplace>(m).tile, 0x29);
           }},
          {"wild tile", Encoded(CmdWildTile, 0, {0, 0, 0x25, 0x24}),
           [](const ServerMessage& m) {
             EXPECT_EQ(As<in::WildTile>(m).wild, 0x25);
             EXPECT_EQ(As<in::WildTile>(m).flipped, 0x24);
           }},
          {"show hand",
           Encoded(CmdShowHand, 1, {},
                   {{8, {0xFF, 0xFE, 0x01, 0x2C}}, {16, {0x11, 0, 0x29, 4, 5, 6}}}),
           [](const ServerMessage& m) {
             const auto& h = As<in::ShowHand>(m);
             // The four value words read signed: 0xFFFE is -2 and 0x012C is 300; the last two were
             // never written and stay 0.
             EXPECT_EQ(h.tiles, (std::array<int16_t, 4>{-2, 300, 0, 0}));  // signed words
             // Only five bytes from 16 are read; the sixth, 6, is left out.
             EXPECT_EQ(h.wallTiles, (std::array<uint8_t, 5>{0x11, 0, 0x29, 4, 5}));
           }},
          {"game status", Encoded(CmdGameStatus, 0x1B, {0, 0, 0, 2}),
           [](const ServerMessage& m) {
             // staying is the low four bits of the seat byte 0x1B; status is value(3).
             EXPECT_EQ(As<in::GameStatus>(m).staying, 0xB);
             EXPECT_EQ(As<in::GameStatus>(m).status, 2);
           }},
          {"hand result",
           Encoded(CmdHandResult, 8, {0, -2, 0, 0x0101},
                   {{17, fanBytes}, {37, {0x2C, 1, 0, 0, 0, 0, 0, 0, 2}}, {46, Gbk("雀圣")}}),
           [](const ServerMessage& m) {
             const auto& r = As<in::HandResult>(m);
             EXPECT_EQ(r.seat, 8);
             // The stake is value(1); a value(2) of 0 here is taxed, while the untaxed case below
             // sets it to 1.
             EXPECT_EQ(r.stake, -2);
             EXPECT_TRUE(r.taxed);
             EXPECT_TRUE(r.coins);  // the low byte of value(3) is 1
             EXPECT_EQ(r.fans, (in::HandFans{.sevenPairs = 1,
                                             .pattern = 2,
                                             .paid = 4,
                                             .selfDrawn = 5,
                                             .exposedKongs = 6,
                                             .concealedKongs = 7,
                                             .wildTiles = 8,
                                             .missingSuit = 9,
                                             .concealedHand = 10,
                                             .dealer = 12,
                                             .edgeWait = 13,
                                             .middleWait = 14,
                                             .singleWait = 15,
                                             .dragons = 16,
                                             .kongReplacementWin = 17,
                                             .bet = 18,
                                             .runBet = 19,
                                             .robbedKong = 20}));
             // Bytes 0x2C, 1 little-endian give 300, and a sign byte of 2 makes it -300.
             EXPECT_EQ(r.score, -300);
             EXPECT_EQ(r.title, "雀圣");
           }},
          {"hand result in bars, untaxed", tally({0, 10, 1, 0x0100}, {0, 0, 1, 0, 0, 0, 0, 0, 1}),
           [&](const ServerMessage& m) {
             // Here value(3) is 0x0100, whose low byte 0 means no coins; bytes 0, 0, 1 give 65536
             // with sign byte 1.
             EXPECT_FALSE(As<in::HandResult>(m).coins);
             EXPECT_FALSE(As<in::HandResult>(m).taxed);
             EXPECT_EQ(score(m), 65536);
             EXPECT_EQ(title(m), "");
           }},
          {"hand result: a negative zero is 0", tally({}, {0, 0, 0, 0, 0, 0, 0, 0, 2}),
           [&](const ServerMessage& m) {
             // Sign byte 2 on a zero magnitude still yields plain 0, checked with signbit since
             // -0.0 compares equal to 0.
             EXPECT_EQ(score(m), 0);
             EXPECT_FALSE(std::signbit(score(m)));
           }},
          {"hand result: a score past 53 bits in floating point",
           tally({}, {255, 255, 255, 255, 255, 255, 255, 255, 0}),
           [&](const ServerMessage& m) { EXPECT_EQ(score(m), std::ldexp(1.0, 64)); }},
          {"hand result: a title of eight characters at most", tally({}, {}, {{46, eightChars}}),
           [&](const ServerMessage& m) { EXPECT_EQ(title(m), "一二三四五六七八"); }},
          {"hand result: a title ends at a zero first byte",
           tally({}, {}, {{46, {0, 0xB8, 0xB8, 0xDF}}}),
           [&](const ServerMessage& m) { EXPECT_EQ(title(m), ""); }},
          {"login", Encoded(CmdLogin, 0, {3, 0x1C, 0, 1}, {{16, Gbk("http://x/")}}),
           [](const ServerMessage& m) {
             const auto& l = As<in::Login>(m);
             // result is value(3), timeoutLimit value(0), and turnSeconds the low four bits of
             // value(1), 0x1C giving 12.
             EXPECT_EQ(l.result, 1);
             EXPECT_EQ(l.turnSeconds, 12);  // the low four bits
             EXPECT_EQ(l.timeoutLimit, 3);
             EXPECT_EQ(l.banner, "http://x/");
           }},
          {"chat", Encoded(CmdChat, 8, {1, 0, 'a', 3}, {{16, Gbk("张三: 你好")}}),
           [](const ServerMessage& m) {
             const auto& c = As<in::Chat>(m);
             // kind, letter and number are value(0), value(2) and value(3); the line is GBK text
             // from byte 16.
             EXPECT_EQ(c.speaker, 8);
             EXPECT_EQ(c.kind, 1);
             EXPECT_EQ(c.letter, 'a');
             EXPECT_EQ(c.number, 3);
             EXPECT_EQ(c.line, "张三: 你好");
           }},
          {"player info",
           Encoded(CmdPlayerInfo, 15, {}, {{16, Gbk("鲍勃")}, {168, {'b'}}, {208, {1}}}),
           [](const ServerMessage& m) {
             const auto& p = As<in::PlayerInfo>(m);
             // Seat 15 keeps all four low bits; ready is byte 208, the user name starts at 168,
             // and the whole frame is kept for ProfileOf.
             EXPECT_EQ(p.seat, 15);
             EXPECT_TRUE(p.ready);
             EXPECT_EQ(ProfileOf(p).nickname, "鲍勃");
             EXPECT_EQ(p.userName, "b");
             EXPECT_EQ(p.frame[208], 1);
           }},
          {"player left", Encoded(CmdPlayerLeft, 0, {}, {{16, {'b', 'o', 'b'}}}),
           [](const ServerMessage& m) { EXPECT_EQ(As<in::PlayerLeft>(m).name, "bob"); }},
          {"notice", Encoded(CmdServerNotice, 0, {}, {{16, Gbk("维护")}}),
           [](const ServerMessage& m) { EXPECT_EQ(As<in::ServerNotice>(m).text, "维护"); }},
          {"ready", Encoded(CmdReady, 0, {0, 0, 0, 1}, {{16, {'a', 'l'}}}),
           [](const ServerMessage& m) {
             EXPECT_TRUE(As<in::Ready>(m).ready);
             EXPECT_EQ(As<in::Ready>(m).name, "al");
           }},
          {"keep alive", Encoded(CmdKeepAlive, 1),
           [](const ServerMessage& m) { EXPECT_TRUE(std::holds_alternative<in::KeepAlive>(m)); }},
          {"reconnect", Encoded(CmdReconnect, 1),
           [](const ServerMessage& m) { EXPECT_TRUE(std::holds_alternative<in::Reconnect>(m)); }},
          {"reconnect result", Encoded(CmdReconnectResult, 0, {0, 0, 0, 1}),
           [](const ServerMessage& m) { EXPECT_TRUE(As<in::ReconnectResult>(m).accepted); }},
          {"seat tiles",
           Encoded(CmdSeatTiles, 2, {0, 30, 0, 9},
                   {{7, {5}}, {16, {0x20, 0x11, 0x10, 0x29, 0x30, 0x99, 0x21, 0x12, 0x1F, 0x41}}}),
           [](const ServerMessage& m) {
             const auto& t = As<in::SeatTiles>(m);
             // restoreCount is byte 7, head value(1), tail value(3).
             EXPECT_EQ(t.restoreCount, 5);
             EXPECT_EQ(t.head, 30);
             EXPECT_EQ(t.tail, 9);
             // Bytes from 16 are read as kind, tile pairs: (0x20,0x11) and (0x21,0x12) are shown,
             // (0x10,0x29) and (0x1F,0x41) concealed, and (0x30,0x99) goes to neither list.
             EXPECT_EQ(t.shown, (std::vector<int16_t>{0x11, 0x12}));      // kind 0x2_
             EXPECT_EQ(t.concealed, (std::vector<int16_t>{0x29, 0x41}));  // kind 0x1_
           }},
          {"table state", Encoded(CmdTableState, 0x34, {5, 6, 0x25, 0x24}),
           [](const ServerMessage& m) {
             const auto& t = As<in::TableState>(m);
             // The seat byte 0x34 gives dealer 4; dice are value(0) and value(1), wild value(2),
             // flipped value(3).
             EXPECT_EQ(t.dealer, 4);
             EXPECT_EQ(t.dice, (std::array<int16_t, 2>{5, 6}));
             EXPECT_EQ(t.wild, 0x25);
             EXPECT_EQ(t.flipped, 0x24);
           }},
      };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.check(DecodeServerMessage(c.frame));
  }
  // A command with no message of its own decodes to std::monostate instead of throwing.
  for (int16_t unknown : {0, 11, 25, 100, 255})
    EXPECT_TRUE(std::holds_alternative<std::monostate>(DecodeServerMessage(Encoded(unknown, 1))))
        << unknown;
}

// A field that does not fit its 32 bits is bad data from the server: a score's frame does
// not decode; a profile's is taken as far as the handler needs it.
TEST(DecodeServerMessage, FieldsPastTheirRangeThrow) {
  const std::vector<std::pair<const char*, Frame>> cases = {
      {"score 2^31", Encoded(CmdSettlement, 1, {}, {{16, {0, 0, 0, 0x80}}})},
      {"score 2^63", Encoded(CmdSettlement, 1, {}, {{23, {0x80}}})},
      {"score below -2^31",
       Encoded(CmdSettlement, 1, {}, {{16, {0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF}}})},
  };
  for (const auto& [name, frame] : cases)
    EXPECT_THROW(DecodeServerMessage(frame), ClientError) << name;
  const ServerMessage player =
      DecodeServerMessage(Encoded(CmdPlayerInfo, 1, {}, {{163, {0x80}}, {168, {'b'}}}));
  EXPECT_EQ(As<incoming::PlayerInfo>(player).userName, "b");
  EXPECT_THROW(ProfileOf(As<incoming::PlayerInfo>(player)), ClientError);
  // FF FF FF 7F with zero upper bytes is exactly INT32_MAX, so the top of the range is accepted.
  EXPECT_EQ(As<incoming::Settlement>(DecodeServerMessage(Encoded(CmdSettlement, 1, {},
                                                                 {{16, {0xFF, 0xFF, 0xFF, 0x7F}}})))
                .score,
            INT32_MAX);
}

// The one text reader: each shape's end, its lead byte in the last place and a pair that is
// not GBK.
TEST(ReadText, EachShapeReadsItsField) {
  struct Case {
    const char* name;
    // Each case's bytes go into an otherwise zero frame at offset 16, and its field is read from
    // there.
    std::vector<uint8_t> bytes;  // from byte 16
    TextField field;
    std::string text;
  };
  const std::vector<uint8_t> hao = Gbk("好");
  const Case cases[] = {
      {"bytes stop at zero", {'a', 'b', 0, 'c'}, {16, 8, TextShape::Bytes}, "ab"},
      {"bytes stop at the end", {'a', 'b', 'c'}, {16, 2, TextShape::Bytes}, "ab"},
      {"bytes: a lone lead", {'a', 0xC4}, {16, 2, TextShape::Bytes}, "a?"},
      {"characters: a lead in the last place stands alone",
       {'a', 0xC4, 0xE3},
       {16, 2, TextShape::Characters},
       "a?"},
      {"characters: a pair that is not GBK, byte by byte",
       {0x80, 'x', 'y'},
       {16, 8, TextShape::Characters},
       "?xy"},
      {"pairs: two bytes each",
       {'a', 'b', hao[0], hao[1], 0, 'z'},
       {16, 8, TextShape::Pairs},
       "ab好"},
      {"line: a lead in the last place takes the byte after",
       {'a', hao[0], hao[1]},
       {16, 2, TextShape::Line},
       "a好"},
      {"hex-joined pairs: a second byte below 16 has one digit",
       {0x04, 0x01, 0x06, 0x02, hao[0], hao[1], 0, 'z'},
       {16, 8, TextShape::HexJoinedPairs},
       "Ab好"},
      {"hex-joined pairs: a code past 255 is two bytes",
       {0x41, 0x02, 0, 'z'},
       {16, 8, TextShape::HexJoinedPairs},
       "\x04\x12"},
      {"line: a pair that is not GBK is one mark",
       {0x80, 'x', 'y'},
       {16, 8, TextShape::Line},
       "?y"},
      {"line: a lead before a zero", {'a', 0xC4, 0, 'b'}, {16, 8, TextShape::Line}, "a?b"},
  };
  for (const Case& c : cases) {
    Frame f{};
    // at() checks the offset, so a case too long for the frame throws rather than writing past it.
    for (size_t k = 0; k < c.bytes.size(); ++k) f.at(16 + k) = c.bytes[k];
    EXPECT_EQ(ReadText(f, c.field), c.text) << c.name;
  }
}

}  // namespace
}  // namespace varlemo
