#include "wiring/main_form.h"

#include <exception>
#include <string>

#include "core/command_line.h"
#include "core/event_waits.h"
#include "core/image_tables.h"
#include "core/lobby.h"
#include "core/sound.h"
#include "core/status_lines.h"
#include "core/table_layout.h"
#include "core/table_panels.h"
#include "core/window_fit.h"
#include "link/client.h"
#include "link/game_connection.h"
#include "link/lobby_window.h"
#include "platform/int_math.h"
#include "protocol/client_frames.h"

namespace varlemo {
namespace {

constexpr int16_t kTurnSeconds = 8;
constexpr int16_t kCaptionModeTurnSeconds = 2;
constexpr int32_t kRelayPort = 8888;
constexpr int16_t kRelayChannels = 3;
constexpr char kDefaultLobbyCaption[] = "Quenzhall";
constexpr int kFailureStatus = 1;

void SetStartValues(Client& client) {
  TableState& s = client.state;
  s.login.BannerFailed = 0;
  ResetGameLink(client);
  s.hand.BlinkOn = false;
  s.countdown.TurnCountdownOn = s.countdown.ReadyCountdownOn = false;
  s.claim.BubbleShown = 0;
  s.chat.ChatAllowed = kTrue;
  s.login.LoginPending = 0;
}

void LogInToVideoRelay(Client& client) {
  VideoComponent& relay = client.platform.Video();
  relay.SetRelayHost(client.config.GameServer.host);
  relay.SetRelayPort(kRelayPort);
  relay.SetChannelCount(kRelayChannels);
  relay.Login(client.state.custom[0].userName);
}

void ApplyCaptionRule(Client& client) {
  TableState& s = client.state;
  if (client.config.CaptionMode != 0) {
    SetTableWindowCaption(client, s.login.TableCaption);
    s.countdown.TurnSeconds = kCaptionModeTurnSeconds;
  } else {
    s.login.LobbyCaption = kDefaultLobbyCaption;
  }
}

// The lobby window the failure path looks for: the one the caption rule names, whether or
// not start-up got as far as applying it.
std::string LobbyCaptionOf(const std::string& line) {
  const LobbyCommandLine parsed = SplitCommandLine(line);
  const auto& f = parsed.fields;
  const bool captionMode = f.size() >= 11 && LeadingNumber(f[10]) == 1.0;
  if (!captionMode) return kDefaultLobbyCaption;
  return f.size() >= 12 ? f[11] : "";
}

// Start-up failed: back to the lobby and end, with one line for the operator. The reason
// names the field that failed, never its text.
[[noreturn]] void StartUpFailed(Client& client, const std::string& line, const std::string& why) {
  Platform& platform = client.platform;
  client.state.login.LobbyCaption = LobbyCaptionOf(line);
  const bool lobby = FindLobbyWindow(client) != 0;
  platform.Log("varlemo-table: start-up failed: " + why +
               (lobby ? "; back to the lobby" : "; no lobby window to go back to"));
  if (lobby) {
    try {
      RestoreLobbyWindow(client);
    } catch (const std::exception&) {
    }
  }
  platform.EndProgram(kFailureStatus);
  std::terminate();  // a backend's EndProgram never returns
}

// Steps 2 to 19 of the start-up, in order, but for the camera.
void StartUp(Client& client, const std::string& line) {
  TableState& s = client.state;
  TableControls& ui = client.ui;
  Platform& platform = client.platform;

  s.login.FirstStart = kTrue;
  s.countdown.TurnSeconds = kTurnSeconds;
  s.buttons.FrameButtonsNormal = kTrue;
  FitTableWindow(client);
  SetStartValues(client);
  PrepareSound(client);  // the device comes with the camera, once the window shows
  s.login.NewHandReady = 0;
  s.chat.ChatFlashCount = 0;
  s.seating.PlayerCount = 0;
  s.login.GameStarted = 0;
  InitImageTables(client.images, s.ScaleX);
  InitTableLayout(client);
  s.hand.juNum = 0;
  s.hand.HandInProgress = 0;
  s.hand.LastDiscardImage = -1;
  s.hand.BlinkImage = -1;
  client.config.CaptionMode = 0;

  if (line.empty()) {
    platform.Log("varlemo-table: no command line; the program is started from the lobby");
    ShowBoxWaiting(client, "本游戏需从游戏大厅中启动！", "警告", kMbOk);
    platform.EndProgram(kFailureStatus);
  }
  ReadCommandLine(client, line);
  LogInToVideoRelay(client);
  SetStatusLine(client, 0, "正在连接服务器...");
  client.TimerBong->SetEnabled(false);
  PrepareLogin(client, BuildLoginPacket(s.custom[0].userName, client.config.Password.Reveal()));
  OpenGameConnection(client);

  ui.MainForm.Visible = true;  // still minimised: the dispatcher restores it later
  ApplyCaptionRule(client);
  LayOutTablePanels(client);
  s.custom[0].seat = 0;
  s.login.Reconnected = 0;
  s.login.TableClosed = 0;
  s.login.LogHeaderDone = false;
  InstallLobbyWindowProc(client);
}

}  // namespace

void Form_Load(Client& client) {
  Platform& platform = client.platform;
  if (platform.PrevInstance()) {
    platform.Log("varlemo-table: another copy of the program runs; ending");
    ShowBoxWaiting(client, "Varlemo麻将游戏已经运行！", "警告", kMbOk);
    platform.EndProgram(kFailureStatus);
  }
  const std::string line = JoinArguments({platform.CommandLine()});  // trimmed
  try {
    StartUp(client, line);
  } catch (const std::exception& e) {  // ClientError and any other run-time error
    StartUpFailed(client, line, e.what());
  }
  // The sound device's and the camera's set-up take milliseconds, found or not: they are the
  // loop's next step, so that the window shows first. Their failures take the start-up's path.
  platform.Loop().Post([&client, line] {
    try {
      StartSoundDevice(client, client.ui.MainForm);
      StartTableCamera(client);
    } catch (const std::exception& e) {
      StartUpFailed(client, line, e.what());
    }
  });
}

}  // namespace varlemo
