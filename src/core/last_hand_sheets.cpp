#include "core/last_hand_sheets.h"

#include "core/table_core.h"

namespace varlemo {

// Calls Load on the Hero and Score boards, then sets each one invisible.
void HideLastHandSheets(TableCore& client) {
  for (Form* board :
       {static_cast<Form*>(&client.boards.Hero), static_cast<Form*>(&client.boards.Score)}) {
    board->Load();
    board->Visible = false;
  }
}

}  // namespace varlemo
