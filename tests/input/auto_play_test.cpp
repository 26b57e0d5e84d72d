// The play on a turn time-out: what it withdraws, sends and lays, called directly and through
// the main loop's turn countdown as the program wires it.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/lobby.h"
#include "input/auto_play.h"
#include "input/turn_table.h"
#include "wiring/wire_client.h"

namespace varlemo {
namespace {

using testing::TurnTable;

TEST(AutoPlay, AfterTheOwnDrawPassesThenDiscardsTheDrawnTileWhereItLies) {
  TurnTable t;
  t.Hand14();
  t.OpenOffer();
  std::vector<double> lefts;
  for (long k = 0; k < 13; ++k) lefts.push_back(t.Tile(t.OwnImage(k)).Left);
  const int16_t drawn = t.DrawnImage();

  AutoPassAndDiscard(*t);

  const std::vector<MsgInfo> sent = t.Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].itype, CmdClaim);
  EXPECT_EQ(sent[0].value[0], ActPass);
  EXPECT_EQ(sent[1].itype, CmdDiscard);
  EXPECT_EQ(sent[1].seat, 1);
  EXPECT_EQ(sent[1].value[3], 0x4089);
  const TableState& s = t.state();
  EXPECT_EQ(s.hand.LastDiscardImage, drawn);
  EXPECT_EQ(s.hand.LastDiscardPos, 0);
  EXPECT_EQ(s.hand.MustDiscard, kFalse);
  EXPECT_EQ(s.custom[0].handCount, 13);
  // The drawn tile lies face up in the middle at river size, centred by its standing size.
  const Control& tile = t.Tile(drawn);
  EXPECT_DOUBLE_EQ(tile.Left, 488);
  EXPECT_DOUBLE_EQ(tile.Top, 345);
  EXPECT_DOUBLE_EQ(tile.Width, 36);
  EXPECT_DOUBLE_EQ(tile.Height, 50);
  EXPECT_TRUE(tile.Visible);
  EXPECT_EQ(tile.ZIndex(), 0);
  EXPECT_EQ(tile.picture.resourceId, 201 + 3 * 9 + 9 - 1);
  // The rest of the hand is neither sorted nor laid again.
  for (long k = 0; k < 13; ++k)
    EXPECT_DOUBLE_EQ(t.Tile(t.OwnImage(k)).Left, lefts[static_cast<size_t>(k)]);
}

TEST(AutoPlay, OnAnotherSeatsDiscardOnlyPasses) {
  TurnTable t;
  t.Hand13();
  t.OpenOffer();
  t.state().hand.MustDiscard = kTrue;  // kept: nothing is discarded
  AutoPassAndDiscard(*t);
  EXPECT_EQ(t.SentCommands(), std::vector<int16_t>{CmdClaim});
  EXPECT_EQ(t.state().hand.MustDiscard, kTrue);
  EXPECT_EQ(t.state().custom[0].handCount, 13);
  EXPECT_EQ(t.state().claim.ClaimAnswered, kTrue);
}

TEST(AutoPlay, AnAnsweredOfferGetsNoSecondAnswer) {
  TurnTable t;
  t.Hand14();
  t.OpenOffer();
  t.state().claim.ClaimAnswered = kTrue;
  AutoPassAndDiscard(*t);
  EXPECT_EQ(t.SentCommands(), std::vector<int16_t>{CmdDiscard});
}

// The claim buttons go grey and away but keep their enabled state; the option thumbnails go
// away disabled.
TEST(AutoPlay, WithdrawsTheButtonsAndThumbnails) {
  TurnTable t;
  t.Hand13();
  t.OpenOffer();
  t->windows.claimButtons.Operation(0).Enabled = false;
  t.ShowEveryThumbnail();
  AutoPassAndDiscard(*t);
  for (long k = 0; k <= 4; ++k) {
    EXPECT_FALSE(t->windows.claimButtons.Operation(k).Visible) << k;
    EXPECT_EQ(t->windows.claimButtons.Operation(k).Enabled, k != 0) << k;
  }
  t.ExpectGreyButtonsAndNoThumbnails();
}

TEST(AutoPlay, LocksTheHandAfterTheOwnChiWithOrWithoutADiscard) {
  for (bool ownDraw : {false, true}) {
    TurnTable t;
    ownDraw ? t.Hand14() : t.Hand13();
    t.OpenOffer();
    t.state().claim.ChiLockPending = kTrue;
    AutoPassAndDiscard(*t);
    EXPECT_EQ(t.state().claim.HandLocked, kTrue) << ownDraw;
  }
}

TEST(AutoPlay, AnErrorBringsTheLobbyBackAndEnds) {
  TurnTable t;
  t.Hand14();
  t.OpenOffer();
  t.state().custom[0].handCount = 20;  // the last slot would lie past the hand's 21 slots
  t.state().custom[0].handStart = 4;
  EXPECT_THROW(AutoPassAndDiscard(*t), ProgramEnded);
  EXPECT_EQ(t.platform.exitStatus, 1);
  ASSERT_FALSE(t.ports.Lobby().received.empty());
  EXPECT_EQ(t.ports.Lobby().received.back().message, (WindowMessage{WM_SYSCOMMAND, SC_RESTORE, 0}));
}

// The turn countdown of the main loop runs out: on the wire the pass, then the discard of the
// drawn tile, one frame per tick.
TEST(AutoPlay, ATurnLeftToRunOutPlaysItselfOnTheWire) {
  TurnTable t;
  WireClient(*t);  // the time-out port as the program fills it
  headless::SocketPeer& server = t.platform.Peer();
  t->link.GameLinkReady = kTrue;
  server.connectDelay = 0;
  t->Winsock1->Connect("192.0.2.20", 5000);
  t.platform.Loop().RunFor(0);
  t->TimerBong->SetEnabled(true);
  t.Hand14();
  t.OpenOffer();
  const int16_t drawn = t.DrawnImage();

  t.platform.Loop().RunFor(t.state().countdown.TurnSeconds + 1.5);

  const std::vector<uint8_t> bytes = server.TakeSent();
  ASSERT_EQ(bytes.size(), 2u * PacketSize);
  Frame first, second;
  std::copy_n(bytes.begin(), PacketSize, first.begin());
  std::copy_n(bytes.begin() + PacketSize, PacketSize, second.begin());
  const MsgInfo pass = TurnTable::AsTheServerReadsIt(first);
  const MsgInfo discard = TurnTable::AsTheServerReadsIt(second);
  EXPECT_EQ(pass.itype, CmdClaim);
  EXPECT_EQ(pass.value[0], ActPass);
  EXPECT_EQ(discard.itype, CmdDiscard);
  EXPECT_EQ(discard.value[3], 0x4089);
  EXPECT_EQ(t.state().claim.ActionPhase, 3);
  EXPECT_DOUBLE_EQ(t.Tile(drawn).Left, 488);
  // A press after the time-out does nothing.
  t.Tile(t.OwnImage(0)).events.mouseDown(MouseButton::Left, 0, 1, 1);
  t.platform.Loop().RunFor(1);
  EXPECT_TRUE(server.TakeSent().empty());
}

}  // namespace
}  // namespace varlemo
