#include <string>

#include "core/lobby_exit.h"
#include "core/status_lines.h"
#include "core/utilities.h"
#include "dispatch/command_groups.h"
#include "dispatch/table_exit.h"
#include "link/client.h"
#include "link/leave_table.h"
#include "link/link_check.h"
#include "platform/gbk.h"
#include "platform/int_math.h"

namespace varlemo {
namespace {

constexpr size_t kNoticeOffset = 16;
// Characters start before this byte; a pair that starts just before it takes it.
constexpr size_t kNoticeEnd = 216;
constexpr uint8_t kLeadByte = 0x80;
constexpr float kPauseBeforeNotice = 2.0f;
constexpr size_t kReconnectAnswerByte = 15;
constexpr uint8_t kReconnectAccepted = 1;

// The notice's text, GBK on the wire, up to its first zero byte. A byte of 0x80 or more leads
// a pair; a pair that is not GBK shows as "?" and the text goes on after it.
std::string NoticeText(const LinkState& link) {
  std::string text;
  size_t k = kNoticeOffset;
  while (k < kNoticeEnd && link.RawPacket[k] != 0) {
    const size_t bytes = link.RawPacket[k] >= kLeadByte ? 2 : 1;
    std::string raw;
    for (size_t b = k; b < k + bytes; ++b) raw += static_cast<char>(link.RawPacket[b]);
    const std::string character = GbkToUtf8(raw);
    // A pair that does not convert (its second byte may even be zero) is one "?".
    text += bytes == 2 && character.front() == '?' ? "?" : character;
    k += bytes;
  }
  return text;
}

// A notice from the server ends the game at this table: after a pause the avatars go, the
// notice shows its text and the client leaves the table.
void OnServerNotice(Client& client, MsgInfo& /*rinfo*/) {
  TableState& s = client.state;
  StopLinkCheck(client);
  s.countdown.ReadyCountdownOn = false;
  s.login.GameRunning = kFalse;
  SleepSeconds(client.Loop(), kPauseBeforeNotice);
  const std::string text = NoticeText(client.link);
  for (long pos = 0; pos <= 3; ++pos) client.ui.Tou(pos).picture = {};
  ShowExitNotice(client, text);
  SendLeaveTable(client);
}

// The server's answer to a reconnect: taken back, the client is logged in again; refused, it
// ends after telling the player.
void OnReconnectResult(Client& client, MsgInfo& /*rinfo*/) {
  if (client.link.RawPacket[kReconnectAnswerByte] != kReconnectAccepted)
    EndAfterMessageBox(client, "重连服务器失败，退出后请重新入座！", true);
  client.ui.Sysmsg(1).items.clear();
  SetStatusLine(client, 0, "正在重连服务器，请等待...！");
  client.state.login.LoginOK = kTrue;
  client.state.login.Reconnected = kTrue;
}

}  // namespace

void AddNoticeCommands(CommandTable& table) {
  table.Add(CmdServerNotice, OnServerNotice);
  table.Add(CmdReconnectResult, OnReconnectResult);
}

}  // namespace varlemo
