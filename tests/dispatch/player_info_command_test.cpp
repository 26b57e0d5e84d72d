#include <gtest/gtest.h>

#include <algorithm>

#include "core/tiles.h"
#include "dispatch/dispatch_fixture.h"

namespace varlemo {
namespace {

using testing::DispatchTable;
using testing::Profile;

constexpr int kFirstMaleAvatar = 191;
constexpr int kFirstFemaleAvatar = 401;
constexpr int kContinuePicture = 107;

Profile Player(uint8_t seat, const std::string& account, const std::string& nickname = "") {
  Profile p;
  p.seat = seat;
  p.account = account;
  p.nickname = nickname.empty() ? account + "昵称" : nickname;
  return p;
}

size_t Minimises(DispatchTable& t) {
  const std::vector<std::string> traffic = t.LobbyTraffic();
  return static_cast<size_t>(std::count(traffic.begin(), traffic.end(), "send 274 61472"));
}

// The own profile fills the bottom place, its labels, avatar and board entries, and clears
// the start button's pressed mark even while a hand runs.
TEST(PlayerInformation, TheOwnProfileFillsTheBottomPlace) {
  DispatchTable t;
  TableState& s = t.state();
  s.buttons.AnNiuPressed[2] = -1;
  s.login.GameRunning = -1;
  s.login.TableClosed = -1;
  Profile own = Player(15, "alice", "爱丽丝");
  own.nameTag = "VIP";
  own.coins = 1500;
  own.level = "雀士";
  own.avatar = "m3";
  t.Dispatch(own.ToFrame());
  EXPECT_EQ(s.buttons.AnNiuPressed[2], 0);
  EXPECT_EQ(s.login.TableClosed, 0);
  EXPECT_EQ(s.custom[0].userName, "alice");
  EXPECT_EQ(s.pinfo[0].nickname, "爱丽丝");
  const TableControls& ui = t->ui;
  EXPECT_EQ(ui.Nid(0).Caption, "[VIP] 爱丽丝");
  EXPECT_EQ(ui.Cash(0).Caption, "1500金币");
  EXPECT_EQ(ui.Level(0).Caption, "雀士");
  EXPECT_EQ(ui.Tou(0).picture.resourceId, 193);
  EXPECT_EQ(t->windows.boards.Score.ID(0).Caption, "爱丽丝");
  EXPECT_EQ(t->windows.boards.Score.Tou(0).picture.resourceId, 193);
  EXPECT_EQ(t->windows.boards.Hero.ID(0).Caption, "爱丽丝");
  EXPECT_EQ(t->windows.boards.Hero.Tou(0).picture.resourceId, 193);
  EXPECT_EQ(s.seating.PlayerCount, 0);
  EXPECT_TRUE(t.LobbyTraffic().empty());
}

// Loading the game-over notice marks the table closed; a player's information opens it again.
TEST(PlayerInformation, AProfileOpensTheTableTheNoticeClosed) {
  DispatchTable t;
  t->windows.frmOtherExit.Load();
  EXPECT_EQ(t.state().login.TableClosed, -1);
  t.Dispatch(Player(15, "alice").ToFrame());
  EXPECT_EQ(t.state().login.TableClosed, 0);
}

// Players who come before the seats are known take the free places one after the other; the
// third brings the table window up in front of the lobby's and readies the first hand.
TEST(PlayerInformation, TheThirdNewcomerBringsTheTableWindowUp) {
  DispatchTable t;
  TableState& s = t.state();
  Form& window = t->ui.MainForm;
  window.windowState = WindowState::Minimized;
  t.Dispatch(Player(15, "alice").ToFrame());
  t.Dispatch(Player(0, "bob").ToFrame());
  t.Dispatch(Player(0, "carol").ToFrame());
  EXPECT_EQ(s.seating.PlayerCount, 2);
  EXPECT_EQ(window.windowState, WindowState::Minimized);
  EXPECT_EQ(Minimises(t), 0u);
  const unsigned raises = window.raiseRequests;
  t->ui.MJ_Image(7).Visible = true;

  t.Dispatch(Player(0, "dave").ToFrame());
  EXPECT_EQ(s.seating.PlayerCount, 3);
  EXPECT_EQ(window.windowState, WindowState::Normal);
  EXPECT_GE(Minimises(t), 1u);
  EXPECT_GT(window.raiseRequests, raises);
  for (long p = 1; p <= 3; ++p)
    EXPECT_EQ(s.custom[p].userName, (std::vector<std::string>{"", "bob", "carol", "dave"}[p]));
  EXPECT_EQ(t->ui.Nid(3).Caption, "[VIP] dave昵称");
  // The first hand is made ready.
  EXPECT_EQ(s.login.NewHandReady, -1);
  EXPECT_FALSE(t->ui.MJ_Image(7).Visible);
  EXPECT_EQ(t.Status(0), std::vector<std::string>{"游戏将在15秒内开始"});

  // A fourth newcomer finds every place taken: ignored, and the own place is not given away.
  const size_t minimises = Minimises(t);
  t.Dispatch(Player(0, "eve").ToFrame());
  EXPECT_EQ(s.seating.PlayerCount, 3);
  EXPECT_EQ(s.custom[0].userName, "alice");
  EXPECT_EQ(Minimises(t), minimises);
  EXPECT_FALSE(t.platform.exitStatus.has_value());
  ASSERT_FALSE(t.platform.logLines.empty());
  EXPECT_NE(t.platform.logLines.back().find("every place taken"), std::string::npos);

  // Once a player has left (the count went back to 2, the place emptied), the next newcomer
  // takes the place and brings the window up again.
  s.seating.PlayerCount = 2;
  t->ui.Nid(2).Caption.clear();
  window.SetWindowState(WindowState::Minimized);
  t.Dispatch(Player(0, "frank").ToFrame());
  EXPECT_EQ(s.custom[2].userName, "frank");
  EXPECT_EQ(window.windowState, WindowState::Normal);
  EXPECT_GT(Minimises(t), minimises);
}

// A newcomer announced again is ignored whole, though it still counts toward the group of
// four frames after the names; with no one announced yet, a newcomer goes to the left place
// without a look at the labels.
TEST(PlayerInformation, ANewcomerAnnouncedAgainIsIgnored) {
  DispatchTable t;
  TableState& s = t.state();
  t->ui.Nid(1).Caption = "left over";
  t.Dispatch(Player(0, "bob", "鲍勃").ToFrame());
  EXPECT_EQ(s.custom[1].userName, "bob");
  EXPECT_EQ(t->ui.Nid(1).Caption, "[VIP] 鲍勃");
  s.seating.WindPickPending = -1;
  s.seating.SeatPacketCount = 1;
  t.Dispatch(Player(0, "bob", "another").ToFrame());
  EXPECT_EQ(s.seating.PlayerCount, 1);
  EXPECT_EQ(s.seating.SeatPacketCount, 2);
  EXPECT_EQ(t->ui.Nid(1).Caption, "[VIP] 鲍勃");
  EXPECT_TRUE(t->ui.Nid(2).Caption.empty());
}

// Once seated, a profile lands at its seat's relative position; the own seat's profile
// changes nothing on the table, though the remote views are reset. Any other seat value
// goes to the bottom place without clearing the start button's mark.
TEST(PlayerInformation, SeatedProfilesLandAtTheirRelativePositions) {
  DispatchTable t;
  TableState& s = t.state();
  s.custom[0].seat = 4;  // server seat 2
  for (uint8_t seat : {1, 2, 8}) t.Dispatch(Player(seat, "p" + std::to_string(seat)).ToFrame());
  EXPECT_EQ(s.custom[2].userName, "p1");
  EXPECT_EQ(s.custom[1].userName, "p2");
  EXPECT_EQ(s.custom[3].userName, "p8");
  EXPECT_EQ(t->ui.Nid(3).Caption, "[VIP] p8昵称");

  t->ui.vshow1(2).Visible = true;
  t->windows.video.VideoStarted[2] = -1;
  t.Dispatch(Player(4, "alice", "改名").ToFrame());
  EXPECT_TRUE(t->ui.Nid(0).Caption.empty());
  EXPECT_EQ(s.pinfo[0].nickname, "");
  EXPECT_FALSE(t->ui.vshow1(2).Visible);
  EXPECT_EQ(t->windows.video.VideoStarted[2], 0);

  s.buttons.AnNiuPressed[2] = -1;
  t.Dispatch(Player(3, "odd", "怪").ToFrame());
  EXPECT_EQ(s.custom[0].userName, "odd");
  EXPECT_EQ(t->ui.Nid(0).Caption, "[VIP] 怪");
  EXPECT_EQ(s.buttons.AnNiuPressed[2], -1);
}

// The ready flag shows the mark; without it a mark already shown stays.
TEST(PlayerInformation, TheReadyFlagShowsTheMarkAndNeverHidesIt) {
  DispatchTable t;
  t.state().custom[0].seat = 1;
  Profile ready = Player(2, "bob");
  ready.ready = 1;
  t.Dispatch(ready.ToFrame());
  EXPECT_TRUE(t->ui.OK(3).Visible);
  t.Dispatch(Player(2, "bob").ToFrame());
  EXPECT_TRUE(t->ui.OK(3).Visible);
  EXPECT_FALSE(t->ui.OK(1).Visible);
}

// With the other three ready after a hand, the next hand is readied (the continue look);
// then the first-hand step does not run for the same frame.
TEST(PlayerInformation, TheNextHandStepAndTheFirstHandStep) {
  struct Case {
    bool othersReady;
    bool continueLook;
    bool firstHandText;
  };
  for (Case c : {Case{true, true, false}, Case{false, false, true}}) {
    SCOPED_TRACE(c.othersReady);
    DispatchTable t;
    TableState& s = t.state();
    s.login.GameStarted = 1;
    s.seating.PlayerCount = 3;
    for (long i = 1; i <= 3; ++i) t->ui.OK(i).Visible = c.othersReady;
    t.Dispatch(Player(15, "alice").ToFrame());
    EXPECT_EQ(s.login.NewHandReady, -1);
    EXPECT_EQ(t->ui.AnNiu(2).picture.resourceId == kContinuePicture, c.continueLook);
    const std::vector<std::string> line = t.Status(0);
    EXPECT_EQ(std::find(line.begin(), line.end(), "游戏将在15秒内开始") != line.end(),
              c.firstHandText);
  }
}

TEST(PlayerInformation, TheAvatarCodePicksThePicture) {
  struct Case {
    const char* code;
    int picture;
  };
  const Case cases[] = {
      {"m1", kFirstMaleAvatar},
      {"m9", 199},
      {"m10", 200},
      {"m11", kFirstMaleAvatar},
      {"m99", kFirstMaleAvatar},
      {"w1", kFirstFemaleAvatar},
      {"w9", 409},
      {"w10", 410},
      {"w11", kFirstFemaleAvatar},
      {"w0", 200},  // the last male picture
      {"m", kFirstMaleAvatar},
      {"w", kFirstFemaleAvatar},
      {"w1234", kFirstFemaleAvatar},
      {"x5", 195},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    DispatchTable t;
    Profile p = Player(15, "alice");
    p.avatar = c.code;
    EXPECT_FALSE(t.Dispatch(p.ToFrame()));
    EXPECT_EQ(t->ui.Tou(0).picture.resourceId, c.picture);
  }
  for (const char* bad : {"m0", "mx", "m1x"}) {
    SCOPED_TRACE(bad);
    DispatchTable t;
    Profile p = Player(15, "alice");
    p.avatar = bad;
    EXPECT_TRUE(t.Dispatch(p.ToFrame()));
    EXPECT_EQ(t.platform.exitStatus, 1);
  }
}

// Watching, the first three frames are only kept; the fourth is kept and shown; a fifth
// is not kept and leaves the kept four as they were.
TEST(PlayerInformation, WatchingKeepsTheFirstFourFrames) {
  DispatchTable t;
  TableState& s = t.state();
  s.login.WatchMode = -1;
  for (int i = 0; i < 3; ++i) t.Dispatch(Player(0, "p" + std::to_string(i)).ToFrame());
  for (long p = 0; p <= 3; ++p) EXPECT_TRUE(t->ui.Nid(p).Caption.empty());
  EXPECT_EQ(s.seating.PlayerCount, 0);
  t.Dispatch(Player(0, "p3").ToFrame());
  EXPECT_EQ(s.seating.PlayerCount, 1);
  EXPECT_EQ(t->ui.Nid(1).Caption, "[VIP] p3昵称");
  for (long k = 0; k <= 3; ++k) {
    EXPECT_EQ(s.seating.WatchInfoPackets(k, 3), CmdPlayerInfo);
    EXPECT_EQ(s.seating.WatchInfoPackets(k, 168), 'p');
    EXPECT_EQ(s.seating.WatchInfoPackets(k, 169), '0' + k);
  }
  EXPECT_FALSE(t.Dispatch(Player(0, "p4").ToFrame()));
  EXPECT_FALSE(t.platform.exitStatus);
  for (long k = 0; k <= 3; ++k) EXPECT_EQ(s.seating.WatchInfoPackets(k, 169), '0' + k);
}

// A player who takes a seat of the watched table after it was rebuilt (a fifth frame) sits
// where his seat is as seen from the watched player, and the others stay.
TEST(PlayerInformation, AWatchersNewcomerTakesTheSeatHisFrameNames) {
  for (uint8_t newcomerSeat : {1, 2, 8}) {
    DispatchTable t;
    TableState& s = t.state();
    s.login.WatchMode = -1;
    s.pinfo[0].playerId = 2002;  // the watched player sits at seat bit 4
    for (int k = 0; k <= 3; ++k) {
      Profile p = Player(static_cast<uint8_t>(1 << k), "p" + std::to_string(k));
      p.playerId = 2000u + static_cast<uint64_t>(k);
      ASSERT_FALSE(t.Dispatch(p.ToFrame()));
    }
    ASSERT_EQ(s.custom[0].seat, 4);
    const long pos = RelPosOf(4, newcomerSeat);
    Profile newcomer = Player(newcomerSeat, "q", "新人");
    newcomer.playerId = 3000;
    EXPECT_FALSE(t.Dispatch(newcomer.ToFrame())) << int{newcomerSeat};
    EXPECT_FALSE(t.platform.exitStatus);
    EXPECT_EQ(s.custom[pos].userName, "q");
    EXPECT_EQ(s.pinfo[pos].playerId, 3000.0);
    EXPECT_EQ(t->ui.Nid(pos).Caption, "[VIP] 新人");
    EXPECT_EQ(s.custom[0].userName, "p2");
    for (long other = 1; other <= 3; ++other) {
      if (other == pos) continue;
      EXPECT_EQ(s.custom[other].userName.substr(0, 1), "p") << other;
    }
  }
}

}  // namespace
}  // namespace varlemo
