#include <optional>
#include <string>

#include "core/lobby.h"
#include "core/tiles.h"
#include "dispatch/next_hand.h"
#include "dispatch/player_display.h"
#include "dispatch/player_video.h"
#include "dispatch/profile_record.h"
#include "dispatch/seat_wind_step.h"
#include "dispatch/server_handlers.h"
#include "dispatch/watched_table.h"
#include "input/command_buttons.h"
#include "link/client.h"
#include "platform/int_math.h"

namespace varlemo {
namespace {

constexpr uint8_t kOwnProfile = 15;
constexpr uint8_t kJoinedWithoutSeat = 0;
// The table window comes up when this many other players have come to the table.
constexpr int16_t kOthersAtAFullTable = 3;

bool IsSeatBit(uint8_t seat) {
  return seat == 1 || seat == 2 || seat == 4 || seat == 8;
}

// Watch mode keeps the first four frames; the fourth rebuilds the watched table. A later
// frame is a player who took a seat on the rebuilt table: it goes on to that seat. False
// when this frame is only kept.
bool KeepWatchedFrame(Client& client, const Frame& frame) {
  Checked2<uint8_t, 0, 3, 0, 271>& kept = client.state.seating.WatchInfoPackets;
  constexpr long kKept = 4;
  long k = 0;
  while (k < kKept && CommandOf(kept.Row(k).Raw()) != 0) ++k;
  if (k == kKept) return true;
  kept.Row(k).Raw() = frame;
  if (k < 3) return false;
  RebuildWatchedTable(client);
  return true;
}

// The table is full: its window comes up in front of the lobby's.
void BringTableWindowUp(Client& client) {
  Form& window = client.ui.MainForm;
  window.SetWindowState(WindowState::Normal);
  MinimizeLobbyWindow(client);
  ++window.raiseRequests;  // raised and activated: the window takes the focus
}

// A player who came to the table before the seats are known takes the first free place on
// it. Nothing when the player is shown already, or when no place is free (the server should
// never send that; the own place is not given away).
std::optional<long> PlaceJoinedPlayer(Client& client, const std::string& name) {
  TableState& s = client.state;
  const TableControls& ui = client.ui;
  long pos = 1;
  if (s.seating.PlayerCount > 0) {
    for (long k = 1; k <= 3; ++k)
      if (!ui.Nid(k).Caption.empty() && s.custom[k].userName == name) return std::nullopt;
    pos = 0;
    for (long k = 1; k <= 3 && pos == 0; ++k)
      if (ui.Nid(k).Caption.empty()) pos = k;
    if (pos == 0) {
      client.platform.Log("player information of a newcomer with every place taken; ignored");
      return std::nullopt;
    }
  }
  s.custom[pos].userName = name;
  RequestSeatVideo(client, pos);
  s.seating.PlayerCount = ToInt16(s.seating.PlayerCount + 1L);
  if (s.seating.PlayerCount == kOthersAtAFullTable) BringTableWindowUp(client);
  return pos;
}

}  // namespace

// A player's information (command 20): the profile goes to the player's place on the table.
void OnPlayerInfo(Client& client, const incoming::PlayerInfo& info) {
  TableState& s = client.state;
  TableControls& ui = client.ui;
  s.login.TableClosed = kFalse;
  if (s.login.WatchMode == kTrue && !KeepWatchedFrame(client, info.frame)) return;
  const std::string& name = info.userName;
  if (s.seating.WindPickPending != 0)
    s.seating.SeatPacketCount = ToInt16(s.seating.SeatPacketCount + 1L);

  long pos = 0;
  if (info.seat == kOwnProfile) {
    s.buttons.AnNiuPressed[kStartButton] = kFalse;
  } else if (IsSeatBit(info.seat)) {
    ResetRemoteViews(client);
    if (info.seat == s.custom[0].seat) {
      RunSeatWindStepIfDue(client);
      return;
    }
    pos = RelPosOf(s.custom[0].seat, info.seat);
  } else if (info.seat == kJoinedWithoutSeat) {
    const std::optional<long> joined = PlaceJoinedPlayer(client, name);
    if (!joined) return;
    pos = *joined;
  }

  s.custom[pos].userName = name;
  if (pos == 0 && s.login.CameraOn == 0) StartCameraForOwnProfile(client);
  if (info.ready) {
    ui.OK(pos).Visible = true;
    ui.OK(pos).BringToFront();
  }
  TakeProfile(s.pinfo[pos], ProfileOf(info));
  ResetWhenOthersAreReady(client);
  ShowPlayerOnTable(client, pos);
  if (s.seating.PlayerCount == kOthersAtAFullTable && s.login.NewHandReady == 0) {
    ResetForNextHand(client);
    client.ui.Sysmsg(0).items.clear();
    client.ui.Sysmsg(0).items.push_back("游戏将在15秒内开始");
  }
  RunSeatWindStepIfDue(client);
}

}  // namespace varlemo
