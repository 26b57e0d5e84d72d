#include "input/table_keys.h"

#include "core/ignore_errors.h"
#include "core/lobby.h"
#include "link/client.h"
#include "media/chat_log.h"
#include "media/quit_dialog.h"
#include "platform/int_math.h"

namespace varlemo {
namespace {

// Shows the quit dialog centred on the table window (not over the table picture, not on top),
// or hides it when it shows.
void ToggleQuitDialogOnWindow(Client& client) {
  if (!ToggleQuitDialog(client)) return;
  Platform& p = client.platform;
  QuitDialog& dialog = client.dialogs.frmExit;
  const Form& table = client.ui.MainForm;
  IgnoreErrors(p, "quit dialog top",
               [&] { dialog.Top = table.Top + (table.Height - dialog.Height) / 2; });
  IgnoreErrors(p, "quit dialog left",
               [&] { dialog.Left = table.Left + (table.Width - dialog.Width) / 2; });
}

}  // namespace

void PressBossKey(Client& client) {
  TableState& s = client.state;
  Platform& p = client.platform;
  s.countdown.BossMode = kTrue;
  Form* windows[] = {&client.dialogs.Information, &client.chatWindows.Talk, &client.dialogs.VosSet,
                     &client.dialogs.frmExit,     &client.boards.Hero,      &client.boards.Score};
  for (Form* window : windows)
    IgnoreErrors(p, "boss key: hide a window", [&] { Loaded(*window).Visible = false; });
  s.countdown.TurnSeconds = 0;
  IgnoreErrors(p, "boss key: minimise the table",
               [&] { client.ui.MainForm.SetWindowState(WindowState::Minimized); });
  IgnoreErrors(p, "boss key: minimise the lobby", [&] { MinimizeLobbyWindow(client); });
}

void Pic1_KeyDown(Client& client, int keyCode, int /*shift*/) {
  Platform& p = client.platform;
  if (keyCode == kKeyF1) PressBossKey(client);
  if (keyCode == kKeyEsc) {
    IgnoreErrors(p, "Esc", [&] { ToggleQuitDialogOnWindow(client); });
    return;
  }
  bool complete = false;
  IgnoreErrors(p, "hot key", [&] { complete = HotKeyStep(client, keyCode); });
  if (complete) IgnoreErrors(p, "chat log", [&] { ShowChatLog(client); });
}

void Chat_KeyDown(Client& client, int keyCode, int /*shift*/) {
  if (keyCode == kKeyF1) PressBossKey(client);
}

void InstallTableKeyEvents(Client& client) {
  Client* c = &client;
  client.ui.Pic1.events.keyDown = [c](int keyCode, int shift) { Pic1_KeyDown(*c, keyCode, shift); };
  client.ui.Chat.events.keyDown = [c](int keyCode, int shift) { Chat_KeyDown(*c, keyCode, shift); };
}

}  // namespace varlemo
