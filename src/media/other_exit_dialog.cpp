#include "media/other_exit_dialog.h"

#include "core/table_core.h"
#include "platform/int_math.h"

namespace varlemo {

void InstallOtherExitDialog(TableCore& client) {
  TableCore* c = &client;
  client.dialogs.frmOtherExit.onLoad = [c] { c->state.login.TableClosed = kTrue; };
}

}  // namespace varlemo
