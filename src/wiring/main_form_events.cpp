#include <vector>

#include "core/ignore_errors.h"
#include "core/lobby.h"
#include "core/robot_turn.h"
#include "core/skin_frame.h"
#include "core/sound.h"
#include "link/client.h"
#include "link/lobby_window.h"
#include "windows/boards/boards.h"
#include "windows/video/seat_views.h"
#include "wiring/main_form.h"

namespace varlemo {

namespace {
constexpr int kNormalEnd = 0;

// The windows the table window's shutdown unloads, in this order: frm_Local, frm_Remote1,
// frm_Remote2, frm_Remote3, frmExit, frmOtherExit, frmReconnect, Hero, huifu, Information,
// Score, Talk, VosSet, tishi (the bubble windows stay). Only the windows the client holds
// are listed.
std::vector<Form*> WindowsUnloadedAtShutdown(Client& client) {
  RemoteVideo& video = client.windows.video;
  ChatWindows& chat = client.windows.chat;
  return {&video.frm_Local,
          &video.frm_Remote1,
          &video.frm_Remote2,
          &video.frm_Remote3,
          &client.windows.frmExit,
          &client.windows.frmOtherExit,
          &client.frmReconnect,
          &HistoryBoardWindow(client.windows.boards),
          &chat.huifu,
          &client.windows.Information,
          &ScoreBoardWindow(client.windows.boards),
          &chat.Talk,
          &client.windows.VosSet};
}

}  // namespace

void Form_Resize(Client& client) {
  Form& form = client.ui.MainForm;
  TableState& s = client.state;
  if (form.windowState == WindowState::Minimized) {
    client.bubbles.hideAll();
    UnloadVisibleVideoWindows(client.windows.video);
    return;
  }
  // To the front without staying on top.
  form.SetTopMost(true);
  form.SetTopMost(false);
  if (s.countdown.BossMode != 0) {
    s.countdown.TurnSeconds =
        s.robot.RobotMode != 0 ? kRobotTurnSeconds : s.countdown.LoginTurnSeconds;
    s.countdown.BossMode = 0;
  }
  // From here errors are ignored; a vanished lobby window still ends the program.
  IgnoreErrors(client.platform, "MinimizeLobbyWindow", [&] { MinimizeLobbyWindow(client); });
  s.countdown.TimeoutCount = 0;
  if (s.hand.juNum > 0)
    IgnoreErrors(client.platform, "speech bubbles", [&] { client.bubbles.settleAll(); });
}

void Form_Unload(Client& client, int16_t& /*cancel*/) {
  RemoveLobbyWindowProc(client);
  if (client.sound.MusicOn != 0) StopMusic(client);
  if (client.sound.SoundOn != 0) StopWave(client);
  VideoComponent& video = client.platform.Video();
  video.Logout();
  if (client.state.login.CameraOn == -1) {
    video.StopCapture();
    video.Close();
  }
  for (Form* window : WindowsUnloadedAtShutdown(client)) window->Unload();
  client.platform.EndProgram(kNormalEnd);
}

void InstallMainFormEvents(Client& client) {
  Form& form = client.ui.MainForm;
  Client* c = &client;
  form.onLoad = [c] { Form_Load(*c); };
  form.events.resize = [c] { Form_Resize(*c); };
  form.onUnload = [c] {
    int16_t cancel = 0;
    Form_Unload(*c, cancel);
  };
  InstallSkinFrameEvents(client);
}

}  // namespace varlemo
