#include <string>

#include "core/lobby_exit.h"
#include "core/utilities.h"
#include "dispatch/reconnect_status.h"
#include "dispatch/server_handlers.h"
#include "dispatch/table_exit.h"
#include "link/client.h"
#include "link/leave_table.h"
#include "link/link_check.h"
#include "platform/int_math.h"

namespace varlemo {
namespace {

constexpr float kPauseBeforeNotice = 2.0f;

}  // namespace

// A notice from the server ends the game at this table: after a pause the avatars go, the
// notice shows its text and the client leaves the table.
void OnServerNotice(Client& client, const incoming::ServerNotice& notice) {
  TableState& s = client.state;
  StopLinkCheck(client);
  s.countdown.ReadyCountdownOn = false;
  s.login.GameRunning = kFalse;
  SleepSeconds(client.Loop(), kPauseBeforeNotice);
  for (long pos = 0; pos <= 3; ++pos) client.ui.Tou(pos).picture = {};
  ShowExitNotice(client, notice.text);
  SendLeaveTable(client);
}

// The server's answer to a reconnect: taken back, the client is logged in again; refused, it
// ends after telling the player.
void OnReconnectResult(Client& client, const incoming::ReconnectResult& result) {
  if (!result.accepted) EndAfterMessageBox(client, "重连服务器失败，退出后请重新入座！", true);
  ShowReconnectWait(client);
  client.state.login.LoginOK = kTrue;
  client.state.login.Reconnected = kTrue;
}

}  // namespace varlemo
