// The hand mode's rules without a table: tiles and walls, the hu checker with the wild tile
// standing in, the claims a hand allows, scores and result rows, and the reading of the
// client's frames.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "hand_mode/client_frames.h"
#include "hand_mode/hu_checker.h"
#include "hand_mode/player_hand.h"
#include "hand_mode/scoring.h"
#include "hand_mode/wall.h"
#include "protocol/client_frames.h"
#include "protocol/commands.h"
#include "protocol/frame_codec.h"

namespace stub::hand {
namespace {

std::vector<Tile> Tiles(const std::string& names) {
  std::vector<Tile> out;
  std::stringstream in(names);
  for (std::string w; in >> w;) {
    const std::optional<Tile> t = ParseTile(w);
    if (!t) ADD_FAILURE() << "not a tile: " << w;
    out.push_back(t.value_or(0));
  }
  return out;
}

PlayerHand HandOf(const std::string& names) {
  PlayerHand h;
  h.concealed = Tiles(names);
  return h;
}

// A full set has 144 tiles over 42 kinds: 34 kinds four times each (136) and 8 flowers once each
// (8). Every name TileName gives must parse back to the same tile. ParseTile also takes a hex code
// and rejects one that names no tile, and it rejects a rank of zero.
TEST(HandTiles, ASetHoldsEachTileFourTimesAndEachFlowerOnce) {
  std::map<Tile, int> count;
  for (Tile t : FullSet()) ++count[t];
  EXPECT_EQ(FullSet().size(), 144u);
  EXPECT_EQ(count.size(), 34u + 8u);
  for (auto [t, n] : count) EXPECT_EQ(n, IsFlower(t) ? 1 : 4) << TileName(t);
  for (auto [t, n] : count) EXPECT_EQ(ParseTile(TileName(t)), t) << TileName(t);
  EXPECT_EQ(ParseTile("0x15"), kRedDragon);
  EXPECT_EQ(ParseTile("0x35"), std::nullopt);
  EXPECT_EQ(ParseTile("0d"), std::nullopt);
}

// Each pair is a face-up tile and the wild tile it makes. In a suit that is the next rank, with 9
// wrapping to 1. Honours cycle within the winds (N back to E) and within the dragons (Wh back to
// R).
TEST(HandTiles, TheWildTileFollowsTheFaceUpTile) {
  const std::pair<const char*, const char*> cases[] = {
      {"5d", "6d"}, {"9b", "1b"}, {"1c", "2c"}, {"E", "S"},
      {"N", "E"},   {"R", "G"},   {"G", "Wh"},  {"Wh", "R"},
  };
  for (auto [flipped, wild] : cases)
    EXPECT_EQ(TileName(WildAfter(*ParseTile(flipped))), wild) << flipped;
}

// The input mixes every group, so each boundary of the order is crossed: suits first, then
// honours, then flowers, with ranks rising within a group.
TEST(HandTiles, HandsSortDotsCharactersBambooHonoursThenFlowers) {
  std::vector<Tile> t = Tiles("F2 E 3b 9c 1d F1 2d R");
  SortTiles(t);
  EXPECT_EQ(TileNames(t), "1d 2d 9c 3b E R F1 F2");
}

// With the set reversed, the head yields tile 8 and the tail 0x81. The two draws leave 142 of 144
// tiles.
TEST(HandWall, DrawsFromTheHeadAndTheTailAndNamesTheFaceUpTile) {
  std::vector<Tile> order = FullSet();
  std::reverse(order.begin(), order.end());  // the flowers first, then the honours
  Wall wall(order);
  EXPECT_EQ(wall.PeekHead(0), 8);
  EXPECT_EQ(wall.DrawHead(), 8);
  EXPECT_EQ(wall.DrawTail(), 0x81);  // the first 1 of dots of the set
  EXPECT_EQ(wall.Left(), 142);
  EXPECT_EQ(wall.Flipped(), 0x82);
  // Two generators with equal seeds must give equal shuffles, so a seed replays its wall.
  Rng a(5), b(5);
  EXPECT_EQ(Wall::Shuffled(a).Order(), Wall::Shuffled(b).Order());
}

// A line starting with '#' does not count as a wall, so this input yields exactly two walls. A set
// cut short by its last name, a set with one tile extra, an unknown name and empty input all throw
// WallError.
TEST(HandWall, AWallFileMustHoldWholeSets) {
  std::string one;
  for (Tile t : FullSet()) one += TileName(t) + " ";
  EXPECT_EQ(ParseWalls("# two walls\n" + one + "\n" + one).size(), 2u);
  for (const std::string& bad :
       {one.substr(0, one.size() - 3), one + "1d", std::string("zz"), std::string("")}) {
    EXPECT_THROW(ParseWalls(bad), WallError) << bad.substr(0, 40);
  }
  // Writing F7 over F8 keeps 144 names but holds one flower twice, which must throw as well.
  std::string doubled = one;
  doubled.replace(doubled.find("F8"), 2, "F7");
  EXPECT_THROW(ParseWalls(doubled), WallError);
}

// With 5c wild, a winning hand is 3n + 2 tiles made of sets and a pair, or seven pairs. Any wild
// tile may take any place in them.
TEST(HuChecker, SetsAndAPairWithTheWildTileStandingIn) {
  const Tile wild = *ParseTile("5c");
  struct Case {
    const char* hand;
    bool wins;
  };
  const Case cases[] = {
      {"1d 2d 3d 4d 5d 6d 7b 8b 9b E E E S S", true},
      {"1d 2d 3d 4d 5d 6d 7b 8b 9b E E E S W", false},
      {"1d 2d 3d 4d 5d 6d 7b 8b 9b E E E S 5c", true},  // the wild tile pairs the south wind
      {"1d 2d 5c 4d 5d 6d 7b 8b 9b E E E S S", true},   // ... or completes a run from below
      {"5c 2d 3d 4d 5d 6d 7b 8b 9b E E 5c S S", true},  // two wild tiles in different sets
      {"1d 1d 2c 2c 3b 3b E E S S R R 9d 9d", true},    // seven pairs
      {"1d 1d 2c 2c 3b 3b E E S S R R 9d 5c", true},    // seven pairs with a wild tile
      {"1d 1d 2c 2c 3b 3b E E S S R G 9d 9d", false},
      {"8d 9d 1c 2c 3c 4c 4c 4c 6b 6b 6b G G G", false},  // no run across suits
      {"1d 2d 3d 4d 5d 6d 7b 8b 9b E E E S", false},      // 3n + 1 tiles
      {"5c 5c", true},
      {"E S W 5c 5c", false},  // honours make no runs
      {"7d 8d 5c 9d 9d", true},
  };
  for (const Case& c : cases) EXPECT_EQ(IsWinningHand(Tiles(c.hand), wild), c.wins) << c.hand;
}

// DiscardClaims returns a mask built from the hand, the discard, a flag for a discard from the
// left seat, and the wild tile. 2d and 5d each complete a run with the held 3d 4d, but chi is
// offered only when the flag is true. A pair of 1b allows peng, and three E allow peng and an
// exposed kong.
TEST(HandClaims, ChiComesOnlyFromTheLeftSeat) {
  const PlayerHand hand = HandOf("3d 4d 7c 8c 9c 1b 1b E E E S W N");
  const Tile wild = *ParseTile("G");
  const Tile two = *ParseTile("2d"), five = *ParseTile("5d");
  EXPECT_EQ(DiscardClaims(hand, two, true, wild), ActChi);
  EXPECT_EQ(DiscardClaims(hand, five, true, wild), ActChi);
  EXPECT_EQ(DiscardClaims(hand, two, false, wild), 0);
  EXPECT_EQ(DiscardClaims(hand, *ParseTile("1b"), false, wild), ActPeng);
  EXPECT_EQ(DiscardClaims(hand, *ParseTile("E"), false, wild), ActPeng | ActMingGang);
  // ChiPairs lists every pair of held tiles that makes a run with the discard, lowest first. For
  // 5d with 3d 4d 6d held, that is 3-4-5 and then 4-5-6.
  EXPECT_EQ(ChiPairs(HandOf("3d 4d 6d"), five),
            (std::vector<std::array<Tile, 2>>{{*ParseTile("3d"), *ParseTile("4d")},
                                              {*ParseTile("4d"), *ParseTile("6d")}}));
}

// The hand waits on S alone. W completes nothing, and a fourth E leaves no pair, so E gets only
// peng and kong.
TEST(HandClaims, AReadyHandIsOfferedHuOnTheTileItWaitsFor) {
  const PlayerHand hand = HandOf("1d 2d 3d 4d 5d 6d 7b 8b 9b E E E S");
  const Tile wild = *ParseTile("G");
  EXPECT_EQ(DiscardClaims(hand, *ParseTile("S"), false, wild), ActHu);
  EXPECT_EQ(DiscardClaims(hand, *ParseTile("W"), false, wild), 0);
  EXPECT_EQ(DiscardClaims(hand, *ParseTile("E"), false, wild), ActMingGang | ActPeng);
}

// The third argument decides whether hu may be offered. The first hand wins as 1d1d1d, 1d2d3d,
// 7b8b9b, EEE and SS, and its four 1d also allow a concealed kong. In the second hand the peng
// meld allows only an added kong.
TEST(HandClaims, TheOwnTurnOffersKongsAndHu) {
  const Tile wild = *ParseTile("G");
  PlayerHand hand = HandOf("1d 1d 1d 1d 2d 3d 7b 8b 9b E E E S S");
  EXPECT_EQ(TurnClaims(hand, wild, true), ActAnGang | ActHu);
  EXPECT_EQ(TurnClaims(hand, wild, false), ActAnGang);
  hand = HandOf("2c 5d 6d 7d 8b 9b W");
  hand.melds.push_back({MeldKind::Peng, {0x42, 0x42, 0x42}});
  EXPECT_EQ(TurnClaims(hand, wild, true), ActJiaGang);
}

TEST(HandScoring, ASelfDrawnWinIsPaidByTheOthersAndTheRowsTellTheSameStory) {
  std::array<PlayerHand, 4> hands;
  hands[2] = HandOf("1d 2d 3d 4d 5d 6d 7b 8b 9b E E E S G");  // G, the wild tile, as the pair
  HandOutcome o;
  o.winner = 2;
  o.dealer = 0;
  o.bets[1].run = true;
  const std::array<SeatScore, 4> s =
      ScoreHand(o, hands, *ParseTile("G"), {"雀士", "新手", "雀圣", ""});
  // 1 for the win, 1 self-drawn, 1 wild tile, 1 concealed: 4 units; the dealer pays one
  // more; the runner ten more.
  EXPECT_EQ(s[0].total, -(4 + 1) * kStake);
  EXPECT_EQ(s[1].total, -(4 + 10) * kStake);
  EXPECT_EQ(s[3].total, -4 * kStake);
  // Together with the next two lines, this fixes the winner's 23 units at a total of 230 and an
  // after-tax result of 223.
  EXPECT_EQ(s[2].total, (5 + 14 + 4) * kStake);
  EXPECT_EQ(s[2].final, AfterTax(230));
  EXPECT_EQ(s[2].final, 223);
  // Rows are numbered from 2, so row r sits at rows[r - 2].
  const auto row = [&](int seat, int r) { return s[static_cast<size_t>(seat)].rows[r - 2]; };
  EXPECT_EQ(row(2, 4), 0x10);
  EXPECT_EQ(row(2, 7), 1);
  EXPECT_EQ(row(2, 10), 1);
  EXPECT_EQ(row(2, 12), 1);
  EXPECT_EQ(row(0, 14), 1);
  EXPECT_EQ(row(1, 21), 1);
  for (int seat = 0; seat < 4; ++seat) {
    int64_t magnitude = 0;
    // Rows 23 to 30 hold the size of the final result, least significant byte first, and row 31
    // equal to 2 marks it negative. For example, 223 is 0xDF in row 23 with zeros above it.
    for (int k = 7; k >= 0; --k) magnitude = magnitude * 256 + row(seat, 23 + k);
    EXPECT_EQ(row(seat, 31) == 2 ? -magnitude : magnitude, s[static_cast<size_t>(seat)].final);
  }
  EXPECT_EQ(row(2, 32), 0xC8);  // 雀 in GBK
  EXPECT_EQ(row(2, 33), 0xB8);
  // Seat 3 was given an empty name, so its name row starts with 0.
  EXPECT_EQ(row(3, 32), 0);
}

// Seat 0 wins on seat 3's discard, and only seat 3 pays: 2 units for each of the three other
// seats, 6 in all. The dealer, seat 1, pays nothing extra. Row 6 marks the payer.
TEST(HandScoring, TheDiscarderPaysAloneAndADrawnHandPaysNothing) {
  std::array<PlayerHand, 4> hands;
  hands[0] = HandOf("1d 2d 3d 4d 5d 6d 7b 8b 9b E E E S S");
  HandOutcome o;
  o.winner = 0;
  o.payer = 3;
  o.dealer = 1;
  const std::array<SeatScore, 4> s = ScoreHand(o, hands, *ParseTile("G"), {});
  EXPECT_EQ(s[3].total, -(1 + 1) * 3 * kStake);  // the win and the concealed hand, thrice
  EXPECT_EQ(s[1].total, 0);
  EXPECT_EQ(s[0].rows[6 - 2], 0);
  EXPECT_EQ(s[3].rows[6 - 2], 1);
  EXPECT_EQ(s[0].rows[7 - 2], 0);
  // An outcome with no winner set scores every seat 0 and leaves row 4 empty; for the winner in
  // the test above, row 4 held 0x10.
  HandOutcome drawn;
  drawn.dealer = 1;
  for (const SeatScore& seat : ScoreHand(drawn, hands, 0, {})) {
    EXPECT_EQ(seat.final, 0);
    EXPECT_EQ(seat.rows[4 - 2], 0);
  }
}

// Client frames, built the way the client builds them.
varlemo::Frame Queued(const varlemo::MsgInfo& info, uint8_t s0 = 7, uint8_t s1 = 9) {
  // The session bytes default to 7 and 9, the ones the FrameContext below expects, so only a case
  // that changes them is rejected for them.
  varlemo::Checked<uint8_t, 0, 1> session;
  session[0] = s0;
  session[1] = s1;
  varlemo::Frame f{};
  varlemo::EncodeFrame(info, "", session, f);
  return f;
}

TEST(HandClientFrames, ReadsWhatTheClientSends) {
  // read unwraps the ClientMove, so a frame read as an error string makes std::get throw and fails
  // the test.
  const FrameContext c{4, true, {7, 9}};
  const auto read = [&](const varlemo::Frame& f) {
    return std::get<ClientMove>(ReadClientFrame(f, c));
  };
  EXPECT_EQ(read(varlemo::BuildLoginPacket("player1", "pw")).account, "player1");
  const ClientMove discard = read(Queued(varlemo::DiscardMessage(4, 0x15)));
  EXPECT_EQ(discard.kind, ClientMove::Kind::Discard);
  EXPECT_EQ(discard.tiles[0], 0x15);
  // A claim value carries 0x20 in its high byte, and the move keeps only the low byte as the tile:
  // 0x2043 becomes 0x43.
  const ClientMove chi =
      read(Queued(varlemo::ClaimMessage(4, varlemo::ActChi, 0x2043, 0x2044, 0x2045)));
  EXPECT_EQ(chi.value, ActChi);
  EXPECT_EQ(chi.tiles, (std::array<Tile, 3>{0x43, 0x44, 0x45}));
  EXPECT_EQ(read(Queued(varlemo::ClaimMessage(4, varlemo::ActJiaGang, 0, 0, 0x2015))).tiles[2],
            0x15);
  EXPECT_EQ(read(Queued(varlemo::SideBetMessage(4, 2))).value, 2);
  EXPECT_EQ(read(Queued(varlemo::ReadyMessage(4))).kind, ClientMove::Kind::Ready);
  EXPECT_EQ(read(varlemo::BuildLeavePacket(4)).kind, ClientMove::Kind::Leave);
  EXPECT_EQ(read(Queued(varlemo::KeepAliveMessage(0))).kind, ClientMove::Kind::KeepAlive);
}

// Each frame is paired with text that its error must contain. An empty text marks the one frame
// that must read as a move.
TEST(HandClientFrames, AFrameTheClientCouldNotBuildIsNamed) {
  const FrameContext c{4, true, {7, 9}};
  varlemo::Frame strayByte = Queued(varlemo::ReadyMessage(4));
  strayByte[100] = 1;
  varlemo::Frame highCommand = Queued(varlemo::ReadyMessage(4));
  highCommand[2] = 1;
  const std::pair<varlemo::Frame, const char*> cases[] = {
      {Queued(varlemo::ReadyMessage(2)), "seat byte 2"},
      {Queued(varlemo::ReadyMessage(4), 7, 8), "session bytes 7,8"},
      {strayByte, "byte 100"},
      {highCommand, "byte 2"},
      {Queued(varlemo::DiscardMessage(4, 0x15), 7, 9), ""},  // the good one, for contrast
      {[] {
         // Value 3 is overwritten with the bare code 0x15, which must be refused as not a
         // discarded tile.
         varlemo::MsgInfo m = varlemo::DiscardMessage(4, 0x15);
         m.value[3] = 0x15;
         return Queued(m);
       }(),
       "not a discarded tile"},
      {Queued(varlemo::ClaimMessage(4, varlemo::ActPeng, 0x15, 0x15, 0x15)), "not a claimed tile"},
      {Queued(varlemo::ClaimMessage(4, static_cast<varlemo::ActionCode>(2))), "action 0x2"},
      {Queued(varlemo::SideBetMessage(4, 3)), "value(1) is 0x3"},
      {Queued(varlemo::ClaimMessage(4, varlemo::ActPass, 0x2015)), "value(1) is 0x2015"},
      {[] {
         // Changing only the message type must give an error that names command 11.
         varlemo::MsgInfo m = varlemo::ReadyMessage(4);
         m.itype = 11;
         return Queued(m);
       }(),
       "command 11"},
      // A reconnect must echo the session bytes the stand-in sends.
      {varlemo::BuildReconnectPacket(varlemo::BuildLoginPacket("p", "w"), {}), "session bytes 0,0"},
  };
  for (const auto& [frame, why] : cases) {
    const auto read = ReadClientFrame(frame, c);
    if (std::string(why).empty()) {
      EXPECT_TRUE(std::holds_alternative<ClientMove>(read));
      continue;
    }
    ASSERT_TRUE(std::holds_alternative<std::string>(read)) << why;
    // The error only has to contain the text, so the rest of its wording may change without
    // failing the test.
    EXPECT_NE(std::get<std::string>(read).find(why), std::string::npos)
        << std::get<std::string>(read);
  }
}

}  // namespace
}  // namespace stub::hand
