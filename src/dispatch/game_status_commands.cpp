#include <string>
#include <vector>

#include "core/lobby_exit.h"
#include "core/status_lines.h"
#include "core/tiles.h"
#include "core/utilities.h"
#include "dispatch/dealer_wind.h"
#include "dispatch/server_handlers.h"
#include "dispatch/table_exit.h"
#include "link/client.h"
#include "link/leave_table.h"
#include "link/link_check.h"
#include "platform/int_math.h"
#include "windows/boards/boards.h"

namespace varlemo {
namespace {

constexpr int16_t kPlayersLeft = 1;
constexpr int16_t kDealerAnnounced = 2;
constexpr float kPauseBeforeNotice = 2.0f;
const std::string kFullWidthComma = "，";

// The seats a status names are the ones that stay; the others are gone.
uint8_t GoneSeats(uint8_t staying) {
  return static_cast<uint8_t>(15 - (staying & 15));
}

// The relative position of server seat index k.
long PosOfIndex(const TableState& s, long k) {
  return (BitToIndex(s.custom[0].seat) + 4 - k) % 4;
}

void DecreasePlayerCount(TableState& s) {
  s.seating.PlayerCount = ToInt16(s.seating.PlayerCount - 1L);
}

// Players left the table: the own seat among them, as the highest seat gone, ends the
// program at once; otherwise the table is emptied, the game is over and the client leaves.
void PlayersLeft(Client& client, uint8_t staying) {
  TableState& s = client.state;
  if ((staying & 15) == 15) return;
  const uint8_t gone = GoneSeats(staying);
  s.countdown.ReadyCountdownOn = false;
  s.login.GameRunning = kFalse;
  if (PosOfIndex(s, BitToIndex(gone)) == 0) {
    client.Winsock1->Close();
    client.ui.MainForm.Unload();
    EndWithoutMessage(client, "the own seat left the table");
  }
  s.login.NewHandReady = kFalse;
  std::string list;
  for (long k = 0; k <= 3; ++k) {
    if ((gone & (1 << k)) == 0) continue;
    list += s.pinfo[PosOfIndex(s, k)].nickname + ",";
    DecreasePlayerCount(s);
  }
  for (long pos = 1; pos <= 3; ++pos) ClearPlayerSlot(client, pos);
  SetStatusLine(client, 0, list + "退出了游戏！ " + ClockText(client));
  SetStatusLine(client, 1, list + "请退出重新开始游戏.");
  ShowHistoryBoard(client, client.windows.boards);
  SleepSeconds(client.Loop(), kPauseBeforeNotice);
  s.hand.juNum = 0;
  ShowExitNotice(client, "玩家" + list + "退出了游戏！游戏结束！");
  SendLeaveTable(client);
  if (s.login.WatchMode == kTrue) EndWatching(client);
}

// The dealer plate shows the dealer's wind, and the first seat record holding the dealer's
// seat takes the dealer's mark; no other mark changes.
void DealerAnnounced(Client& client, uint8_t dealer) {
  TableState& s = client.state;
  const uint8_t d = dealer & 15;
  client.ui.Zhuang.Caption = DealerWindName(d);
  for (long r = 0; r <= 3; ++r) {
    if (s.custom[r].seat != d) continue;
    s.custom[r].dealer = kTrue;
    break;
  }
}

// Players without enough coins must leave: the others among them are named and their places
// emptied, the connection closes, and the notice says who it was.
void CoinsShort(Client& client, uint8_t staying) {
  TableState& s = client.state;
  s.hand.juNum = 0;
  s.login.GameRunning = kFalse;
  const uint8_t gone = GoneSeats(staying);
  const uint8_t ownSeat = s.custom[0].seat;
  std::vector<std::string> names;
  for (long k = 0; k <= 3; ++k) {
    const auto bit = static_cast<uint8_t>(1 << k);
    if ((gone & bit) != 0 && bit != ownSeat) names.push_back(s.pinfo[PosOfIndex(s, k)].nickname);
  }
  std::string others;
  for (const std::string& name : names)
    others += (others.empty() ? "玩家" : kFullWidthComma) + name;
  const std::string ownPart = (gone & ownSeat) != 0 ? kFullWidthComma + s.custom[0].userName : "";
  SetStatusLine(client, 0, (others.empty() ? "玩家" : others) + ownPart + "金币不够，退出游戏！");
  s.countdown.ReadyCountdownOn = false;
  for (long pos = 1; pos <= 3; ++pos) {
    if ((s.custom[pos].seat & gone) == 0) continue;
    s.login.NewHandReady = kFalse;
    DecreasePlayerCount(s);
    ClearPlayerSlot(client, pos);
  }
  if (client.ui.MainForm.windowState != WindowState::Minimized) {
    ShowScoreBoard(client.windows.boards);
  }
  StopLinkCheck(client);
  client.Winsock1->Close();
  SleepSeconds(client.Loop(), kPauseBeforeNotice);
  std::string notice;
  if (ownPart.empty())
    notice = others + "的金币不够，退出游戏！游戏结束！";
  else if (others.empty())
    notice = "您的金币不够，退出游戏！游戏结束！";
  else
    notice = others + "以及您的金币不够，退出游戏！游戏结束！";
  ShowExitNotice(client, notice);
  // The connection is closed already, so no leave frame goes out.
  SendLeaveTable(client);
  if (s.login.WatchMode == kTrue) EndWatching(client);
}

}  // namespace

void OnGameStatus(Client& client, const incoming::GameStatus& status) {
  switch (status.status) {
    case 0:
      return;
    case kPlayersLeft:
      PlayersLeft(client, status.staying);
      return;
    case kDealerAnnounced:
      DealerAnnounced(client, status.staying);
      return;
    default:
      CoinsShort(client, status.staying);
      return;
  }
}

}  // namespace varlemo
