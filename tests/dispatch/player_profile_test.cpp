#include <gtest/gtest.h>

#include <cmath>

#include "dispatch/dispatch_fixture.h"
#include "dispatch/profile_record.h"
#include "protocol/player_profile.h"

namespace varlemo {
namespace {

using testing::Profile;

Frame Zeros() {
  return Frame{};
}
void Put(Frame& f, size_t offset, const std::vector<uint8_t>& bytes) {
  for (size_t k = 0; k < bytes.size(); ++k) f.at(offset + k) = bytes[k];
}
void PutText(Frame& f, size_t offset, const std::string& utf8) {
  const std::string gbk = Utf8ToGbk(utf8);
  Put(f, offset, {gbk.begin(), gbk.end()});
}
// The frame's profile taken into a record, as a player-information handler takes it.
void ParsePlayerInfo(PlayerInfo& record, const Frame& f) {
  TakeProfile(record, DecodePlayerProfile(f));
}

TEST(ParsePlayerInfo, EveryFieldComesFromItsPlace) {
  Profile p;
  p.nickname = "张三abc";
  p.avatar = "w10";
  p.sex = 0;
  p.location = "佛山";
  p.coins = 123456;
  p.level = "雀圣";
  p.account = "zhang3";
  p.nameTag = "会员";
  p.voiceLang = "27";
  p.voiceNo = "30";
  p.playerId = 9007199254740993ull;  // 2^53 + 1
  Frame f = p.ToFrame();
  Put(f, 80, {0x10, 0x27});               // points 10000
  Put(f, 88, {0x64});                     // credit 100
  Put(f, 104, {1});                       // spare1
  Put(f, 128, {2});                       // spare2
  Put(f, 136, {3});                       // spare3
  Put(f, 144, {4});                       // spare4
  Put(f, 152, {0xFF, 0xFF, 0xFF, 0x7F});  // logins 2^31 - 1
  Put(f, 156, {2, 1});                    // drops 258
  Put(f, 160, {7});                       // wins
  Put(f, 164, {0, 0, 1});                 // losses 65536

  PlayerInfo r;
  r.voiceSex = 3;
  r.showHand = -1;
  ParsePlayerInfo(r, f);
  EXPECT_EQ(r.nickname, "张三abc");
  EXPECT_EQ(r.avatar, "w10");
  EXPECT_EQ(r.sex, 0);
  EXPECT_EQ(r.location, "佛山");
  EXPECT_EQ(r.points, 10000);
  EXPECT_EQ(r.credit, 100);
  EXPECT_EQ(r.coins, 123456);
  EXPECT_EQ(r.spare1, 1);
  EXPECT_EQ(r.level, "雀圣");
  EXPECT_EQ(r.spare2, 2);
  EXPECT_EQ(r.spare3, 3);
  EXPECT_EQ(r.spare4, 4);
  EXPECT_EQ(r.loginCount, 2147483647);
  EXPECT_EQ(r.dropCount, 258);
  EXPECT_EQ(r.winCount, 7);
  EXPECT_EQ(r.loseCount, 65536);
  EXPECT_EQ(r.userName, "zhang3");
  EXPECT_EQ(r.nameTag, "会员");
  EXPECT_EQ(r.voiceLang, "27");
  EXPECT_EQ(r.voiceNo, "30");
  EXPECT_EQ(r.playerId, std::ldexp(1.0, 53));  // the nearest double
  // Not in the payload: kept.
  EXPECT_EQ(r.voiceSex, 3);
  EXPECT_EQ(r.showHand, -1);
}

// A frame of zeros gives empty texts, zero amounts, sex 0 and the first male avatar; bytes
// outside the fields never reach the record.
TEST(ParsePlayerInfo, ZerosAndTheBytesBetweenTheFields) {
  PlayerInfo before;
  before.nickname = "old";
  before.coins = 5;
  before.voiceNo = "10";
  PlayerInfo zeros = before;
  ParsePlayerInfo(zeros, Zeros());
  PlayerInfo expected;
  expected.avatar = "m1";
  EXPECT_EQ(zeros, expected);

  Frame noise{};
  for (size_t k : {0u, 3u, 6u, 15u, 65u, 71u, 208u, 209u, 234u, 259u, 260u, 271u})
    noise.at(k) = 0xA7;
  PlayerInfo fromNoise;
  ParsePlayerInfo(fromNoise, noise);
  EXPECT_EQ(fromNoise, expected);
}

// The texts: a nickname filling its 32 bytes, in single-byte or in two-byte characters, is
// taken whole; a lead byte in its last place stands alone; a zero first byte empties a field
// whatever follows.
TEST(ParsePlayerInfo, TextFields) {
  struct Case {
    const char* name;
    std::vector<std::pair<size_t, std::string>> texts;
    std::vector<std::pair<size_t, std::vector<uint8_t>>> bytes;
    std::string nickname;
    std::string level;
    std::string avatar;
  };
  const std::string ascii32(32, 'n');
  std::string han16;
  for (int i = 0; i < 16; ++i) han16 += "中";
  const Case cases[] = {
      {"32 single-byte characters", {{16, ascii32}, {48, "m2"}}, {}, ascii32, "", "m2"},
      {"16 two-byte characters", {{16, han16}}, {}, han16, "", "m1"},
      {"a lead byte at byte 47",
       {{16, std::string(31, 'a')}},
       {{47, {0xD6}}, {48, {'m', '5'}}},
       std::string(31, 'a') + "?",
       "",
       "m5"},
      {"16-character avatar", {{48, "w123456789abcdef"}}, {}, "", "", "w123456789abcdef"},
      {"a zero first byte", {{17, "hidden"}, {113, "xx"}}, {}, "", "", "m1"},
      {"8 two-byte characters of level",
       {{112, "一二三四五六七八九"}},
       {},
       "",
       "一二三四五六七八",
       "m1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Frame f{};
    for (const auto& [offset, text] : c.texts) PutText(f, offset, text);
    for (const auto& [offset, bytes] : c.bytes) Put(f, offset, bytes);
    PlayerInfo r;
    ParsePlayerInfo(r, f);
    EXPECT_EQ(r.nickname, c.nickname);
    EXPECT_EQ(r.level, c.level);
    EXPECT_EQ(r.avatar, c.avatar);
  }
}

// A counter whose top byte is 0x80 or more does not fit in 32 bits: the frame does not
// decode, and the record is left as it was.
TEST(ParsePlayerInfo, ACounterWithItsTopBitSetDoesNotDecode) {
  Profile p;
  Frame f = p.ToFrame();
  Put(f, 152, {1, 0, 0, 0});     // logins 1
  Put(f, 156, {4, 3, 2, 0x80});  // drops: the top byte overflows
  PlayerInfo r;
  r.nameTag = "old";
  EXPECT_THROW(ParsePlayerInfo(r, f), ClientError);
  EXPECT_EQ(r.nameTag, "old");
  Put(f, 156, {4, 3, 2, 0x7F});
  ParsePlayerInfo(r, f);
  EXPECT_EQ(r.dropCount, 0x7F020304);
}

}  // namespace
}  // namespace varlemo
