#include <gtest/gtest.h>

#include <fstream>

#include "dispatch/dispatch_fixture.h"
#include "platform/int_math.h"
#include "support/sent_messages.h"

namespace varlemo {
namespace {

using testing::DispatchTable;
using testing::NameFrame;
using testing::ReadyFrame;
using testing::ServerFrame;

constexpr int kContinuePicture = 107;  // the start button's continue look

std::vector<int> Seats(DispatchTable& t) {
  std::vector<int> out;
  for (long j = 0; j <= 3; ++j) out.push_back(t.state().custom[j].seat);
  return out;
}
std::vector<std::string> SeatNames(DispatchTable& t) {
  std::vector<std::string> out;
  for (long j = 0; j <= 3; ++j) out.push_back(t.state().custom[j].userName);
  return out;
}

// The fourth name seats the players around the own seat: left, opposite and right are the
// seats before it.
TEST(PlayerNames, TheFourthNameSeatsThePlayersAroundTheOwnSeat) {
  struct Case {
    std::vector<std::string> names;  // by server seat 0..3
    std::vector<int> seats;          // by relative position 0..3
    std::vector<std::string> seated;
  };
  const Case cases[] = {
      {{"alice", "b", "c", "d"}, {1, 8, 4, 2}, {"alice", "d", "c", "b"}},
      {{"a", "alice", "c", "d"}, {2, 1, 8, 4}, {"alice", "a", "d", "c"}},
      {{"a", "b", "c", "alice"}, {8, 4, 2, 1}, {"alice", "c", "b", "a"}},
      // The own name twice: the higher seat wins.
      {{"a", "alice", "c", "alice"}, {8, 4, 2, 1}, {"alice", "c", "alice", "a"}},
  };
  for (const Case& c : cases) {
    DispatchTable t;
    t.Names(c.names);
    EXPECT_EQ(Seats(t), c.seats);
    EXPECT_EQ(SeatNames(t), c.seated);
    EXPECT_EQ(t.state().seating.SeatPacketCount, 0);
    EXPECT_EQ(t.state().buttons.AnNiuPressed[2], -1);
    EXPECT_EQ(t->ui.AnNiu(2).picture.resourceId, kContinuePicture);
  }
}

TEST(PlayerNames, WithoutTheOwnNameTheSeatsStayAsTheyWere) {
  DispatchTable t;
  t.state().custom[0].seat = 4;
  t.state().custom[2].userName = "earlier";
  t.Names({"a", "b", "Alice", "d"});  // names compare exactly
  EXPECT_EQ(Seats(t), (std::vector<int>{4, 0, 0, 0}));
  EXPECT_EQ(SeatNames(t), (std::vector<std::string>{"alice", "", "earlier", ""}));
  EXPECT_EQ(t.state().seating.SeatPacketCount, 0);
  EXPECT_EQ(t.state().buttons.AnNiuPressed[2], -1);
}

// Every name, in the middle of a game too, clears what this stay at the table has gathered:
// the history board, the ready marks, the hand number, the totals and the hand history.
// In play mode it stops the keep-alive.
TEST(PlayerNames, EveryNameClearsTheStayAtTheTable) {
  for (int16_t watchMode : {0, -1}) {
    SCOPED_TRACE(watchMode);
    DispatchTable t;
    TableState& s = t.state();
    s.login.WatchMode = watchMode;
    s.login.GameRunning = -1;
    s.hand.juNum = 5;
    s.results.TotalScore[2] = 40;
    t->TimerKeepAlive->SetEnabled(true);
    t->windows.boards.Hero.Num.items = {"1", "2"};
    t->windows.boards.Hero.Grade(3).items = {"-10"};
    for (long i = 0; i <= 3; ++i) t->ui.OK(i).Visible = true;
    const std::string history = t.folder + "/info.qz";
    std::ofstream(history) << "[juNum:1]\n";

    t.Dispatch(NameFrame(2, "bob"));
    EXPECT_EQ(s.seating.SeatPacketCount, 1);
    EXPECT_EQ(s.seating.WindPickPending, -1);
    EXPECT_EQ(s.hand.juNum, 0);
    EXPECT_EQ(s.results.TotalScore[2], 0);
    EXPECT_TRUE(t->windows.boards.Hero.Num.items.empty());
    EXPECT_TRUE(t->windows.boards.Hero.Grade(3).items.empty());
    for (long i = 0; i <= 3; ++i) EXPECT_FALSE(t->ui.OK(i).Visible) << i;
    EXPECT_FALSE(std::filesystem::exists(history));
    EXPECT_EQ(t->TimerKeepAlive->Enabled(), watchMode != 0);
    EXPECT_EQ(s.seating.SeatNames[1], "bob");
  }
}

// A name is its field's bytes up to a zero, at most sixteen, kept at its server seat; a second
// name for a seat before the seats are reset is added to the first.
TEST(PlayerNames, ANameIsItsFieldUpToAZeroAndAddsUpUntilAReset) {
  DispatchTable t;
  t.Dispatch(ServerFrame(CmdPlayerName, 4, {}, {{16, {0x61, 0x62, 0x63, 0x00, 0x78, 0x79, 0x7A}}}));
  EXPECT_EQ(t.state().seating.SeatNames[2], "abc");
  std::vector<uint8_t> sixteen(16, 'n');
  t.Dispatch(ServerFrame(CmdPlayerName, 1, {}, {{16, sixteen}, {32, {'x'}}}));
  EXPECT_EQ(t.state().seating.SeatNames[0], std::string(16, 'n'));
  t.Dispatch(ServerFrame(CmdPlayerName, 4, {}, {{16, {0xC4, 0xE3}}}));
  EXPECT_EQ(t.state().seating.SeatNames[2], "abc你");
}

// The ready mark shows where the named player's information is on the table.
TEST(ReadyMarks, AReadyPlayerShowsAMarkWhereTheInformationIsShown) {
  DispatchTable t;
  TableState& s = t.state();
  const std::string sixteen = "abcdefghijklmnop";
  s.custom[1].userName = "bob";
  t->ui.Nid(1).Caption = "[VIP] 鲍勃";
  s.custom[2].userName = "carol";  // no information shown yet
  s.custom[3].userName = sixteen;
  t->ui.Nid(3).Caption = "[] p";
  Frame full = ReadyFrame(1, sixteen);
  full[32] = 'X';  // after the 16 bytes of the name field
  t.Dispatch(full);
  t.Dispatch(ReadyFrame(1, "carol"));
  t.Dispatch(ReadyFrame(0, "bob"));
  EXPECT_FALSE(t->ui.OK(1).Visible);
  EXPECT_FALSE(t->ui.OK(2).Visible);
  EXPECT_TRUE(t->ui.OK(3).Visible);
  t.Dispatch(ReadyFrame(1, "bob"));
  EXPECT_TRUE(t->ui.OK(1).Visible);
  EXPECT_EQ(t->ui.OK(1).ZIndex(), static_cast<int>(t->ui.Pic1.Children().size()) - 1);
}

// With the three other marks up after a hand, any ready message sets up the next hand; the
// own mark does not count.
TEST(ReadyMarks, TheOtherThreeReadyAfterAHandSetUpTheNextHand) {
  struct Case {
    std::vector<bool> marks;  // OK(0..3)
    int16_t gameStarted;
    bool reset;
  };
  const Case cases[] = {
      {{false, true, true, true}, 1, true},
      {{true, true, true, true}, 1, true},
      {{true, true, false, true}, 1, false},
      {{false, true, true, true}, 0, false},
  };
  for (const Case& c : cases) {
    DispatchTable t;
    TableState& s = t.state();
    s.login.GameStarted = c.gameStarted;
    s.seating.SeatPacketCount = 3;
    t->ui.MJ_Image(5).Visible = true;
    for (long i = 0; i <= 3; ++i) t->ui.OK(i).Visible = c.marks[static_cast<size_t>(i)];
    t.Dispatch(ReadyFrame(0, "nobody"));
    EXPECT_EQ(s.login.NewHandReady, c.reset ? -1 : 0);
    EXPECT_EQ(s.seating.SeatPacketCount, c.reset ? 0 : 3);
    EXPECT_EQ(t->ui.MJ_Image(5).Visible, !c.reset);
    EXPECT_EQ(t->ui.AnNiu(2).picture.resourceId == kContinuePicture, c.reset);
    for (long i = 0; i <= 3; ++i) EXPECT_EQ(t->ui.OK(i).Visible, c.marks[static_cast<size_t>(i)]);
  }
}

// Joining a table in play: the table is emptied, the dealer's wind shown and the values kept
// for the rebuild.
TEST(TableState, TheDealersWindShowsAndTheValuesAreKept) {
  struct Case {
    uint8_t dealer;
    const char* wind;
  };
  for (Case c : {Case{1, "北"}, Case{2, "西"}, Case{4, "南"}, Case{8, "东"}}) {
    SCOPED_TRACE(c.wind);
    DispatchTable t;
    TableState& s = t.state();
    s.seating.SeatPacketCount = 2;
    t->ui.MJ_Image(9).Visible = true;
    t.Dispatch(ServerFrame(CmdTableState, c.dealer, {3, 5, 0x21, 0x35}));
    EXPECT_EQ(t->ui.Zhuang.Caption, c.wind);
    EXPECT_TRUE(t->ui.Zhuang.Visible);
    EXPECT_TRUE(t->ui.Host.Visible);
    EXPECT_EQ(s.seating.DealerSeat, c.dealer);
    EXPECT_EQ(s.seating.TableDice[0], 3);
    EXPECT_EQ(s.seating.TableDice[1], 5);
    EXPECT_EQ(s.hand.WildTile, 0x21);
    EXPECT_EQ(s.hand.FlippedTile, 0x35);
    EXPECT_EQ(s.buttons.AnNiuPressed[2], -1);
    EXPECT_EQ(s.login.NewHandReady, -1);
    EXPECT_EQ(s.seating.SeatPacketCount, 0);
    EXPECT_FALSE(t->ui.MJ_Image(9).Visible);
  }
}

// A restored table's send (0), chat log (1) and start (2) buttons, used as a player uses
// them: a disabled button takes no click.
struct RestoredBar : DispatchTable {
  explicit RestoredBar(int16_t watchMode) {
    TableState& s = state();
    s.login.WatchMode = watchMode;
    s.login.FirstStart = 0;
    s.hand.juNum = 1;
    s.chat.ChatAllowed = kTrue;
    for (long p = 0; p <= 3; ++p) s.custom[p].seat = static_cast<uint8_t>(1 << ((4 - p) & 3));
    s.buttons.AnNiuHover[1] = kTrue;  // the pointer was on the chat log button
    Dispatch(ServerFrame(CmdTableState, 8, {3, 5, 0x21, 0x35}));
  }
  Control& Button(int i) { return client->ui.AnNiu(i); }
  void Click(int i) {
    if (Button(i).Enabled) Button(i).events.click();
  }
  void Type(const std::string& line) { client->ui.Chat.SetText(line); }
  void Enter() {
    int key = 13;
    client->ui.Chat.events.keyPress(key);
  }
  // The frames queued for the server since the last look, each as its command times ten
  // plus its value(3).
  std::vector<int> Sent() {
    std::vector<int> out;
    for (const testing::SentMessage& m : testing::TakeSentMessages(*client))
      out.push_back(m.info.itype * 10 + m.info.value[3]);
    return out;
  }
};

constexpr int kChatFrame = 190, kReadyFrame = 161;

// Back at the table after a drop, the player sends chat lines with the button and with Enter,
// opens the chat log and, once the hand is settled, gives the continue; the buttons show their
// normal looks, the start button 继续, and it sends nothing while the hand is still on.
TEST(TableState, AfterADropThePlayerStillChatsAndContinues) {
  RestoredBar t(0);
  for (int i = 0; i <= 2; ++i) {
    EXPECT_TRUE(t.Button(i).Enabled) << i;
    EXPECT_EQ(t.state().buttons.AnNiuHover[i], 0) << i;
  }
  EXPECT_EQ(t.Button(0).picture.resourceId, 101);
  EXPECT_EQ(t.Button(1).picture.resourceId, 103);
  EXPECT_EQ(t.Button(2).picture.resourceId, kContinuePicture);

  t.Type("你好");
  t.Click(0);
  EXPECT_EQ(t.Sent(), std::vector<int>{kChatFrame});
  t.Type("再见");
  t.Enter();
  EXPECT_EQ(t.Sent(), std::vector<int>{kChatFrame});

  t.Click(1);
  EXPECT_TRUE(t->windows.chat.Talk.Visible);

  t.Click(2);
  EXPECT_EQ(t.Sent(), std::vector<int>{}) << "the hand is still on";
  for (uint8_t seat : {1, 2, 4, 8}) t.Dispatch(ServerFrame(CmdSettlement, seat));  // drawn
  ASSERT_TRUE(t->windows.boards.Score.Visible) << "the hand's sheet";
  t.Click(2);
  EXPECT_EQ(t.Sent(), std::vector<int>{kReadyFrame});
}

// A watcher joining a table in play finds the three buttons disabled in their second looks.
TEST(TableState, AWatcherCanNeitherChatNorStart) {
  RestoredBar t(kTrue);
  for (int i = 0; i <= 2; ++i) {
    EXPECT_FALSE(t.Button(i).Enabled) << i;
    EXPECT_EQ(t.Button(i).picture.resourceId, 101 + 2 * i + 1) << i;
  }
  t.Type("你好");
  t.Click(0);
  t.Enter();
  t.Click(1);
  EXPECT_EQ(t.Sent(), std::vector<int>{});
  EXPECT_FALSE(t->windows.chat.Talk.Visible);
}

}  // namespace
}  // namespace varlemo
