// The hand mode's table against a client that lets every countdown run out, on fixed seeds
// and arranged walls: what goes out in what order, the offers, whole hands, and the frames
// that fail the run.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "hand_mode/hand_table.h"
#include "idle_client.h"
#include "protocol/client_frames.h"
#include "protocol/commands.h"

namespace stub::hand {
namespace {

using varlemo::Frame;

int Command(const Frame& f) {
  return f[3];
}
int Seat(const Frame& f) {
  return f[6];
}
int Value(const Frame& f, int i) {
  return f[static_cast<size_t>(8 + 2 * i)] << 8 | f[static_cast<size_t>(9 + 2 * i)];
}

Tile T(const std::string& name) {
  return ParseTile(name).value_or(0);
}

std::vector<Tile> Tiles(const std::string& names) {
  std::vector<Tile> out;
  std::stringstream in(names);
  for (std::string w; in >> w;) out.push_back(T(w));
  return out;
}

// A wall with the given tiles at the given places, the flowers from place 100 on and the
// rest of the set over the other places, one kind after another.
Wall Arranged(const std::map<int, Tile>& placed) {
  std::vector<Tile> order(kWallSize, 0), pool = FullSet();
  for (auto [at, t] : placed) {
    order[static_cast<size_t>(at)] = t;
    pool.erase(std::find(pool.begin(), pool.end(), t));
  }
  int flowerAt = 100;
  std::vector<Tile> rest;
  for (Tile t : pool) {
    if (!IsFlower(t)) {
      rest.push_back(t);
      continue;
    }
    while (order[static_cast<size_t>(flowerAt)] != 0) ++flowerAt;
    order[static_cast<size_t>(flowerAt)] = t;
  }
  // FullSet lists each kind once per copy, so the rest keeps kinds apart.
  auto next = rest.begin();
  for (Tile& t : order)
    if (t == 0) t = *next++;
  return Wall(order);
}

// The places of a seat's first twelve tiles (k seats after the client's) and its thirteenth
// (d seats after the dealer).
void Deal(std::map<int, Tile>& placed, int k, int d, const std::string& names) {
  const std::vector<Tile> tiles = Tiles(names);
  for (size_t i = 0; i < tiles.size(); ++i) {
    const int at = i < 6    ? 6 * k + static_cast<int>(i)
                   : i < 12 ? 24 + 6 * k + static_cast<int>(i) - 6
                            : 48 + d;
    placed[at] = tiles[i];
  }
}

// The table and an idle client, with every frame the table sent.
struct Game {
  explicit Game(TableOptions options) : table(std::move(options)), client("player1") {
    EXPECT_EQ(table.Receive(client.Login()), "");
  }
  // Hands the table's frames to the client and its answers back while there are any, or
  // until `stop` holds for a frame, which the client then does not get.
  void Run(const std::function<bool(const Frame&)>& stop = nullptr) {
    while (!table.Outbox().empty()) {
      const Frame f = table.Outbox().front().frame;
      table.Outbox().pop_front();
      sent.push_back(f);
      if (stop && stop(f)) return;
      for (const Frame& answer : client.Take(f)) {
        const std::string error = table.Receive(answer);
        ASSERT_EQ(error, "") << "after " << sent.size() << " frames";
      }
    }
  }
  // The frames sent of one command.
  std::vector<Frame> Sent(int command) const {
    std::vector<Frame> out;
    for (const Frame& f : sent)
      if (Command(f) == command) out.push_back(f);
    return out;
  }
  HandTable table;
  IdleClient client;
  std::vector<Frame> sent;
};

TableOptions Options() {
  TableOptions o;
  o.seed = 7;
  o.clientSeat = 1;
  o.turnSeconds = 1;
  o.hands = 1;
  o.winDraw = 6;
  return o;
}

TEST(HandTable, SeatsTheClientThenDealsAndDrawsFromTheWall) {
  Game g(Options());
  g.Run([](const Frame& f) { return Command(f) == varlemo::CmdWildTile; });
  const Wall& wall = *g.table.CurrentWall();
  const int dealer = g.table.Dealer();
  std::vector<int> commands;
  for (const Frame& f : g.sent) commands.push_back(Command(f));
  // The seating: the login result, the own profile, three newcomers, four names, four
  // seated profiles, the robots' ready marks; then the hand start, the dealer's
  // announcement and the bids.
  const std::vector<int> seating = {18, 20, 20, 20, 20, 3,  3,  3, 3,
                                    20, 20, 20, 20, 23, 23, 23, 4, 16};
  ASSERT_GE(commands.size(), seating.size());
  EXPECT_EQ(std::vector<int>(commands.begin(), commands.begin() + 18), seating);
  EXPECT_EQ(Seat(g.sent[1]), 15);
  EXPECT_EQ(Seat(g.sent[2]), 0);
  EXPECT_EQ(g.sent[5][16], 'z');  // the name of seat 0, a robot
  EXPECT_EQ(Seat(g.sent[16]), 1 << dealer);
  EXPECT_EQ(Seat(g.sent[17]), 1 << dealer);
  EXPECT_EQ(Value(g.sent[17], 3), 2);  // the dealer announced
  // Every profile carries a name tag (GBK, from byte 184).
  for (const Frame& profile : g.Sent(varlemo::CmdPlayerInfo)) EXPECT_NE(profile[184], 0);
  EXPECT_EQ(g.client.SeatBit(), 2);

  // The deal: the client's twelve, dealt in sixes from the head, the client first.
  const std::vector<Frame> deal = g.Sent(varlemo::CmdDeal);
  ASSERT_EQ(deal.size(), 1u);
  std::vector<Tile> twelve(deal[0].begin() + 16, deal[0].begin() + 28);
  std::vector<Tile> expected(wall.Order().begin(), wall.Order().begin() + 6);
  expected.insert(expected.end(), wall.Order().begin() + 24, wall.Order().begin() + 30);
  EXPECT_EQ(twelve, expected);
  // The thirteenth tiles from the dealer on and the dealer's fourteenth, the client's shown.
  const std::vector<Frame> draws = g.Sent(varlemo::CmdDraw);
  ASSERT_EQ(draws.size(), 5u);
  for (int k = 0; k <= 4; ++k) {
    const int seat = (dealer + k) % 4;
    EXPECT_EQ(Seat(draws[static_cast<size_t>(k)]), 1 << seat);
    EXPECT_EQ(Value(draws[static_cast<size_t>(k)], 3),
              seat == 1 ? wall.Order()[static_cast<size_t>(48 + k)] : 0);
  }
  EXPECT_EQ(g.client.OthersTilesSeen(), 0);
  // The flowers were replaced, and the client holds what the table says it holds.
  std::vector<Tile> held = g.client.Tiles(), table = g.table.Hand(1).concealed;
  SortTiles(held);
  SortTiles(table);
  EXPECT_EQ(held, table);
  EXPECT_EQ(std::count_if(held.begin(), held.end(), IsFlower), 0);
  EXPECT_EQ(held.size(), dealer == 1 ? 14u : 13u);
  const Frame wild = g.sent.back();
  EXPECT_EQ(Value(wild, 3), wall.Flipped());
  EXPECT_EQ(Value(wild, 2), WildAfter(wall.Flipped()));
}

TEST(HandTable, PlaysAHandToItsEndAndStartsTheNext) {
  Game g(Options());
  g.Run();
  EXPECT_TRUE(g.table.Finished());
  EXPECT_EQ(g.table.HandsPlayed(), 1);
  EXPECT_EQ(g.client.OthersTilesSeen(), 0);
  // A robot won at the sixth draw of play and said so.
  const std::vector<Frame> claims = g.Sent(varlemo::CmdClaim);
  ASSERT_FALSE(claims.empty());
  const Frame hu = claims.back();
  EXPECT_EQ(Value(hu, 0), ActHu);
  EXPECT_NE(Seat(hu), 2);
  // Every robot's concealed tiles revealed, four a frame, the first frame naming wall tiles.
  const std::vector<Frame> reveals = g.Sent(varlemo::CmdShowHand);
  std::map<int, int> shown;
  for (const Frame& f : reveals)
    for (int i = 3; i >= 0; --i) shown[Seat(f)] += Value(f, i) != 0;
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[Seat(hu)] % 3, 2);  // the winner holds 3n + 2
  EXPECT_NE(reveals[0][16], 0);
  EXPECT_EQ(reveals[1][16], 0);
  // Settlements and results agree: the totals sum to nothing, the winner's result is the
  // total after the tax.
  const std::vector<Frame> settled = g.Sent(varlemo::CmdSettlement),
                           results = g.Sent(varlemo::CmdHandResult);
  ASSERT_EQ(settled.size(), 4u);
  ASSERT_EQ(results.size(), 4u);
  int64_t sum = 0;
  for (size_t k = 0; k < 4; ++k) {
    int64_t total = 0, final = 0;
    for (int b = 7; b >= 0; --b) total = total * 256 + settled[k][static_cast<size_t>(16 + b)];
    if (Value(settled[k], 1) == 0) total = -total;
    for (int b = 7; b >= 0; --b) final = final * 256 + results[k][static_cast<size_t>(37 + b)];
    if (results[k][45] == 2) final = -final;
    sum += total;
    EXPECT_EQ(final, Seat(settled[k]) == Seat(hu) ? AfterTax(total) : total);
    EXPECT_EQ(settled[k][24], 0);  // the lines come with the results
  }
  EXPECT_EQ(sum, 0);
  // After the client's ready: every ready mark, the client's first, and the next hand.
  const auto ready = std::find_if(g.sent.begin(), g.sent.end(), [&](const Frame& f) {
    return Command(f) == varlemo::CmdReady && f[16] == 'p';
  });
  ASSERT_NE(ready, g.sent.end());
  EXPECT_EQ(std::count_if(ready, g.sent.end(), [](const Frame& f) { return Command(f) == 23; }), 4);
  EXPECT_EQ(Command(*(ready + 4)), varlemo::CmdHandStart);
  EXPECT_EQ(g.Sent(varlemo::CmdHandStart).size(), 2u);
}

// A robot short of coins after the hand: the game status names the seats that stay, and
// nothing follows it.
TEST(HandTable, CoinsShortAfterAHandEndTheGame) {
  TableOptions o = Options();
  o.coinsShortHand = 1;
  Game g(o);
  g.Run();
  ASSERT_FALSE(g.sent.empty());
  const Frame last = g.sent.back();
  EXPECT_EQ(Command(last), varlemo::CmdGameStatus);
  EXPECT_EQ(Value(last, 3), 3);
  EXPECT_EQ(Seat(last), 15 - 4);  // the robot after the client at seat 1 goes
  EXPECT_EQ(g.Sent(varlemo::CmdHandResult).size(), 4u);
  EXPECT_TRUE(g.table.Finished());
}

TEST(HandTable, AnEmptyWallEndsAHandDrawn) {
  TableOptions o = Options();
  o.winDraw = 0;
  Game g(o);
  g.Run();
  EXPECT_TRUE(g.table.Finished());
  const std::vector<Frame> settled = g.Sent(varlemo::CmdSettlement);
  ASSERT_EQ(settled.size(), 4u);
  // Nobody wins: every seat settles nothing and no wall tile is left to show.
  for (const Frame& f : g.Sent(varlemo::CmdClaim)) EXPECT_NE(Value(f, 0), ActHu);
  for (const Frame& f : settled) {
    EXPECT_EQ(Value(f, 1), 0);
    EXPECT_EQ(f[16], 0);
  }
  EXPECT_EQ(g.Sent(varlemo::CmdShowHand)[0][16], 0);  // no wall tiles left to show
}

// The client sits at seat 0 and deals; the right seat (1) lets a 5 of dots go, the opposite
// seat (2) a 9 of characters and the left seat (3) a 2 of dots. The client holds 3 and 4 of
// dots and nothing else that any of these completes.
struct ChiTable : ::testing::Test {
  TableOptions Make() {
    std::map<int, Tile> placed;
    Deal(placed, 0, 0, "3d 4d 7c 1b 5b 9b E S W N R Wh 6c");
    Deal(placed, 1, 1, "5d 2c 8b 3b 6b 7b 1c 8c 4b G 2b 7d 9d");
    Deal(placed, 2, 2, "9c 1d 3c 4c 5c 6d 8d 2d 6b 7b 8b 1c S");
    Deal(placed, 3, 3, "2d 1d 3c 4c 5c 6d 8d W N R 3b 5b E");
    placed[52] = T("G");    // the client's fourteenth
    placed[143] = T("9d");  // face up: the wild tile is the 1 of dots
    TableOptions o = Options();
    o.clientSeat = 0;
    o.firstDealer = 0;
    o.winDraw = 0;
    o.walls = {Arranged(placed)};
    o.robotDiscard = [](int seat, const PlayerHand& hand) {
      const Tile planned = seat == 1 ? T("5d") : seat == 2 ? T("9c") : T("2d");
      return hand.Has(planned) ? planned : hand.concealed.back();
    };
    return o;
  }
  // The offer (0 when none) the client had on the first discard of a seat.
  static int OfferOn(const std::vector<Frame>& sent, int seat) {
    for (size_t i = 0; i < sent.size(); ++i) {
      if (Command(sent[i]) != varlemo::CmdDiscard || Seat(sent[i]) != 1 << seat) continue;
      return i + 1 < sent.size() && Command(sent[i + 1]) == varlemo::CmdClaimOptions
                 ? Value(sent[i + 1], 0)
                 : 0;
    }
    ADD_FAILURE() << "seat " << seat << " did not discard";
    return -1;
  }
};

TEST_F(ChiTable, ALeftSeatDiscardOffersChiARightSeatOneDoesNot) {
  Game g(Make());
  g.Run([](const Frame& f) {
    return Command(f) == varlemo::CmdClaimOptions && (Value(f, 0) & ActChi);
  });
  EXPECT_EQ(OfferOn(g.sent, 1), 0);
  EXPECT_EQ(OfferOn(g.sent, 2), 0);
  EXPECT_EQ(OfferOn(g.sent, 3), ActPass | ActChi);
  EXPECT_EQ(g.table.awaiting(), Awaiting::ClaimAnswer);
  // The chi is taken, announced and followed by the offer of the own turn.
  g.sent.clear();
  const Frame chi = g.client.Make(varlemo::CmdClaim, {ActChi, 0x2083, 0x2084, 0x2082});
  ASSERT_EQ(g.table.Receive(chi), "");
  g.Run([](const Frame& f) { return Command(f) == varlemo::CmdClaimOptions; });
  ASSERT_EQ(g.sent.size(), 2u);
  EXPECT_EQ(Command(g.sent[0]), varlemo::CmdClaim);
  EXPECT_EQ(Value(g.sent[0], 0), ActChi);
  EXPECT_EQ(Value(g.sent[0], 3), 0x82);
  EXPECT_EQ(Value(g.sent[1], 0), ActPass);
  EXPECT_EQ(g.table.Hand(0).melds.size(), 1u);
}

TEST_F(ChiTable, AReadyHandIsOfferedHuAndTheWinIsSettled) {
  TableOptions o = Make();
  std::map<int, Tile> placed;
  Deal(placed, 0, 1, "1c 2c 3c 4c 5c 6c 7b 8b 9b E E E S");
  Deal(placed, 1, 2, "5d 2d 8b 3b 6b 7c 1d 8c 4b G 2b 7d 9d");
  Deal(placed, 2, 3, "9c 1d 3d 4d 5b 6d 8d 2d 6b 7b 1b 1c W");
  Deal(placed, 3, 0, "S 1d 3d 4d 5b 6d 8d W N R 3b 5b E");
  placed[52] = T("G");  // the dealer's fourteenth
  placed[143] = T("9d");
  o.walls = {Arranged(placed)};
  o.firstDealer = 3;
  o.robotDiscard = [](int seat, const PlayerHand& hand) {
    return seat == 3 && hand.Has(T("S")) ? T("S") : hand.concealed.back();
  };
  Game g(o);
  g.Run([](const Frame& f) { return Command(f) == varlemo::CmdClaimOptions && Seat(f) == 1; });
  EXPECT_EQ(Value(g.sent.back(), 0), ActPass | ActHu);
  ASSERT_EQ(g.table.Receive(g.client.Make(varlemo::CmdClaim, {ActHu, 0, 0, 0})), "");
  g.sent.clear();
  g.Run([](const Frame& f) { return Command(f) == varlemo::CmdHandResult && Seat(f) == 8; });
  EXPECT_EQ(Command(g.sent[0]), varlemo::CmdClaim);
  EXPECT_EQ(Seat(g.sent[0]), 1);
  const std::vector<Frame> settled = g.Sent(varlemo::CmdSettlement);
  ASSERT_EQ(settled.size(), 4u);
  EXPECT_EQ(Value(settled[0], 1), 1);                   // the client won
  EXPECT_EQ(Value(settled[3], 1), 0);                   // the left seat paid
  EXPECT_EQ(settled[1][16], 0);                         // the others did not
  EXPECT_EQ(g.Sent(varlemo::CmdHandResult)[3][20], 1);  // row 6: the payer
}

// Frames the client could not have sent at that moment, each failing the run with a reason.
TEST_F(ChiTable, AFrameTheClientCouldNotSendFailsTheRun) {
  struct Case {
    const char* name;
    std::function<void(Game&)> before;  // brings the table to the moment
    std::function<Frame(Game&)> frame;
    const char* reason;
  };
  const auto toOwnTurn = [](Game& g) {
    g.Run([](const Frame& f) { return Command(f) == varlemo::CmdHandStart; });
    ASSERT_EQ(g.table.Receive(g.client.Make(varlemo::CmdSideBet, {0, 0, 0, 0})), "");
    g.table.Outbox().clear();
  };
  const auto discard = [](const std::string& t) {
    return [t](Game& g) {
      return g.client.Make(varlemo::CmdDiscard, {0, 0, 0, static_cast<int16_t>(0x4000 | T(t))});
    };
  };
  const Case cases[] = {
      {"a second login", [](Game&) {}, [](Game& g) { return g.client.Login(); }, "a login while"},
      {"a second side bet of one kind",
       [](Game& g) {
         g.Run([](const Frame& f) { return Command(f) == varlemo::CmdHandStart; });
         ASSERT_EQ(g.table.Receive(g.client.Make(varlemo::CmdSideBet, {0, 2, 0, 0})), "");
       },
       [](Game& g) {
         return g.client.Make(varlemo::CmdSideBet, {0, 2, 0, 0});
       },
       "a second time"},
      {"a discard before the pass", toOwnTurn, discard("3d"), "the pass comes first"},
      {"a claim that was not offered", toOwnTurn,
       [](Game& g) {
         return g.client.Make(varlemo::CmdClaim, {ActPeng, 0x2083, 0x2083, 0x2083});
       },
       "on an offer of 1"},
      {"a discard of a tile not held",
       [&](Game& g) {
         toOwnTurn(g);
         ASSERT_EQ(g.table.Receive(g.client.Make(varlemo::CmdClaim, {ActPass, 0, 0, 0})), "");
       },
       discard("9d"), "which it does not hold"},
      {"a ready in the middle of a hand", toOwnTurn,
       [](Game& g) {
         return g.client.Make(varlemo::CmdGameStatus, {0, 0, 0, 1});
       },
       "a ready while the stand-in waits for the answer to the own turn's offer"},
      {"a frame with the wrong session bytes", toOwnTurn,
       [](Game& g) {
         Frame f = g.client.Make(varlemo::CmdClaim, {ActPass, 0, 0, 0});
         f[260] = 0;
         return f;
       },
       "session bytes 0,9"},
  };
  for (const Case& c : cases) {
    Game g(Make());
    c.before(g);
    const std::string error = g.table.Receive(c.frame(g));
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
  }
}

// Lively robots make every kind of claim a player makes, over a few seeded hands played to
// their end against the idle client: chi, peng, exposed and concealed kongs, a tile laid
// aside or added to a peng, and a win on a discard.
TEST(HandTable, LivelyRobotsClaimAsPlayersDo) {
  std::set<int> actions;
  int winsOnADiscard = 0;
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    TableOptions o = Options();
    o.seed = seed;
    o.winDraw = 40;
    o.livelyRobots = true;
    Game g(o);
    g.Run();
    EXPECT_TRUE(g.table.Finished()) << seed;
    const std::vector<Frame> claims = g.Sent(varlemo::CmdClaim);
    for (const Frame& f : claims)
      if (Seat(f) != 2) actions.insert(Value(f, 0));
    for (size_t i = 1; i < g.sent.size(); ++i)
      winsOnADiscard += Command(g.sent[i]) == varlemo::CmdClaim && Value(g.sent[i], 0) == ActHu &&
                        Command(g.sent[i - 1]) == varlemo::CmdDiscard;
  }
  for (int action : {ActChi, ActPeng, ActMingGang, ActAnGang, ActJiaGang, ActHu})
    EXPECT_TRUE(actions.count(action)) << action;
  EXPECT_GT(winsOnADiscard, 0);
}

