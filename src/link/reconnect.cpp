#include "link/reconnect.h"

#include <string>

#include "core/event_waits.h"
#include "core/lobby_exit.h"
#include "core/picture_store.h"
#include "core/seat_reset.h"
#include "core/status_lines.h"
#include "core/table_reset.h"
#include "core/window_alpha.h"
#include "link/client.h"
#include "link/game_connection.h"
#include "link/leave_table.h"
#include "link/lobby_window.h"
#include "protocol/client_frames.h"

namespace varlemo {
namespace {

constexpr int kCountdownMs = 1000;
constexpr int kAttemptMs = 3000;
constexpr int16_t kMaxTries = 16;
constexpr double kButtonWidth = 65;
constexpr double kButtonHeight = 30;
const std::string kDefaultTitle;  // the program's own title

// The reconnect window's handlers trap nothing: an error ends the program with its message.
template <typename Handler>
void RunHandler(Client& client, const char* name, Handler&& handler) {
  try {
    handler();
  } catch (const ClientError& e) {
    EndOnUntrappedError(client, name, e.what());
  }
}

void ShowCountdown(ReconnectWindow& window) {
  window.lbTime.Caption = std::to_string(window.ReconnectCountdown) + " 秒后自动重连";
}

// The countdown is over (or the player asked): an attempt every three seconds from now on.
void StartAttempts(ReconnectWindow& window) {
  window.TimerReconnect->SetEnabled(false);
  window.ReconnectCountdown = 1;
  ShowCountdown(window);
  window.TimerCount->SetEnabled(true);
  window.Visible = false;
}

// Connected again means the game link is up: through a proxy, the tunnel and not just the
// connection to the proxy, so a refused negotiation counts as a failed attempt.
bool GameLinkUp(const Client& client) {
  return client.Winsock1->State() == kTcpConnected && client.link.GameLinkReady != 0;
}

}  // namespace

void InstallReconnectWindow(Client& client) {
  ReconnectWindow& window = client.frmReconnect;
  window.TimerReconnect = client.Loop().CreateTimer();
  window.TimerReconnect->SetInterval(kCountdownMs);
  window.TimerReconnect->onTimer = [&client] {
    RunHandler(client, "frmReconnect.TimerReconnect",
               [&] { frmReconnect_TimerReconnect_Timer(client); });
  };
  window.TimerCount = client.Loop().CreateTimer();
  window.TimerCount->SetInterval(kAttemptMs);
  window.TimerCount->onTimer = [&client] {
    RunHandler(client, "frmReconnect.TimerCount", [&] { frmReconnect_TimerCount_Timer(client); });
  };
  window.onLoad = [&client] { frmReconnect_Form_Load(client); };
  // The window's timers go with it.
  window.onUnload = [&window] {
    window.TimerReconnect->SetEnabled(false);
    window.TimerCount->SetEnabled(false);
  };
  window.pbReconnect.events.click = [&client] {
    RunHandler(client, "frmReconnect.pbReconnect", [&] { frmReconnect_pbReconnect_Click(client); });
  };
  // Giving up leaves the table: during a wait (a reconnect's connect, a frame handler's) it
  // runs once the waits are over, unless the window has closed meanwhile.
  window.pbCancel.events.click = [&client] {
    RunOutsideWaits(client, HeldKind::Leave, [&client] {
      if (!client.frmReconnect.loaded) return;
      RunHandler(client, "frmReconnect.pbCancel", [&] { frmReconnect_pbCancel_Click(client); });
    });
  };
}

void LoadReconnectWindow(Client& client) {
  ReconnectWindow& window = client.frmReconnect;
  const bool idle =
      !window.TimerReconnect->Enabled() && !window.TimerCount->Enabled() && !window.AttemptRunning;
  if (window.loaded && idle) window.Unload();
  window.Load();
}

void ReconnectServer(Client& client, std::array<uint8_t, PacketSize>& packet) {
  client.ui.Sysmsg(1).items.clear();
  SetStatusLine(client, 0, "正在重新连接服务器...");
  packet = BuildReconnectPacket(packet, client.link.SessionBytes);
  client.link.GameLinkReady = -1;
  client.Winsock1->Close();
  OpenGameConnection(client);
}

void frmReconnect_Form_Load(Client& client) {
  ReconnectWindow& window = client.frmReconnect;
  MakeDialogTranslucent(client.platform, window);
  for (Control* button : {&window.pbReconnect, &window.pbCancel}) {
    button->Width = kButtonWidth;
    button->Height = kButtonHeight;
  }
  LoadResPicture(client.pictures, window.pbReconnect, ResId(client.images.ResDialog[0]));
  LoadResPicture(client.pictures, window.pbCancel, ResId(client.images.ResDialog[2]));
  window.ReconnectTries = 0;
  window.ReconnectCountdown = 1;
  ShowCountdown(window);
  window.TimerReconnect->SetEnabled(true);
  window.TimerCount->SetEnabled(false);
}

void frmReconnect_TimerReconnect_Timer(Client& client) {
  ReconnectWindow& window = client.frmReconnect;
  window.ReconnectCountdown = ToInt16(window.ReconnectCountdown - 1L);
  ShowCountdown(window);
  if (window.ReconnectCountdown > 0) return;
  StartAttempts(window);
}

void frmReconnect_TimerCount_Timer(Client& client) {
  ReconnectWindow& window = client.frmReconnect;
  if (GameLinkUp(client)) {
    window.Unload();
    return;
  }
  if (window.ReconnectTries >= kMaxTries) {
    window.TimerCount->SetEnabled(false);
    client.Winsock1->Close();  // an attempt still under way does not outlive the box
    ShowBoxWaiting(client, "重连失败，请检查您的网络！", kDefaultTitle, kMbOk);
    RestoreLobbyWindow(client);
    client.platform.EndProgram(1);
  }
  if (client.state.login.GameRunning == 0) {
    window.TimerCount->SetEnabled(false);  // no game any more: the window idles
    return;
  }
  window.ReconnectTries = ToInt16(window.ReconnectTries + 1L);
  // An attempt through a proxy waits with events running: the next tick comes three seconds
  // after it, never inside it.
  window.TimerCount->SetEnabled(false);
  window.AttemptRunning = true;
  struct Done {
    ReconnectWindow& window;
    ~Done() {
      window.AttemptRunning = false;
      if (window.loaded) window.TimerCount->SetEnabled(true);
    }
  } done{window};
  ReconnectServer(client, client.link.LoginPacket);
}

void frmReconnect_pbReconnect_Click(Client& client) {
  StartAttempts(client.frmReconnect);
}

void frmReconnect_pbCancel_Click(Client& client) {
  if (client.Winsock1->State() != kTcpConnected) {
    client.ui.MainForm.SetWindowState(WindowState::Minimized);
    RestoreLobbyWindow(client);
    client.state.login.NewHandReady = 0;
    ResetSession(client);
    ResetSeats(client);
    ResetTable(client);
  }
  client.frmReconnect.Unload();
}

}  // namespace varlemo
