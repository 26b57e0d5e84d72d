#include <string>

#include "core/hand_animations.h"
#include "core/lobby_exit.h"
#include "core/seat_bubbles.h"
#include "core/seat_reset.h"
#include "core/table_reset.h"
#include "core/tiles.h"
#include "core/wild_tile_panel.h"
#include "dispatch/server_handlers.h"
#include "input/side_bet.h"
#include "link/client.h"
#include "platform/int_math.h"
#include "windows/claim_buttons/claim_buttons.h"
#include "windows/quit_dialog/quit_dialog.h"

namespace varlemo {
namespace {

constexpr long kWallSize = 144;
// The tail lies one column of three behind the head.
constexpr long kTailBehindHead = 141;
// The side-bet bubbles: 跑, 蹲庄 (the dealer's bid) and 拉庄 (anyone else's), for the left
// seat; the opposite and right seats' follow each.
constexpr long kRunBubble = 456;
constexpr long kSquatBubble = 444;
constexpr long kPullBubble = 447;
constexpr int16_t kBidRun = 2;
// The round wind's pictures follow this one, East first.
constexpr int16_t kRoundWindBeforeEast = 344;

// The ordinary remainder, 0..m-1.
long Remainder(long a, long m) {
  return ((a % m) + m) % m;
}

// The wall head from the dealer's relative position and the four dice: the first roll picks
// the side where the wall is broken, all four dice how far along it. Only a dealer at the
// own seat with two sixes makes the side's term negative; its remainder is taken as the
// ordinary one, which gives the same head.
int16_t WallHead(long dealerPos, long d0, long d1, long d2, long d3) {
  const long side = Remainder(dealerPos + 11 - d0 - d1, 4);
  return static_cast<int16_t>(Remainder(3 * (12 * side + d0 + d1 + d2 + d3), kWallSize));
}

// The round wind's picture is kept on its indicator, which stays hidden.
void KeepRoundWind(Client& client) {
  Control& circle = client.ui.imgCircle;
  circle.Visible = false;
  LoadResPicture(client.pictures, circle, client.state.hand.RoundWindPic);
  circle.BringToFront();
}

// Finds the dealer among the seats, rolls the dice and sets the wall's head and tail; false
// when no seat of the table holds the dealer's seat bit.
bool StartAtTheDealer(Client& client, const incoming::HandStart& start) {
  TableState& s = client.state;
  for (long r = 0; r <= 3; ++r) {
    if (s.custom[r].seat != start.dealer) continue;
    s.custom[r].dealer = kTrue;
    Checked<int16_t, 0, 11> d;
    for (long k = 0; k < 4; ++k) d[k] = start.dice[static_cast<size_t>(k)];
    RollDice(client, static_cast<int16_t>(r), d);
    s.hand.MJPOINT = WallHead(r, d[0], d[1], d[2], d[3]);
    s.hand.MJFIRST = static_cast<int16_t>((s.hand.MJPOINT + kTailBehindHead) % kWallSize);
    return true;
  }
  return false;
}

}  // namespace

void OnHandStart(Client& client, const incoming::HandStart& start) {
  TableState& s = client.state;
  TableControls& ui = client.ui;
  s.hand.RoundWindPic = static_cast<int16_t>(start.roundWind + kRoundWindBeforeEast);
  CloseQuitDialogIfShown(client.windows.frmExit);
  s.login.TableClosed = kFalse;
  // The draws of the hand start the camera again.
  if (s.login.CameraOn != 0) client.platform.Video().StopCapture();
  if (s.login.WatchMode == kTrue) {
    ResetHand(client);
    ResetTable(client);
    ResetSeats(client);
    s.login.NewHandReady = kTrue;
  }
  s.hand.BlinkOn = true;
  s.hand.BlinkTicks = 0;
  s.login.GameStarted = 1;
  s.login.GameRunning = kTrue;
  for (long i = 0; i <= 3; ++i) ui.OK(i).Visible = false;
  s.hand.HandInProgress = kTrue;
  s.hand.juNum = ToInt16(s.hand.juNum + 1L);
  s.robot.SeenCount.Fill(0);
  ResetTable(client);
  BuildWall(client);
  KeepRoundWind(client);
  if (!StartAtTheDealer(client, start)) EndAfterMessageBox(client, "有玩家退出，游戏结束！", true);
  ui.ZhiNan.Visible = true;
  ui.Host.Visible = true;
  ui.Zhuang.Visible = true;
  ui.Zhuang.BringToFront();
  PutAwayClaimButtons(client, client.windows.claimButtons);
  OpenSideBetPrompt(client, s.custom[0].seat == start.dealer);
}

// Another player's side bet shows as a bubble beside his avatar; the own bid shows nothing.
void OnSideBet(Client& client, const incoming::SideBet& bet) {
  TableState& s = client.state;
  TableControls& ui = client.ui;
  const long p = RelPosOf(s.custom[0].seat, bet.seat);
  for (long pos = 1; pos <= 3; ++pos)
    PlaceBesideSeat(client, ui.Speak(pos - 1), pos, kBubbleRightLeft);
  if (p == 0) return;
  long first = kPullBubble;
  if (bet.bid == kBidRun)
    first = kRunBubble;
  else if (s.custom[p].dealer != 0)
    first = kSquatBubble;
  // Without its picture the bubble does not show, rather than show an earlier word.
  if (!LoadBubblePicture(client, p, first + p - 1)) return;
  Control& bubble = ui.Speak(p - 1);
  bubble.Visible = true;
  bubble.BringToFront();
}

void OnWildTile(Client& client, const incoming::WildTile& wild) {
  HandState& h = client.state.hand;
  h.FlippedTile = wild.flipped;
  h.WildTile = wild.wild;
  // The wild tile shows on its panel all hand long, as a restored table shows it.
  if (IsPanelTile(h.WildTile)) ShowWildTilePanel(client);
}

}  // namespace varlemo
