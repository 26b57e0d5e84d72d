/*
 * Routes key presses on the table picture and the chat box to the boss key, the quit dialog and
 * the hot-key step; each step runs under IgnoreErrors, so a failing one is skipped and the handler
 * goes on.
 */
#include "input/table_keys.h"

#include "core/ignore_errors.h"
#include "core/lobby.h"
#include "link/client.h"
#include "platform/int_math.h"
#include "windows/chat/chat_log.h"
#include "windows/quit_dialog/quit_dialog.h"
#include "windows/table_windows.h"

namespace varlemo {
void PressBossKey(Client& client) {
  TableState& s = client.state;
  Platform& p = client.platform;
  s.countdown.BossMode = kTrue;
  // Each window is hidden under its own guard, so one that fails does not keep the others showing.
  for (Form* window : WindowsHiddenByBossKey(client.windows))
    IgnoreErrors(p, "boss key: hide a window", [&] { Loaded(*window).Visible = false; });
  s.countdown.TurnSeconds = 0;
  IgnoreErrors(p, "boss key: minimise the table",
               [&] { client.ui.MainForm.SetWindowState(WindowState::Minimized); });
  IgnoreErrors(p, "boss key: minimise the lobby", [&] { MinimizeLobbyWindow(client); });
}

void Pic1_KeyDown(Client& client, int keyCode, int /*shift*/) {
  Platform& p = client.platform;
  // F1 does not return here, so after the boss key it is also passed to HotKeyStep like any other
  // key.
  if (keyCode == kKeyF1) PressBossKey(client);
  if (keyCode == kKeyEsc) {
    IgnoreErrors(p, "Esc", [&] { ToggleQuitDialogOnWindow(client, client.windows.frmExit); });
    return;
  }
  bool complete = false;
  // If HotKeyStep throws, complete stays false, so a failed step never opens the chat log.
  IgnoreErrors(p, "hot key", [&] { complete = HotKeyStep(client, keyCode); });
  if (complete) IgnoreErrors(p, "chat log", [&] { ShowChatLog(client, client.windows.chat); });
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
