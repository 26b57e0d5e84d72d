#include <cctype>
#include <string>

#include "core/ignore_errors.h"
#include "core/lobby.h"
#include "core/lobby_exit.h"
#include "core/robot_turn.h"
#include "core/status_lines.h"
#include "dispatch/server_handlers.h"
#include "link/client.h"
#include "platform/int_math.h"
#include "windows/chat/incoming_chat.h"
#include "windows/notice/notice.h"

namespace varlemo {
namespace {

constexpr int16_t kLoginAccepted = 1;
constexpr int16_t kGameStartFailed = 2;

void ClearStatusLines(Client& client) {
  client.ui.Sysmsg(0).items.clear();
  client.ui.Sysmsg(1).items.clear();
}

// The banner is opened only at an absolute web address: "http://" or "https://", a host,
// and nothing but visible ASCII. Anything else (a local file, a script, another scheme)
// would have the banner load what the server names on this machine.
bool IsWebAddress(const std::string& url) {
  std::string lower;
  for (char ch : url) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte <= ' ' || byte >= 0x7F) return false;
    lower += static_cast<char>(std::tolower(byte));
  }
  for (const std::string scheme : {"http://", "https://"}) {
    if (!lower.starts_with(scheme)) continue;
    const std::string rest = lower.substr(scheme.size());
    const size_t hostEnd = rest.find_first_of("/?#");
    return !rest.empty() && hostEnd != 0;
  }
  return false;
}

// The server's banner page on the web banner, whose own events show it once it has loaded
// (a blank browser never covers the banner place while the page loads or fails). A failure to
// open it changes nothing else.
void OpenBanner(Client& client) {
  LoginState& login = client.state.login;
  if (login.BannerURL.empty()) return;
  if (!IsWebAddress(login.BannerURL)) {
    client.platform.Log("the server's banner address is not a web address; no banner");
    client.ui.WebBrowser1.Visible = false;
    login.BannerFailed = kTrue;
    return;
  }
  Platform& p = client.platform;
  IgnoreErrors(p, "banner", [&] {
    // The page is drawn for the place it shows in, at the table's scale.
    p.Banner().SetViewSize(client.ui.WebBrowser1.Width, client.ui.WebBrowser1.Height);
    p.Banner().Navigate(login.BannerURL);
  });
}

void Accept(Client& client, const incoming::Login& login) {
  TableState& s = client.state;
  s.login.LoginOK = kTrue;
  ClearStatusLines(client);
  client.ui.Sysmsg(0).items.push_back("连接服务器成功！");
  client.ui.Sysmsg(1).items.push_back("蹲、拉、跑底金各×10，自摸牛子翻倍！");
  // Once a hand has started in this run, a later login (after the lobby's join) keeps the
  // values in force and tells the lobby nothing.
  if (s.login.GameStarted != 0) return;
  PostLobbyMessage(client, LM_ONLINE);
  s.countdown.TurnSeconds = s.robot.RobotMode == kTrue ? kRobotTurnSeconds : login.turnSeconds;
  s.countdown.LoginTurnSeconds = s.countdown.TurnSeconds;
  s.countdown.TimeoutLimit = login.timeoutLimit;
  s.login.BannerURL = login.banner;
  OpenBanner(client);
}

// The server turned the client away: the lobby hears it, the reason stays on the status
// line, the lobby window comes back and the program ends.
[[noreturn]] void Refuse(Client& client, const std::string& reason) {
  PostLobbyMessage(client, LM_JOIN);
  ClearStatusLines(client);
  client.ui.Sysmsg(0).items.push_back(reason);
  RestoreLobbyAndEnd(client, "the server refused the login: " + reason);
}

}  // namespace

void OnLogin(Client& client, const incoming::Login& login) {
  TableState& s = client.state;
  client.TimerKeepAlive->SetEnabled(true);
  CloseNotice(client.windows.frmOtherExit);
  s.hand.juNum = 0;
  s.login.FirstStart = kTrue;
  s.login.LoginPending = kFalse;
  switch (login.result) {
    case kLoginAccepted:
      Accept(client, login);
      break;
    case kGameStartFailed:
      Refuse(client, "启动游戏失败，请重新在大厅就座后进入游戏！");
    default:
      Refuse(client, "验证错误，请重新登陆游戏！");
  }
}

// A chat line that cannot be shown is logged and costs the table nothing.
void OnChat(Client& client, const incoming::Chat& chat) {
  try {
    ShowIncomingChat(client, client.windows.chat, client.bubbles, chat);
  } catch (const ClientError& e) {
    client.platform.Log(std::string("chat display failed: ") + e.what());
  }
}

}  // namespace varlemo
