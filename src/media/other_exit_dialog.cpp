/*
 * Drives frmOtherExit. Its load step sets the panel and button pictures, the button sizes and the
 * hand cursors, and marks the table closed. OK resets the client, unloads the window and returns
 * to the lobby without sending anything, and returns at once while a leave is running. Cancel
 * keeps the table on view but closed, marks the game as not running, stops the link check and
 * unloads the window. Both clicks go through RunUntrapped.
 */
#include "media/other_exit_dialog.h"

#include "core/lobby_exit.h"
#include "core/picture_store.h"
#include "core/window_alpha.h"
#include "link/client.h"
#include "link/leave_table.h"
#include "link/lobby_return.h"
#include "windows/window_pictures.h"
#include "platform/int_math.h"

namespace varlemo {
namespace {

constexpr double kButtonWidth = 70;
constexpr double kButtonHeight = 30;

}  // namespace

void frmOtherExit_Load(Client& client) {
  OtherExitDialog& box = client.dialogs.frmOtherExit;
  MakeDialogTranslucent(client.platform, box);
  LoadDesignPicture(client.pictures, box, "dialog_panel");
  LoadDesignPicture(client.pictures, box.imgOK, "button_back_to_hall");
  LoadDesignPicture(client.pictures, box.imgCancel, "button_view_game");
  for (Control* button : {&box.imgOK, &box.imgCancel}) {
    button->Width = kButtonWidth;
    button->Height = kButtonHeight;
    GiveHandCursor(client, *button);
  }
  client.state.login.TableClosed = kTrue;
}

void frmOtherExit_imgOK_Click(Client& client) {
  TableState& s = client.state;
  if (s.login.LeaveRunning) return;
  // The leave is held as under way for the whole of this scope, covering the resets and the return
  // to the lobby.
  LeaveUnderWay leaving(s);
  ResetForLobby(client);
  client.dialogs.frmOtherExit.Unload();
  ReturnToLobby(client);
}

void frmOtherExit_imgCancel_Click(Client& client) {
  // Cancel clears GameRunning and LinkCheckOn as well as closing the table, so the closed table is
  // no longer treated as a game in progress with a link to watch.
  client.state.login.TableClosed = kTrue;
  client.state.login.GameRunning = 0;
  client.link.LinkCheckOn = false;
  client.dialogs.frmOtherExit.Unload();
}

void InstallOtherExitDialog(Client& client) {
  Client* c = &client;
  OtherExitDialog& box = client.dialogs.frmOtherExit;
  box.onLoad = [c] { frmOtherExit_Load(*c); };
  box.imgOK.events.click = [c] {
    RunUntrapped(*c, "frmOtherExit.imgOK.Click", [c] { frmOtherExit_imgOK_Click(*c); });
  };
  box.imgCancel.events.click = [c] {
    RunUntrapped(*c, "frmOtherExit.imgCancel.Click", [c] { frmOtherExit_imgCancel_Click(*c); });
  };
}

}  // namespace varlemo
