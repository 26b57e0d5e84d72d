// The stand-in's restores: the seat tiles it reports and the wall figures, a watcher who
// joins a hand of four robots, and a client whose link drops in the middle of a hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "hand_mode/hand_table.h"
#include "hand_mode/restore_frames.h"
#include "idle_client.h"
#include "protocol/client_frames.h"
#include "protocol/commands.h"

namespace stub::hand {
namespace {

using varlemo::Frame;

int Command(const Frame& f) {
  return f[3];
}
int Value(const Frame& f, int i) {
  return f[static_cast<size_t>(8 + 2 * i)] << 8 | f[static_cast<size_t>(9 + 2 * i)];
}

// How the client moves its wall tail by a tail figure.
int ClientTailShift(int figure) {
  return (143 - figure) % 2 == 0 ? figure + 1 : (144 + figure - 3) % 144;
}

TEST(StubRestore, TheTailFigureMovesTheClientsTailByTheShiftAsked) {
  for (int shift : {0, 1, 2, 3, -1, -2, -5, 60, 61, 143}) {
    const int figure = TailFigureFor(shift);
    EXPECT_GE(figure, 0);
    EXPECT_LT(figure, 144);
    EXPECT_EQ(ClientTailShift(figure) % 144, ((shift % 144) + 144) % 144) << shift;
  }
}

TEST(StubRestore, ASeatReportsItsLaidAsideTilesMeldsAndSortedConcealedTiles) {
  PlayerHand hand;
  hand.laidAside = {kRedDragon};
  hand.melds = {{MeldKind::Peng, {0x45, 0x45, 0x45}}, {MeldKind::AnGang, {0x83, 0x83, 0x83}}};
  hand.concealed = {0x11, 0x29, 0x84, 0x21};
  const std::vector<std::array<uint8_t, 2>> want = {
      {0x20, 0x15}, {0x20, 0x45}, {0x20, 0x45}, {0x20, 0x45}, {0x20, 0x83}, {0x20, 0x83},
      {0x20, 0x83}, {0x20, 0x83}, {0x10, 0x84}, {0x10, 0x21}, {0x10, 0x29}, {0x10, 0x11}};
  EXPECT_EQ(SeatTilePairs(hand), want);
  TableView view;
  view.hands[2] = hand;
  view.rivers = {3, 0, 5, 1};
  EXPECT_EQ(HeadFigure(view), 12 + 1 + 9);
  view.flowers = 2;
  EXPECT_EQ(ClientTailShift(TailFigure(view, RestoreFor::Watcher)) % 144, 143);
  EXPECT_EQ(ClientTailShift(TailFigure(view, RestoreFor::Reconnect)) % 144, 22);
}

TableOptions FourRobots() {
  TableOptions o;
  o.seed = 11;
  o.watchSeat = 2;
  o.joinDraw = 9;
  o.winDraw = 20;
  o.robotSeconds = 0.1;
  return o;
}

// A watcher hears the login result, then nothing until it joins: the table state, the four
// players, the four seats' tiles; then the hand as the watched seat sees it, no offer among
// it, to the result sheet; then a robot leaves.
TEST(StubRestore, AWatcherJoinsAHandOfFourRobotsAndIsToldWhenOneLeaves) {
  HandTable table(FourRobots());
  IdleClient watcher("watcher");
  ASSERT_EQ(table.Receive(watcher.Login()), "");
  std::vector<Frame> sent;
  for (const Outgoing& o : table.Outbox()) sent.push_back(o.frame);
  ASSERT_GE(sent.size(), 10u);
  const int head[] = {varlemo::CmdLogin,      varlemo::CmdTableState, varlemo::CmdPlayerInfo,
                      varlemo::CmdPlayerInfo, varlemo::CmdPlayerInfo, varlemo::CmdPlayerInfo,
                      varlemo::CmdSeatTiles,  varlemo::CmdSeatTiles,  varlemo::CmdSeatTiles,
                      varlemo::CmdSeatTiles};
  for (size_t k = 0; k < 10; ++k) EXPECT_EQ(Command(sent[k]), head[k]) << k;
  // One player record carries the watched player's id (little-endian at byte 226).
  int carrying = 0;
  for (size_t k = 2; k < 6; ++k)
    if (sent[k][6] == 4 && sent[k][226] + 256u * sent[k][227] == table.Player(2).playerId)
      ++carrying;
  EXPECT_EQ(carrying, 1);
  // Every report has the same figures; the tiles reported are those left in the hands.
  int tiles = 1;  // the flipped tile
  for (size_t k = 6; k < 10; ++k) {
    EXPECT_EQ(Value(sent[k], 1), Value(sent[6], 1));
    EXPECT_EQ(Value(sent[k], 3), Value(sent[6], 3));
    tiles += sent[k][7];
    for (size_t b = 16; b < 64; b += 2) tiles += sent[k][b] != 0;
  }
  EXPECT_EQ(Value(sent[6], 1), tiles);
  // After the join: no offers, draws show only the watched seat's tiles.
  bool left = false;
  for (size_t k = 10; k < sent.size(); ++k) {
    EXPECT_NE(Command(sent[k]), varlemo::CmdClaimOptions) << k;
    if (Command(sent[k]) == varlemo::CmdDraw && sent[k][6] != 4) {
      EXPECT_EQ(Value(sent[k], 3), 0);
    }
    left = left || Command(sent[k]) == varlemo::CmdPlayerLeft;
  }
  EXPECT_EQ(Command(sent.back()), varlemo::CmdPlayerLeft);
  EXPECT_TRUE(left);
  EXPECT_TRUE(table.Finished());
  // The watched seat's own draws carry their tiles.
  const auto ownDraw = std::find_if(sent.begin() + 10, sent.end(), [](const Frame& f) {
    return Command(f) == varlemo::CmdDraw && f[6] == 4;
  });
  ASSERT_NE(ownDraw, sent.end());
  EXPECT_NE(Value(*ownDraw, 3), 0);
  // Each frame after a discard waits for the watcher's second-long preview.
  for (size_t k = 11; k < table.Outbox().size(); ++k)
    if (Command(table.Outbox()[k - 1].frame) == varlemo::CmdDiscard) {
      EXPECT_GE(table.Outbox()[k].pause, 1.2);
    }
}

// The client's link drops before the fifth draw of play: nothing more goes out until the
// client comes back with its reconnect, which is answered with the restore; then the hand
// goes on.
TEST(StubRestore, AfterADroppedLinkTheReconnectIsAnsweredWithTheRestore) {
  TableOptions o;
  o.seed = 7;
  o.clientSeat = 1;
  o.turnSeconds = 1;
  o.hands = 1;
  o.winDraw = 12;
  o.dropDraw = 5;
  HandTable table(o);
  IdleClient client("player1");
  ASSERT_EQ(table.Receive(client.Login()), "");
  std::vector<Frame> sent;
  bool dropped = false;
  while (!table.Outbox().empty() && !dropped) {
    const Outgoing next = table.Outbox().front();
    table.Outbox().pop_front();
    if (next.drop) {
      dropped = true;
      table.LinkDropped();
      break;
    }
    sent.push_back(next.frame);
    for (const Frame& answer : client.Take(next.frame)) ASSERT_EQ(table.Receive(answer), "");
  }
  ASSERT_TRUE(dropped);
  EXPECT_TRUE(table.AwaitingReconnect());
  // A keep-alive before the reconnect fails the run; so does a reconnect on a live link.
  EXPECT_NE(table.Receive(client.Make(varlemo::CmdKeepAlive, {0, 0, 0, 0})), "");
  varlemo::Checked<uint8_t, 0, 1> session;
  session[0] = 7;
  session[1] = 9;
  const Frame reconnect = varlemo::BuildReconnectPacket(client.Login(), session);
  ASSERT_EQ(table.Receive(reconnect), "");
  EXPECT_FALSE(table.AwaitingReconnect());
  EXPECT_NE(table.Receive(reconnect), "");
  const int order[] = {varlemo::CmdReconnectResult,
                       varlemo::CmdTableState,
                       varlemo::CmdSeatTiles,
                       varlemo::CmdSeatTiles,
                       varlemo::CmdSeatTiles,
                       varlemo::CmdSeatTiles,
                       varlemo::CmdDraw};
  for (size_t k = 0; k < 7; ++k) EXPECT_EQ(Command(table.Outbox()[k].frame), order[k]) << k;
  // The client's own report holds its thirteen tiles, as it holds them.
  const Frame& own = table.Outbox()[3].frame;
  ASSERT_EQ(own[6], 2);
  std::vector<Tile> reported;
  for (size_t b = 16; b < 64; b += 2)
    if (own[b] == 0x10) reported.push_back(own[b + 1]);
  std::vector<Tile> held = client.Tiles();
  std::sort(held.begin(), held.end());
  std::sort(reported.begin(), reported.end());
  EXPECT_EQ(reported.size(), 13u);
  EXPECT_EQ(reported, held);
}

}  // namespace
}  // namespace stub::hand
