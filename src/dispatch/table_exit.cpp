#include "dispatch/table_exit.h"

#include "core/lobby_exit.h"
#include "link/client.h"

namespace varlemo {

void ClearPlayerSlot(Client& client, long pos) {
  TableControls& ui = client.ui;
  ui.OK(pos).Visible = false;
  ui.Tou(pos).picture = {};
  ui.Nid(pos).Caption.clear();
  ui.Cash(pos).Caption.clear();
  ui.Level(pos).Caption.clear();
  client.state.custom[pos].userName.clear();
  ClearPlayerDetails(client.state.pinfo[pos]);
}

void ShowExitNotice(Client& client, const std::string& text) {
  OtherExitDialog& notice = client.dialogs.frmOtherExit;
  notice.Load();
  notice.Label1.Caption = text;
  notice.SetTopMost(true);
  const Form& table = client.ui.MainForm;
  notice.Top = table.Top + (table.Height - notice.Height) / 2;
  notice.Left = table.Left + (table.Width - notice.Width) / 2;
  notice.Visible = true;
}

void EndWatching(Client& client) {
  EndAfterMessageBox(client, "有用户退出，旁观结束！", false);
}

}  // namespace varlemo
