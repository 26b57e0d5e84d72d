/*
 * Carries out the exit steps shared by several commands: emptying one place's controls, name and
 * details, showing the game-over notice in its own window, and ending a watch.
 */
#include "dispatch/table_exit.h"

#include "core/lobby_exit.h"
#include "link/client.h"
#include "windows/notice/notice.h"

namespace varlemo {

void ClearPlayerSlot(Client& client, long pos) {
  TableControls& ui = client.ui;
  ui.OK(pos).Visible = false;
  // An empty picture removes the avatar.
  ui.Tou(pos).picture = {};
  ui.Nid(pos).Caption.clear();
  ui.Cash(pos).Caption.clear();
  ui.Level(pos).Caption.clear();
  client.state.custom[pos].userName.clear();
  ClearPlayerDetails(client.state.pinfo[pos]);
}

void ShowExitNotice(Client& client, const std::string& text) {
  ShowNotice(client, client.windows.frmOtherExit, text);
}

void EndWatching(Client& client) {
  EndAfterMessageBox(client, "有用户退出，旁观结束！", false);
}

}  // namespace varlemo
