/*
 * Runs the quit dialog frmExit. Both the load step and ToggleQuitDialog set the escape warning
 * from ShowsEscapeWarning, so it follows the game state each time the dialog shows. OK stops the
 * link check and sends the leave packet only when the socket is connected, then resets the client,
 * unloads the dialog and returns to the lobby. Cancel only unloads. OK's click waits through
 * RunBetweenFrames so it does not cut into a server frame's handler.
 */
#include "media/quit_dialog.h"

#include "core/lobby_exit.h"
#include "core/picture_store.h"
#include "core/window_alpha.h"
#include "link/between_frames.h"
#include "link/client.h"
#include "link/leave_table.h"
#include "media/lobby_return.h"
#include "media/window_pictures.h"

namespace varlemo {
namespace {

constexpr long kOkPicture = 130;
constexpr long kCancelPicture = 132;
constexpr double kButtonWidth = 65;
constexpr double kButtonHeight = 30;

}  // namespace

bool ShowsEscapeWarning(const Client& client) {
  const LoginState& login = client.state.login;
  // The warning needs GameRunning nonzero and WatchMode zero; a watcher never sees it.
  return login.GameRunning != 0 && login.WatchMode == 0;
}

void frmExit_Load(Client& client) {
  QuitDialog& dialog = client.dialogs.frmExit;
  MakeDialogTranslucent(client.platform, dialog);
  LoadDesignPicture(client.pictures, dialog, "dialog_panel");
  for (auto [button, picture] :
       {std::pair{&dialog.pbCloseMe, kOkPicture}, std::pair{&dialog.pbCancel, kCancelPicture}}) {
    button->Width = kButtonWidth;
    button->Height = kButtonHeight;
    LoadButtonPicture(client, *button, picture);
    GiveHandCursor(client, *button);
  }
  dialog.Label2.Visible = ShowsEscapeWarning(client);
}

void frmExit_pbCloseMe_Click(Client& client) {
  TableState& s = client.state;
  if (s.login.LeaveRunning) return;
  LeaveUnderWay leaving(s);
  // Without a connection nothing is sent, but the resets and the return to the lobby still happen.
  if (client.Winsock1->State() == kTcpConnected) {
    // The link check is switched off and its tick count zeroed before the leave packet goes out.
    client.link.LinkCheckOn = false;
    client.link.LinkCheckTicks = 0;
    SendLeaveTable(client);
  }
  ResetForLobby(client);
  client.dialogs.frmExit.Unload();
  ReturnToLobby(client);
}

void frmExit_pbCancel_Click(Client& client) {
  client.dialogs.frmExit.Unload();
}

bool ToggleQuitDialog(Client& client) {
  QuitDialog& dialog = client.dialogs.frmExit;
  dialog.Load();
  if (dialog.Visible) {
    dialog.Visible = false;
    return false;
  }
  // The warning is set again here because the dialog may have been loaded earlier in a different
  // game state.
  dialog.Label2.Visible = ShowsEscapeWarning(client);
  dialog.Visible = true;
  return true;
}

void InstallQuitDialog(Client& client) {
  Client* c = &client;
  QuitDialog& dialog = client.dialogs.frmExit;
  dialog.onLoad = [c] { frmExit_Load(*c); };
  // A click while a server frame's handler waits leaves once the handler is done.
  dialog.pbCloseMe.events.click = [c] {
    RunBetweenFrames(*c, [c] {
      RunUntrapped(*c, "frmExit.pbCloseMe.Click", [c] { frmExit_pbCloseMe_Click(*c); });
    });
  };
  dialog.pbCancel.events.click = [c] {
    RunUntrapped(*c, "frmExit.pbCancel.Click", [c] { frmExit_pbCancel_Click(*c); });
  };
}

}  // namespace varlemo
