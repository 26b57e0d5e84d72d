// The robot's play of a timed-out turn, and what the robot switch selects across the client.

#include <gtest/gtest.h>

#include <vector>

#include "core/lobby.h"
#include "dispatch/dispatch_fixture.h"
#include "input/robot_play.h"
#include "input/turn_table.h"
#include "play/continue_prompt.h"
#include "wiring/wire_client.h"

namespace varlemo {
namespace {

using testing::TurnTable;

enum Button : long { kChi = 0, kPeng = 1, kKong = 2, kHu = 3, kPass = 4 };

// A table in robot mode whose turn has timed out, with the buttons given offered.
struct RobotTable : TurnTable {
  RobotTable() {
    state().robot.RobotMode = kTrue;
    state().claim.ActionPhase = 3;
    state().hand.WildTile = 0x29;
  }
  void Offer(std::initializer_list<long> buttons, int16_t flags = 0) {
    OpenOffer();
    TableState& s = state();
    s.claim.ActionPhase = 3;
    s.claim.ClaimFlags = flags;
    for (long b : buttons) s.claim.ClaimOffered[b] = 2;
  }
  // Another seat's discard on offer, shown by image 120 in the middle of the table.
  void OnOffer(int16_t tile) {
    state().hand.LastDiscardTile = tile;
    state().hand.LastDiscardImage = 120;
    Tile(120).Move(488, 345, 36, 50);
  }
};

std::vector<int16_t> Commands(const std::vector<MsgInfo>& sent) {
  std::vector<int16_t> out;
  for (const MsgInfo& m : sent) out.push_back(m.itype);
  return out;
}

// The lone red dragon is the robot's discard; the plain time-out play discards the drawn dot 9.
TEST(RobotPlay, TheSwitchAndTheHandLockChooseWhoPlaysATimedOutTurn) {
  struct Case {
    int16_t robotMode;
    int16_t handLocked;
    int16_t discarded;
  };
  for (Case c : {Case{0, 0, 0x89}, Case{0, kTrue, 0x89}, Case{kTrue, 0, 0x15},
                 Case{kTrue, kTrue, 0x89}, Case{1, 0, 0x15}}) {
    SCOPED_TRACE(c.robotMode * 10 + c.handLocked);
    RobotTable t;
    WireClient(*t);
    t.state().robot.RobotMode = c.robotMode;
    t.state().claim.HandLocked = c.handLocked;
    t.Hand14();
    t.Offer({kPass});
    t->tablePorts.turnTimedOut();
    const std::vector<MsgInfo> sent = t.Sent();
    ASSERT_EQ(Commands(sent), (std::vector<int16_t>{CmdClaim, CmdDiscard}));
    EXPECT_EQ(sent[1].value[3], 0x4000 | c.discarded);
    EXPECT_EQ(t.state().custom[0].handCount, 13);
  }
}

TEST(RobotPlay, DiscardsTheChosenTileAndClosesTheHandUp) {
  RobotTable t;
  t.Hand14();
  t.Offer({});
  const int16_t red = t.OwnImage(11);
  AutoPlay(*t);
  // An offer without any button offered is passed all the same.
  const std::vector<MsgInfo> sent = t.Sent();
  ASSERT_EQ(Commands(sent), (std::vector<int16_t>{CmdClaim, CmdDiscard}));
  EXPECT_EQ(sent[0].value[0], ActPass);
  EXPECT_EQ(sent[1].value[3], 0x4015);
  const TableState& s = t.state();
  EXPECT_EQ(s.hand.LastDiscardImage, red);
  EXPECT_EQ(s.hand.LastDiscardPos, 0);
  EXPECT_EQ(s.custom[0].handCount, 13);
  // Face up in the middle at river size, behind the other tiles.
  const Control& tile = t.Tile(red);
  EXPECT_DOUBLE_EQ(tile.Left, 488);
  EXPECT_DOUBLE_EQ(tile.Width, 36);
  EXPECT_DOUBLE_EQ(tile.Height, 50);
  EXPECT_EQ(tile.ZIndex(), 0);
  EXPECT_EQ(tile.picture.resourceId, 201 + 0 * 9 + 5 - 1);
  // The green dragon and the drawn dot 9 moved up one place on the hand line.
  const SeatHand& own = s.custom[0];
  for (long k = 0; k < 13; ++k) EXPECT_NE(own.mj[own.handStart + k].ind, red);
  const Control& last = t.Tile(own.mj[own.handStart + 12].ind);
  EXPECT_DOUBLE_EQ(last.Left, own.handX + (own.handStart + 12) * 48.0);
  EXPECT_DOUBLE_EQ(last.Top, own.handY);
}

TEST(RobotPlay, WithdrawsTheButtonsAndThumbnails) {
  RobotTable t;
  t.Hand13();
  t.Offer({kPass});
  t.ShowEveryThumbnail();
  AutoPlay(*t);
  for (long k = 0; k <= 4; ++k)
    EXPECT_FALSE(t->windows.claimButtons.Operation(k).Visible ||
                 t->windows.claimButtons.Operation(k).Enabled)
        << k;
  t.ExpectGreyButtonsAndNoThumbnails();
}

// A 胡 goes before everything else and alone; on the own draw the tiles stay where they are.
TEST(RobotPlay, TakesAHuFirstAndSpeaksIt) {
  RobotTable t;
  testing::SoundOnWithoutMusic(t);
  PlayerInfo& me = t.state().pinfo[0];
  me.voiceLang = "00";
  me.voiceNo = "10";
  me.sex = 1;
  me.voiceSex = 3;
  t.Hand14();
  t.Offer({kChi, kPeng, kKong, kHu, kPass}, ActPeng | ActMingGang | ActHu);
  t.OnOffer(0x27);
  AutoPlay(*t);
  const std::vector<MsgInfo> sent = t.Sent();
  ASSERT_EQ(Commands(sent), std::vector<int16_t>{CmdClaim});
  EXPECT_EQ(sent[0].value[0], ActHu);
  EXPECT_EQ(t.state().claim.ClaimAnswered, kTrue);
  EXPECT_EQ(t.state().custom[0].handCount, 14);
  EXPECT_DOUBLE_EQ(t.Tile(120).Left, 488);
  EXPECT_EQ(testing::PlayedSounds(t), std::vector<std::string>{"v00101309.wav"});
}

TEST(RobotPlay, AHuOnAnotherSeatsDiscardStandsItAtTheEndOfTheHand) {
  RobotTable t;
  t.Hand13();
  t.Offer({kHu, kPass}, ActHu);
  t.OnOffer(0x16);
  AutoPlay(*t);
  EXPECT_EQ(Commands(t.Sent()), std::vector<int16_t>{CmdClaim});
  const SeatHand& own = t.state().custom[0];
  const Control& last = t.Tile(own.mj[own.handStart + 12].ind);
  const Control& won = t.Tile(120);
  EXPECT_DOUBLE_EQ(won.Left, last.Left + 48);
  EXPECT_DOUBLE_EQ(won.Top, own.handY);
  EXPECT_DOUBLE_EQ(won.Width, 48);
  EXPECT_DOUBLE_EQ(won.Height, 78);
  EXPECT_EQ(won.picture.resourceId, 201 + 0 * 9 + 6 - 1);
}

// Three bamboo 7s and a pair of 5s: worth a kong on the offered 7, which goes out alone.
TEST(RobotPlay, TakesAKongTheHandCanAfford) {
  RobotTable t;
  t.Hand({0x81, 0x82, 0x83, 0x44, 0x45, 0x46, 0x27, 0x27, 0x27, 0x11, 0x11, 0x25, 0x25});
  t.Offer({kPeng, kKong, kPass}, ActPeng | ActMingGang);
  t.OnOffer(0x27);
  AutoPlay(*t);
  const std::vector<MsgInfo> sent = t.Sent();
  ASSERT_EQ(Commands(sent), std::vector<int16_t>{CmdClaim});
  EXPECT_EQ(sent[0].value[0], ActMingGang);
  EXPECT_EQ(t.state().claim.ClaimAnswered, kTrue);
}

// A kong the hand cannot afford (a lone red and green dragon) is declined; the peng of the
// East pair, offered with it, is taken and nothing else goes out.
TEST(RobotPlay, ADeclinedKongLeavesThePengToBeTaken) {
  RobotTable t;
  t.Hand({0x81, 0x82, 0x83, 0x44, 0x45, 0x46, 0x11, 0x11, 0x11, 0x14, 0x14, 0x15, 0x16});
  t.Offer({kPeng, kKong, kPass}, ActPeng | ActMingGang);
  t.OnOffer(0x14);
  AutoPlay(*t);
  const std::vector<MsgInfo> sent = t.Sent();
  ASSERT_EQ(Commands(sent), std::vector<int16_t>{CmdClaim});
  EXPECT_EQ(sent[0].value[0], ActPeng);
  EXPECT_EQ(t.state().custom[0].handCount, 13);
}

// On the own draw, a red dragon pair lets the search for the automatic player find a tile to
// lay aside, but no own peng takes a fourth tile: there is no kong to send, so the offer is
// passed and the robot discards as usual instead of leaving the turn unanswered.
TEST(RobotPlay, AKongWithNothingToSendIsDeclined) {
  RobotTable t;
  t.Hand({0x81, 0x82, 0x83, 0x44, 0x45, 0x46, 0x27, 0x27, 0x27, 0x21, 0x22, 0x23, 0x15, 0x15});
  t.Offer({kKong, kPass}, ActJiaGang);
  AutoPlay(*t);
  const std::vector<MsgInfo> sent = t.Sent();
  ASSERT_EQ(Commands(sent), (std::vector<int16_t>{CmdClaim, CmdDiscard}));
  EXPECT_EQ(sent[0].value[0], ActPass);
  EXPECT_EQ(sent[1].value[3], 0x4015);
}

TEST(RobotPlay, TakesAChiWithThePartnersTheEvaluatorChose) {
  RobotTable t;
  t.Hand({0x81, 0x82, 0x83, 0x44, 0x45, 0x46, 0x27, 0x27, 0x27, 0x11, 0x11, 0x24, 0x26});
  t.Offer({kChi, kPass}, ActChi);
  t.OnOffer(0x25);
  AutoPlay(*t);
  const std::vector<MsgInfo> sent = t.Sent();
  ASSERT_EQ(Commands(sent), std::vector<int16_t>{CmdClaim});
  EXPECT_EQ(sent[0].value[0], ActChi);
  const TableState& s = t.state();
  EXPECT_EQ(s.claim.ChiOptions[0], s.custom[0].handStart + 11);
  EXPECT_EQ(s.claim.ChiOptions[1], s.custom[0].handStart + 12);
}

TEST(RobotPlay, AnAnsweredOfferIsNotAnsweredAgain) {
  RobotTable t;
  t.Hand13();
  t.Offer({kPeng, kPass}, ActPeng);
  t.OnOffer(0x11);
  t.state().claim.ClaimAnswered = kTrue;
  AutoPlay(*t);
  EXPECT_TRUE(t.Sent().empty());
}

TEST(RobotPlay, LocksTheHandAfterTheOwnChi) {
  RobotTable t;
  t.Hand14();
  t.Offer({kPass});
  t.state().claim.ChiLockPending = kTrue;
  AutoPlay(*t);
  EXPECT_EQ(t.state().claim.HandLocked, kTrue);
}

TEST(RobotPlay, APengWeighedWithoutThePairBringsTheLobbyBackAndEnds) {
  RobotTable t;
  t.Hand13();
  t.Offer({kPeng, kPass}, ActPeng);
  t.OnOffer(0x16);  // the hand holds one green dragon
  EXPECT_THROW(AutoPlay(*t), ProgramEnded);
  EXPECT_EQ(t.platform.exitStatus, 1);
  ASSERT_FALSE(t.ports.Lobby().received.empty());
  EXPECT_EQ(t.ports.Lobby().received.back().message, (WindowMessage{WM_SYSCOMMAND, SC_RESTORE, 0}));
}

TEST(RobotPlay, DiscardsTheLastSlotWhenNoSlotHoldsTheChosenTile) {
  SeatHand own;
  own.handStart = 2;
  own.handCount = 3;
  own.mj[2].value = 0x21;
  own.mj[3].value = 0x4022;  // compared by its low byte
  own.mj[4].value = 0x22;
  EXPECT_EQ(RobotDiscardSlot(own, 0x21), 2);
  EXPECT_EQ(RobotDiscardSlot(own, 0x22), 3);
  EXPECT_EQ(RobotDiscardSlot(own, 0x35), 4);
}

// Robot mode shortens the turn set by the login to 1 second and the pause before the next
// hand to 5; off, both come from the server and the 15-second default.
TEST(RobotSwitch, ShortensTheTurnAndThePauseBetweenHands) {
  struct Case {
    int16_t robotMode;
    int16_t turnSeconds;
    int16_t readySeconds;
  };
  for (Case c : {Case{0, 6, 15}, Case{kTrue, 1, 5}, Case{1, 6, 15}}) {
    SCOPED_TRACE(c.robotMode);
    testing::DispatchTable t;
    t.state().robot.RobotMode = c.robotMode;
    EXPECT_FALSE(t.Dispatch(testing::ServerFrame(CmdLogin, 1, {0, 6, 0, 1})));
    EXPECT_EQ(t.state().countdown.TurnSeconds, c.turnSeconds);
    EXPECT_EQ(t.state().countdown.LoginTurnSeconds, c.turnSeconds);
    StartReadyCountdown(*t);
    EXPECT_EQ(t.state().countdown.CountdownSeconds, c.readySeconds);
  }
}

}  // namespace
}  // namespace varlemo