// With rejoins, a leave gives the hand up: nothing more goes out, and the next frame must be
// the login, which seats the client anew; without, the hand goes on.
TEST(HandTable, ALeaveWithARejoinWaitsForTheLoginFirst) {
  for (int rejoins : {0, 1}) {
    TableOptions o = Options();
    o.rejoins = rejoins;
    Game g(o);
    g.Run([](const Frame& f) { return Command(f) == varlemo::CmdHandStart; });
    const Frame leave = varlemo::BuildLeavePacket(static_cast<uint8_t>(g.client.SeatBit()));
    ASSERT_EQ(g.table.Receive(leave), "");
    EXPECT_EQ(g.table.AwaitingRejoin(), rejoins == 1);
    EXPECT_EQ(g.table.Outbox().empty(), rejoins == 1);
    if (rejoins == 0) continue;
    HandTable copy = g.table;
    EXPECT_NE(copy.Receive(leave), "") << "a frame before the login";
    g.table.Rejoined();
    ASSERT_EQ(g.table.Receive(g.client.Login()), "");
    ASSERT_FALSE(g.table.Outbox().empty());
    EXPECT_EQ(Command(g.table.Outbox().front().frame), varlemo::CmdLogin);
  }
}

}  // namespace
}  // namespace stub::hand
