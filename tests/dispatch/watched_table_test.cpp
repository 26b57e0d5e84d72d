#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/image_tables.h"
#include "core/tiles.h"
#include "dispatch/dispatch_fixture.h"
#include "dispatch/watched_table.h"

namespace varlemo {
namespace {

using testing::DispatchTable;
using testing::Profile;
using testing::ServerFrame;

// A watching client following the player with id 7001; the table state before the profiles
// names the dealer's seat and the dice.
struct WatchTable : DispatchTable {
  WatchTable() {
    state().login.WatchMode = -1;
    state().pinfo[0].playerId = 7001;
  }
  void TableStateFrame(uint8_t dealerSeat, int16_t d0, int16_t d1) {
    Dispatch(ServerFrame(CmdTableState, dealerSeat, {d0, d1, 0x29, 0x83}));
  }
  // Keeps four profiles as the player-information command does, without dispatching them.
  void Keep(const std::vector<Profile>& profiles) {
    for (long k = 0; k < 4; ++k)
      state().seating.WatchInfoPackets.Row(k).Raw() = profiles[static_cast<size_t>(k)].ToFrame();
  }
};

Profile Player(uint8_t seat, const std::string& account, uint64_t id) {
  Profile p;
  p.seat = seat;
  p.account = account;
  p.nickname = account + "昵称";
  p.nameTag = "T" + account;
  p.playerId = id;
  return p;
}

// The watched player is found by id wherever its profile stands; everyone takes the place
// the seat has as seen from the watched seat, with labels and board entries. The stored seat
// bytes keep their low four bits.
TEST(WatchedTable, TheWatchedPlayersSeatPlacesEveryone) {
  struct Case {
    uint8_t watched;
    uint8_t others[3];
    long places[3];
  };
  for (const Case& c : {Case{2, {4, 8, 1}, {3, 2, 1}}, Case{8, {1, 4, 2}, {3, 1, 2}}}) {
    WatchTable t;
    TableState& s = t.state();
    s.pinfo[1].voiceSex = 3;
    std::vector<Profile> profiles = {Player(c.others[0], "p0", 11), Player(c.watched, "w", 7001),
                                     Player(c.others[1], "p1", 12), Player(c.others[2], "p2", 13)};
    for (Profile& p : profiles) p.seat |= 0x30;
    for (const Profile& p : profiles) t.Dispatch(p.ToFrame());
    EXPECT_EQ(s.custom[0].seat, c.watched);
    EXPECT_EQ(s.custom[0].userName, "w");
    EXPECT_EQ(s.pinfo[0].playerId, 7001);
    EXPECT_EQ(t->ui.ZhiNan.picture.resourceId, ResId(t->images.ResCompass[BitToIndex(c.watched)]));
    for (long i = 0; i < 3; ++i) {
      const long p = c.places[i];
      const std::string name = "p" + std::to_string(i);
      EXPECT_EQ(s.custom[p].seat, c.others[i]) << int(c.watched) << " " << p;
      EXPECT_EQ(s.custom[p].userName, name);
      EXPECT_EQ(s.pinfo[p].nickname, name + "昵称");
      EXPECT_EQ(s.pinfo[p].voiceSex, 0) << "a rebuilt record starts empty";
      EXPECT_EQ(t->ui.Nid(p).Caption, "[T" + name + "] " + name + "昵称");
      EXPECT_EQ(t->windows.boards.Hero.ID(p).Caption, name + "昵称");
    }
    EXPECT_EQ(t->ui.Nid(0).Caption, "[Tw] w昵称");
    EXPECT_EQ(t->windows.boards.Score.ID(0).Caption, "w昵称");
  }
}

// Without the watched player's id among the profiles nothing is placed; the dealer and the
// wall come from the seats already held, and the records already held are shown.
TEST(WatchedTable, WithoutTheWatchedPlayerTheSeatsAlreadyHeldAreUsed) {
  WatchTable t;
  TableState& s = t.state();
  const uint8_t seats[4] = {1, 8, 4, 2};
  for (long p = 0; p <= 3; ++p) {
    s.custom[p].seat = seats[p];
    s.custom[p].userName = "held" + std::to_string(p);
    s.pinfo[p].nickname = "held" + std::to_string(p);
  }
  t.TableStateFrame(4, 3, 4);
  t.Keep({Player(0x32, "a", 1), Player(4, "b", 2), Player(8, "c", 3), Player(1, "d", 4)});
  RebuildWatchedTable(*t);
  for (long p = 0; p <= 3; ++p) {
    EXPECT_EQ(s.custom[p].seat, seats[p]);
    EXPECT_EQ(s.custom[p].userName, "held" + std::to_string(p));
    EXPECT_EQ(t->ui.Nid(p).Caption, "[] held" + std::to_string(p));
  }
  EXPECT_EQ(s.seating.WatchInfoPackets(0, 6), 0x32) << "unmatched frames stay as they came";
  EXPECT_EQ(s.custom[2].dealer, -1);
  EXPECT_EQ(s.hand.MJPOINT, 14);  // 2 x (17 x ((2 + 13 - 3) Mod 4) + 3 + 4)
  EXPECT_EQ(s.hand.MJFIRST, 12);
}

// Profiles without a seat, the watched one among them, match every place: each is copied to
// places 3, 2 and 1 in turn, and the last one stays. The compass shows seat 1 for the
// watched seat of 0, and the record keeps that.
TEST(WatchedTable, ProfilesWithoutASeatFillEveryPlace) {
  WatchTable t;
  TableState& s = t.state();
  t.Keep({Player(0, "a", 1), Player(0, "w", 7001), Player(0, "c", 3), Player(4, "d", 4)});
  RebuildWatchedTable(*t);
  EXPECT_EQ(s.custom[0].seat, 1);
  EXPECT_EQ(t->ui.ZhiNan.picture.resourceId, ResId(t->images.ResCompass[0]));
  EXPECT_EQ(s.custom[0].userName, "w");
  for (long p = 1; p <= 3; ++p) {
    EXPECT_EQ(s.custom[p].userName, "c") << p;
    EXPECT_EQ(s.pinfo[p].nickname, "c昵称") << p;
  }
}

// The dealer's place gets the dealer mark and sets the wall head and tail from the dice; no
// other mark changes. Without a dealer seat nothing does.
TEST(WatchedTable, TheDealerAndTheDiceSetTheWall) {
  struct Case {
    uint8_t dealerSeat;
    int16_t d0, d1;
    long dealerPos;
    int16_t head, tail;
  };
  for (const Case& c :
       {Case{2, 3, 4, 0, 82, 80}, Case{4, 6, 6, 3, 92, 90}, Case{0, 3, 4, -1, 5, 7}}) {
    WatchTable t;
    TableState& s = t.state();
    t.TableStateFrame(c.dealerSeat, c.d0, c.d1);
    s.hand.MJPOINT = 5;
    s.hand.MJFIRST = 7;
    s.custom[1].dealer = -1;
    t.Keep({Player(8, "a", 1), Player(2, "w", 7001), Player(1, "c", 3), Player(4, "d", 4)});
    RebuildWatchedTable(*t);
    for (long p = 0; p <= 3; ++p)
      EXPECT_EQ(s.custom[p].dealer, p == c.dealerPos || p == 1 ? -1 : 0) << int(c.dealerSeat) << p;
    EXPECT_EQ(s.hand.MJPOINT, c.head) << int(c.dealerSeat);
    EXPECT_EQ(s.hand.MJFIRST, c.tail) << int(c.dealerSeat);
  }
}

// A profile that cannot be decoded ends the program through the dispatcher, lobby restored.
TEST(WatchedTable, AProfileThatCannotBeDecodedEndsTheProgram) {
  WatchTable t;
  std::vector<Frame> frames;
  for (int k = 0; k < 4; ++k) frames.push_back(Player(1 << k, "p", 1).ToFrame());
  frames[1][155] = 0x80;  // the login count's top byte: it does not fit
  for (int k = 0; k < 3; ++k) EXPECT_FALSE(t.Dispatch(frames[k]));
  EXPECT_TRUE(t.Dispatch(frames[3]));
  EXPECT_EQ(t.platform.exitStatus, 1);
}

}  // namespace
}  // namespace varlemo
