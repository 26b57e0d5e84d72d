/*
 * Handles the main form's resize and unload, and installs them on the form together with the load
 * handler and the skin frame's events. A minimize hides the speech boxes and video windows. Any
 * other resize brings the form forward and resets table state. Unload stops sound and video,
 * unloads the remaining windows and ends the program.
 */
#include "core/client.h"
#include "core/ignore_errors.h"
#include "core/main_form.h"
#include "core/skin_frame.h"
#include "core/sound.h"
#include "link/lobby_window.h"
#include "media/speak_box.h"
#include "media/window_lists.h"

namespace varlemo {

namespace {
constexpr int16_t kTurnSeconds = 8;
constexpr int kNormalEnd = 0;
}  // namespace

void Form_Resize(Client& client) {
  Form& form = client.ui.MainForm;
  TableState& s = client.state;
  if (form.windowState == WindowState::Minimized) {
    HideSpeakBoxes(client);
    UnloadVisibleVideoWindows(client);
    return;
  }
  // To the front without staying on top.
  form.SetTopMost(true);
  form.SetTopMost(false);
  // Leaving boss mode sets the turn timer back to 8 seconds.
  if (s.BossMode != 0) {
    s.TurnSeconds = kTurnSeconds;
    s.BossMode = 0;
  }
  // From here errors are ignored; a vanished lobby window still ends the program.
  IgnoreErrors(client.platform, "MinimizeLobbyWindow", [&] { MinimizeLobbyWindow(client); });
  s.TimeoutCount = 0;
  if (s.juNum > 0)
    IgnoreErrors(client.platform, "speech bubbles", [&] { SettleSpeakBoxes(client); });
}

void Form_Unload(Client& client, int16_t& /*cancel*/) {
  RemoveLobbyWindowProc(client);
  if (client.sound.MusicOn != 0) StopMusic(client);
  if (client.sound.SoundOn != 0) StopWave(client);
  VideoComponent& video = client.platform.Video();
  video.Logout();
  // Capture runs only while the camera is on (-1), so only then is it stopped and the device
  // closed.
  if (client.state.CameraOn == -1) {
    video.StopCapture();
    video.Close();
  }
  for (Form* window : WindowsUnloadedAtShutdown(client)) window->Unload();
  client.platform.EndProgram(kNormalEnd);
}

void InstallMainFormEvents(Client& client) {
  Form& form = client.ui.MainForm;
  // The handlers hold a raw pointer, so the client must outlive the form's events.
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
